#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeInfo.h"

namespace engine {

/// What a track can change: a part of the local pose, the active flag or a described field.
///
/// Values pass through it as a Vec4, whatever their type: unused numbers are 0, a flag is 0 or 1,
/// and a rotation is its quaternion. Values of the form Other have no such view.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };
    enum class Form { Numbers, Rotation, Integer, Flag, Other };

    static AnimatedProperty OfField(const FieldInfo& field);

    /// Whether there is anything between two values.
    bool IsContinuous() const { return form != Form::Flag && form != Form::Other; }

    /// `owner` is the Transform, the Object or the field's component.
    Vec4 Read(const Managed& owner) const;
    /// The owner of a field is told, but only of a real change.
    void Write(Managed& owner, Vec4 value) const;
    Vec4 Mix(Vec4 from, Vec4 to, float share) const;

    /// The numbers of a field's value at that address.
    Vec4 Load(const void* address) const;

    bool operator==(const AnimatedProperty&) const = default;

    Kind kind = Kind::Position;
    Form form = Form::Numbers;
    const FieldInfo* field = nullptr;
    std::size_t size = 0;  ///< Bytes of a field that is made of floats.
};

inline Vec4 AsNumbers(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat AsRotation(Vec4 numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

}  // namespace engine
