/*
 * Reads the keys of one property and works out its value at any time. The property is read first,
 * because its form decides how the values are parsed. Prepare then fits the keys to the clip: it
 * closes a loop, fills in missing eases and computes slopes. Sample finds the stretch around a
 * time, interpolates plain numbers and only then applies the rest value or turns angles into a
 * quaternion. The times of the keys strictly rise throughout, which the search and the divisions
 * depend on.
 */
#include "engine/animation/AnimationTrack.h"

#include <fmt/core.h>

namespace engine {

namespace {

using Kind = AnimatedProperty::Kind;
using Form = AnimatedProperty::Form;

// Two rows may differ only in `relative`, which is not part of the property. `offset` and
// `position` therefore count as the same track in DrivesSameAs.
struct BuiltInTrack {
    std::string_view name;
    Kind kind;
    Form form;
    bool relative = false;
};

constexpr BuiltInTrack kBuiltInTracks[] = {
    {"position", Kind::Position, Form::Numbers},  {"offset", Kind::Position, Form::Numbers, true},
    {"rotation", Kind::Rotation, Form::Rotation}, {"turn", Kind::Rotation, Form::Rotation, true},
    {"scale", Kind::Scale, Form::Numbers},        {"active", Kind::Active, Form::Flag},
};

/// The slope at a key between two straight stretches. Their harmonic mean, and level at a peak,
/// keeps the curve from ever passing the values that were written.
Vec4 SmoothSlope(Vec4 before, Vec4 after) {
    Vec4 slope(0.0f);
    for (int axis = 0; axis < 4; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, while 2 and -1 give 0. The test also keeps the
        // sum below from being zero.
        if (product > 0.0f) {
            slope[axis] = 2.0f * product / (before[axis] + after[axis]);
        }
    }
    return slope;
}

}  // namespace

AnimationTrack::AnimationTrack(std::string path, const Node& entry, Linker& linker)
    : _target{.path = std::move(path), .where = PlaceOf(entry)} {
    ReadProperty(entry);
    // A list whose first item is a list holds keys; `[1, 2, 3]` is one constant value. That
    // becomes a single key at time 0.
    if (entry.IsList() && !entry.items.empty() && entry.items.front().IsList()) {
        for (const Node& key : entry.items) {
            ReadKey(key, linker);
        }
    } else {
        _keys.push_back(ReadValue(entry, linker));
    }
}

void AnimationTrack::ReadProperty(const Node& entry) {
    for (const BuiltInTrack& track : kBuiltInTracks) {
        if (track.name == entry.key) {
            _property = {track.kind, track.form};
            _relative = track.relative;
            // Find needs the right owner: the active flag belongs to the object, the pose to its
            // Transform.
            _target.type = track.kind == Kind::Active ? &TypeOf<Object>() : &TypeOf<Transform>();
            return;
        }
    }
    if (entry.key.find('.') == std::string::npos) {
        entry.Fail(fmt::format(
            "a track is position, offset, rotation, turn, scale, active or Class.field, not '{}'",
            entry.key));
    }
    const std::string name = _target.ReadMember(entry.key, entry);
    const FieldInfo* field = _target.type->FindField(name);
    if (field == nullptr) {
        entry.Fail(fmt::format("{} has no field '{}'", _target.type->name, name));
    }
    _property = AnimatedProperty::OfField(*field);
}

void AnimationTrack::ReadKey(const Node& node, Linker& linker) {
    const std::vector<Node>& parts = node.AsList();
    if (parts.size() != 2 && parts.size() != 3) {
        node.Fail("a key is [time, value] or [time, value, ease]");
    }
    Key key = ReadValue(parts[1], linker);
    key.time = FromNode<float>(parts[0]);
    if (parts.size() == 3) {
        key.ease = FromNode<Ease>(parts[2]);
    }
    // Equal times are refused because the span between two keys is a divisor later. The negated
    // form also refuses NaN.
    if (!(_keys.empty() ? key.time >= 0.0f : key.time > EndTime())) {
        node.Fail("the times of keys must rise, from 0 or later");
    }
    _keys.push_back(std::move(key));
}

AnimationTrack::Key AnimationTrack::ReadValue(const Node& node, Linker& linker) const {
    if (_property.form == Form::Flag) {
        return {.value = {FromNode<bool>(node) ? 1.0f : 0.0f, kZero}};
    }
    // A field that is a rotation is written as three angles too, so it does not go through its own
    // type's reader.
    if (_property.form == Form::Rotation || _property.kind != Kind::Field) {
        return {.value = {FromNode<Vec3>(node), 0.0f}};
    }
    const ValueType& type = *_property.field->type;
    const std::shared_ptr<void> value = type.make();
    type.read(value.get(), node, linker);
    // The numbers serve for blending, and the whole value is kept for SampleOther.
    return {.value = _property.Load(value.get()), .other = value};
}

bool AnimationTrack::DrivesSameAs(const AnimationTrack& other) const {
    return _target.path == other._target.path && _property == other._property;
}

void AnimationTrack::Prepare(float length, bool loops, Ease usualEase) {
    if (EndTime() > length) {
        _target.where.Fail("a key lies beyond the clip's length");
    }
    // A single key is constant, so it needs no closing key or slopes. Past this point there is at
    // least one stretch.
    if (_keys.size() == 1) {
        return;
    }
    // Keys at 0 and 1 in a loop of 1.5 seconds get a third at 1.5 with the first value, so the lap
    // ends where it began. The copy keeps the first key's ease, which then shapes the way back.
    if (loops && EndTime() < length) {
        _keys.push_back(_keys.front());
        _keys.back().time = length;
    }
    const auto stretchTo = [this](std::size_t index) {
        return (_keys[index].value - _keys[index - 1].value) /
               (_keys[index].time - _keys[index - 1].time);
    };
    const std::size_t last = _keys.size() - 1;
    for (std::size_t index = 1; index <= last; ++index) {
        Key& key = _keys[index];
        // If the clip names no ease either, it stays Unset, and Interpolate draws the smooth
        // curve.
        if (key.ease == Ease::Unset) {
            key.ease = usualEase;
        }
        if (index < last) {
            key.slope = SmoothSlope(stretchTo(index), stretchTo(index + 1));
        }
    }
    // Both ends of the lap are one moment here, so they share a slope made from the last and the
    // first stretch. This keeps the speed from jumping at the seam.
    if (loops && _keys.front().time == 0.0f) {
        _keys.front().slope = _keys.back().slope = SmoothSlope(stretchTo(last), stretchTo(1));
    }
}

std::size_t AnimationTrack::KeyAt(float time) const {
    // The search skips the first key, so a time before it still gives index 0. With keys at 0, 1
    // and 2, a time of 1 gives index 1 and a time of 5 gives 2.
    const auto next =
        std::ranges::upper_bound(_keys.begin() + 1, _keys.end(), time, {}, &Key::time);
    return static_cast<std::size_t>(next - _keys.begin()) - 1;
}

Vec4 AnimationTrack::Interpolate(float time) const {
    const std::size_t index = KeyAt(time);
    const Key& from = _keys[index];
    // Holds the value before the first key, after the last one, and between keys of a kind that
    // has nothing in between.
    if (time <= from.time || index + 1 == _keys.size() || !_property.IsContinuous()) {
        return from.value;
    }
    const Key& to = _keys[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (to.ease != Ease::Unset) {
        return LerpUnclamped(from.value, to.value, Eased(to.ease, t));
    }
    // A cubic with the slopes of both keys.
    const float u = 1.0f - t;
    // Slopes are per second, so the span turns them into change over the stretch. Halfway through
    // 2 seconds, the curve is the midpoint plus a quarter of the difference of the slopes.
    return LerpUnclamped(from.value, to.value, t * t * (3.0f - 2.0f * t)) +
           (from.slope * u - to.slope * t) * (t * u * span);
}

Vec4 AnimationTrack::Sample(float time, Vec4 rest) const {
    const Vec4 value = Interpolate(time);
    if (_property.form == Form::Rotation) {
        // Angles are interpolated before they become a quaternion, so keys at 0 and 360 make a
        // full turn. As quaternions, both would be the same orientation.
        const Quat rotation = Euler(Vec3(value));
        return AsNumbers(_relative ? AsRotation(rest) * rotation : rotation);
    }
    return _relative ? rest + value : value;
}

}  // namespace engine
