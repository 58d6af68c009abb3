#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/time/Ease.h"

namespace engine {

/// The keys of one property of one object.
class AnimationTrack {
public:
    /// Reads an entry such as `rotation: [[0, [0, 0, 0]], [1, [0, 360, 0]]]` of the object at
    /// `path`.
    AnimationTrack(std::string path, const Node& entry, Linker& linker);

    const AnimationTarget& Target() const { return _target; }
    const AnimatedProperty& Property() const { return _property; }
    bool DrivesSameAs(const AnimationTrack& other) const;
    float EndTime() const { return _keys.back().time; }

    /// Fits the written keys into their clip; must come before any sampling.
    void Prepare(float length, bool loops, Ease usualEase);

    /// The property's value at that time. `rest` is its value with no animation.
    Vec4 Sample(float time, Vec4 rest) const;
    /// The same for a value of the form Other.
    const void* SampleOther(float time) const { return _keys[KeyAt(time)].other.get(); }

private:
    struct Key {
        float time = 0.0f;
        Vec4 value;               ///< A rotation is kept as its angles, which can pass 360.
        Ease ease = Ease::Unset;  ///< Of the way to this key.
        Vec4 slope;
        std::shared_ptr<void> other;
    };

    void ReadProperty(const Node& entry);
    void ReadKey(const Node& node, Linker& linker);
    Key ReadValue(const Node& node, Linker& linker) const;

    /// The last key at or before that time; else the first.
    std::size_t KeyAt(float time) const;
    Vec4 Interpolate(float time) const;

    AnimationTarget _target;
    AnimatedProperty _property;
    bool _relative = false;  ///< Whether the keys are added to the rest value.
    std::vector<Key> _keys;  ///< Never empty.
};

}  // namespace engine
