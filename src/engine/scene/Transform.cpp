/*
 * Stores each pose relative to the parent and works out the world pose only when it is asked for.
 * Setters write local values and mark the subtree stale; the next reading goes through
 * UpdateWorld, which brings the parent up to date first. World setters convert into the parent's
 * space and end in the local setters. SetParent leaves the linking to Lifecycle and then restores
 * the world pose if that is to be kept.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/internal/Lifecycle.h"

namespace engine {
namespace {

/// Undoes a scale; an axis that it flattened gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        // A value of 6 on an axis scaled by 2 gives 3; on an axis scaled by 0 it gives 0, not
        // infinity or NaN.
        value[axis] = std::abs(scale[axis]) > 1e-9f ? value[axis] / scale[axis] : 0.0f;
    }
    return value;
}

}  // namespace

// The instantiation that the header's extern template declaration relies on; without it, users of
// the header could fail to link.
template const ValueType& ValueTypeOf<Ref<Transform>>();

void Transform::Describe(Type<Transform>& type) {
    // Each field is registered along with MarkStale, since a value written straight into it would
    // leave the cached world pose out of date.
    type.Field("position", &Transform::_localPosition, &Transform::MarkStale);
    type.Field("rotation", &Transform::_localRotation, &Transform::MarkStale);
    type.Field("scale", &Transform::_localScale, &Transform::MarkStale);
    type.Operation("SetLocalPosition", &Transform::SetLocalPosition);
    type.Operation("SetLocalRotation", &Transform::SetLocalRotation);
    type.Operation("SetLocalScale", &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    // SetRotation and PointToLocal use the conjugate as the inverse, which holds only at unit
    // length, and repeated products in Rotate would drift away from that by rounding.
    _localRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone on the
    // left. Under a parent turned by 90 degrees, a world turn of 120 about the same axis is stored
    // as 30.
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation
                                        : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
    // A local offset is turned but not scaled: a length of 2 moves the object 2 world units,
    // whatever its scale.
    SetPosition(Position() + (space == Space::Local ? DirectionToWorld(offset) : offset));
}

void Transform::Rotate(Quat by, Space space) {
    if (space == Space::Local) {
        // Multiplying on the right turns about the object's own axes, on the left, as below, about
        // the world's.
        SetLocalRotation(_localRotation * by);
    } else {
        SetRotation(by * Rotation());
    }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != kZero) {
        SetRotation(LookRotation(direction, up));
    }
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // The ancestors are undone first, from the root down, then this level in the order position,
    // rotation, scale. With position 10, scale 2 and no turn, 16 becomes (16 - 10) / 2 = 3.
    const Vec3 inParent = _parent != nullptr ? _parent->PointToLocal(world) : world;
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Transform& Transform::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsUnder(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* next = parent.Get();
    // A tree that is being destroyed neither loses nor gains objects.
    if (next == _parent || Lifecycle::IsDying(GetObject()) ||
        (next != nullptr && Lifecycle::IsDying(next->GetObject()))) {
        return;
    }
    // Both checks come before the first change, so a throw leaves the tree as it was.
    if (next != nullptr && next->IsUnder(*this)) {
        throw std::logic_error(GetObject().Label() + " cannot be put under itself");
    }
    if (GetObject().IsTemplate() != (next != nullptr && next->GetObject().IsTemplate())) {
        throw std::logic_error(GetObject().Label() + " cannot move into or out of a template");
    }

    // Taken as a copy before relinking, because the cached pose is worked out anew under the next
    // parent.
    const WorldPose before = World();
    Lifecycle::Reparent(*this, next);
    if (keep == Keep::WorldPose) {
        SetPose(Vec3(before.matrix[3]), before.rotation);
        // A world scale of 6 under a parent scaled by 2 is kept as a local scale of 3.
        SetLocalScale(next != nullptr ? Unscale(before.scale, next->Scale()) : before.scale);
    }
    Lifecycle::NotifyHierarchyChanged(GetObject());
    // This can run callbacks, so the links and the pose are final by now.
    Lifecycle::Refresh(GetObject());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(GetObject().Label() + " has no child " + std::to_string(index));
    }
    return *_children[static_cast<std::size_t>(index)];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->Name() != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // Names need not be unique: for "a/b", when the first child called a has no b, the search
        // goes on with the next a.
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(_parent->_children, this) -
                            _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts places after the removal. Moving A to 2 in A, B, C leaves B, C and inserts
    // at the end, giving B, C, A; a larger index does the same.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), this);
    _parent->MarkTreeChanged();
}

void Transform::UpdateWorld() const {
    const glm::mat3 turned = glm::mat3_cast(_localRotation);
    // The columns are the turned axes, each times its scale, and then the position, so a point is
    // scaled first, then turned, then moved.
    const Mat4 local(Vec4(turned[0] * _localScale.x, 0.0f), Vec4(turned[1] * _localScale.y, 0.0f),
                     Vec4(turned[2] * _localScale.z, 0.0f), Vec4(_localPosition, 1.0f));
    // It rises once per recomputation, not per setter call, so several writes between two readings
    // count as one change.
    const std::uint32_t version = _world.version + 1;
    if (_parent != nullptr) {
        const WorldPose& above = _parent->World();
        _world = {above.matrix * local, above.rotation * _localRotation, above.scale * _localScale,
                  version};
    } else {
        _world = {local, _localRotation, _localScale, version};
    }
    _stale = false;
}

void Transform::MarkStale() {
    // The walk can stop at a stale transform, since what is below it is stale already: UpdateWorld
    // refreshes the parent before it clears a child's flag.
    if (!std::exchange(_stale, true)) {
        for (Transform* child : _children) {
            child->MarkStale();
        }
    }
}

void Transform::MarkTreeChanged() {
    for (Transform* above = this; above != nullptr; above = above->_parent) {
        ++above->_treeVersion;
    }
}

}  // namespace engine
