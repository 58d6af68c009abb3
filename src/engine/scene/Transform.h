#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Local };
ENGINE_ENUM_NAMES(Space, World, Local)

/// An object's place in the tree and in space. What a name does not call local is in world space.
///
/// A scale of zero is allowed: along such an axis, world values cannot be turned into local ones,
/// and come out as 0.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The scales from the root down, multiplied axis by axis. Exact unless a turned child sits
    /// under an uneven scale.
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Quat by, Space space = Space::Local);
    /// Does nothing when the point is where this transform is.
    void LookAt(Vec3 point, Vec3 up = kUp);

    /// From local to world space.
    const Mat4& Matrix() const { return World().matrix; }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1.0f)); }
    Vec3 PointToLocal(Vec3 world) const;
    /// Directions are turned but not scaled.
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its last reading when the world pose or scale was written since.
    std::uint32_t PoseVersion() const { return World().version; }
    /// Differs from its last reading when, here or below, an object was added, removed, moved in
    /// the tree or switched on or off, or a component was added, removed, enabled or disabled.
    std::uint32_t TreeVersion() const { return _treeVersion; }

    Ref<Transform> Parent() const { return _parent; }
    Transform& Root();
    /// True for `ancestor` itself too.
    bool IsUnder(const Transform& ancestor) const;

    enum class Keep { WorldPose, LocalPose };
    /// Makes this the last child of `parent`, or a root. Throws when that would close a loop.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Transform& Child(int index) const;
    /// Not to be held across a call into the game.
    std::span<Transform* const> Children() const { return _children; }
    /// Follows a path of child names joined by "/", active or not.
    Ref<Transform> Find(std::string_view path) const;

    /// The place among the parent's children; 0 for a root.
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

private:
    friend class Lifecycle;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale = kOne;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (_stale) {
            UpdateWorld();
        }
        return _world;
    }
    void UpdateWorld() const;
    void MarkStale();
    void MarkTreeChanged();

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = kOne;
    mutable bool _stale = true;  ///< When set, it is set on everything below too.
    mutable WorldPose _world;
    std::uint32_t _treeVersion = 0;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

extern template const ValueType& ValueTypeOf<Ref<Transform>>();

}  // namespace engine
