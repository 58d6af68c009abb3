#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Shape.h"

namespace engine::physics {

class Occupant;

/// The working state of a Collider. It follows the transform lazily: whoever wants to know where
/// the collider is calls Locate first.
class Fixture {
public:
    /// Made on first use.
    static Fixture& Of(const Collider& collider);

    explicit Fixture(Collider& collider);
    ~Fixture();

    void Enable();
    void Disable();
    /// Takes in a change of body, layer, material or trigger flag.
    void Reattach();
    void Reshape() { _shapeIsStale = true; }

    Collider& GetCollider() const { return _collider; }
    Ref<RigidBody> AttachedBody() const { return _body; }
    int Layer() const { return _layer; }
    /// Rises with every collider that is enabled, so a contact does not outlast switching one off.
    /// Zero while disabled.
    std::uint64_t Serial() const { return _serial; }
    /// Whether it belongs to a body or is a character controller.
    bool IsMobile() const { return _isWalker || _body; }
    /// Whether an IContactListener is there to be told of its contacts.
    bool HasListeners();

    /// Brings what follows up to date. False when the collider has no volume.
    bool Locate();
    const Shape& GetShape() const { return _shape; }
    const Solid& GetSolid() const { return _solid; }
    const Bounds& WorldBounds() const { return _bounds; }

    /// Where the shape is, seen from the attached body.
    Pose PoseInBody() const;

    /// Hands the simulation what has changed.
    void BeginStep();
    /// How far it has come since this was last asked, or since its first step began; zero for a
    /// jump. Follows a Locate.
    Vec3 TakeStride();

private:
    void UpdateShape();
    void UpdateStatic();
    /// Has whatever simulates this collider made anew.
    void Invalidate();

    Collider& _collider;
    Transform& _transform;
    Ref<RigidBody> _body;
    int _layer = 0;
    std::uint64_t _serial = 0;
    bool _isWalker = false;

    bool _shapeIsStale = true;
    Vec3 _scale;
    Shape _shape;

    std::optional<std::uint32_t> _locatedVersion;
    Solid _solid;
    Bounds _bounds;
    std::optional<Vec3> _strideStart;

    std::optional<std::uint32_t> _steppedVersion;
    Pose _steppedPoseInBody;
    std::unique_ptr<Occupant> _static;

    std::optional<std::uint32_t> _listenersVersion;
    bool _hasListeners = false;
};

}  // namespace engine::physics
