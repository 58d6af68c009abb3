/*
 * Lets animation treat unlike properties alike by carrying each value as a Vec4. Read turns a
 * transform part, an object's active state or a described field into four numbers, Mix blends two
 * such values, and Write converts the result back. For fields, the form chosen by OfField decides
 * the conversion in both directions.
 */
#include "engine/animation/AnimatedProperty.h"

#include <cstring>

#include "engine/scene/Transform.h"

namespace engine {

namespace {

/// The size of the field's type if it is one of these, else 0.
template <class... Types>
std::size_t SizeAmong(const FieldInfo& field) {
    // A field holds at most one of the types, so the sum has at most one term that is not 0: a
    // Vec3 of three floats gives 12, an int gives 0.
    return ((field.Holds<Types>() ? sizeof(Types) : 0) + ...);
}

template <class Value>
bool Replace(void* address, Value value) {
    // Stores the value in any case and compares it with the old one. For an integer, 2.1 followed
    // by 2.4 rounds to 2 both times, so the second counts as no change.
    return std::exchange(*static_cast<Value*>(address), value) != value;
}

/// Gives whether that changed anything.
bool Put(const AnimatedProperty& property, void* address, Vec4 value) {
    switch (property.form) {
        case AnimatedProperty::Form::Numbers:
            // Compares all four components, and Load leaves those beyond the field at zero. The
            // value must therefore hold zeros there too, or an equal field would be reported as
            // changed.
            if (property.Load(address) == value) {
                return false;
            }
            std::memcpy(address, &value.x, property.size);
            return true;
        case AnimatedProperty::Form::Rotation:
            return Replace(address, AsRotation(value));
        case AnimatedProperty::Form::Integer:
            return Replace(address, RoundToInt(value.x));
        case AnimatedProperty::Form::Flag:
            return Replace(address, value.x != 0.0f);
        case AnimatedProperty::Form::Other:
            break;
    }
    return false;
}

}  // namespace

AnimatedProperty AnimatedProperty::OfField(const FieldInfo& field) {
    const std::size_t size = SizeAmong<float, Vec2, Vec3, Vec4, Color>(field);
    Form form = Form::Other;
    if (size != 0) {
        form = Form::Numbers;
    } else if (field.Holds<Quat>()) {
        form = Form::Rotation;
    } else if (field.Holds<int>()) {
        form = Form::Integer;
    } else if (field.Holds<bool>()) {
        form = Form::Flag;
    }
    // Any other type ends up with size 0 and form Other: it loads as zeros, and writing to it does
    // nothing.
    return {Kind::Field, form, &field, size};
}

Vec4 AnimatedProperty::Load(const void* address) const {
    Vec4 value(0.0f);
    switch (form) {
        case Form::Numbers:
            // Copies only as many bytes as the field has, so a Vec2 of (3, 4) becomes (3, 4, 0,
            // 0).
            std::memcpy(&value.x, address, size);
            break;
        case Form::Rotation:
            value = AsNumbers(*static_cast<const Quat*>(address));
            break;
        case Form::Integer:
            value.x = static_cast<float>(*static_cast<const int*>(address));
            break;
        case Form::Flag:
            value.x = *static_cast<const bool*>(address) ? 1.0f : 0.0f;
            break;
        case Form::Other:
            break;
    }
    return value;
}

// The casts are unchecked: the owner must be a Transform for the first three kinds and an Object
// for Active. The field pointer is used only for Kind::Field.
Vec4 AnimatedProperty::Read(const Managed& owner) const {
    switch (kind) {
        case Kind::Position:
            return {static_cast<const Transform&>(owner).LocalPosition(), 0.0f};
        case Kind::Rotation:
            return AsNumbers(static_cast<const Transform&>(owner).LocalRotation());
        case Kind::Scale:
            return {static_cast<const Transform&>(owner).LocalScale(), 0.0f};
        case Kind::Active:
            return {static_cast<const Object&>(owner).IsActiveSelf() ? 1.0f : 0.0f, kZero};
        case Kind::Field:
            break;
    }
    return Load(field->Address(owner));
}

void AnimatedProperty::Write(Managed& owner, Vec4 value) const {
    switch (kind) {
        case Kind::Position:
            static_cast<Transform&>(owner).SetLocalPosition(Vec3(value));
            break;
        case Kind::Rotation:
            static_cast<Transform&>(owner).SetLocalRotation(AsRotation(value));
            break;
        case Kind::Scale:
            static_cast<Transform&>(owner).SetLocalScale(Vec3(value));
            break;
        case Kind::Active:
            static_cast<Object&>(owner).SetActive(value.x != 0.0f);
            break;
        case Kind::Field:
            // Notifies the owner only when the stored value really changed, so an animation that
            // holds still causes no repeated notifications.
            if (Put(*this, field->Address(owner), value)) {
                field->NotifyChanged(owner);
            }
            break;
    }
}

// Values that cannot blend jump to the target whatever the share, even at 0. From a share of 1 on,
// the target is returned exactly, without rounding or overshoot. Otherwise numbers blend linearly,
// so 2 to 6 at 0.25 gives 3, while rotations go through Slerp to stay valid rotations.
Vec4 AnimatedProperty::Mix(Vec4 from, Vec4 to, float share) const {
    if (share >= 1.0f || !IsContinuous()) {
        return to;
    }
    return form == Form::Rotation ? AsNumbers(Slerp(AsRotation(from), AsRotation(to), share))
                                  : LerpUnclamped(from, to, share);
}

}  // namespace engine
