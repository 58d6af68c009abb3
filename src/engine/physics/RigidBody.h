#pragma once

#include <memory>

#include "engine/scene/Transform.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< Newtons, for the length of the next step.
    Acceleration,    ///< The same whatever the mass, in m/s².
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< The same whatever the mass, in m/s.
};
ENGINE_ENUM_NAMES(ForceMode, Force, Acceleration, Impulse, VelocityChange)

/// The world axes along and around which the simulation may not move a body. Bits.
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
ENGINE_ENUM_NAMES(BodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ,
                  FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation,
                  FreezeAll)

/// Makes one solid thing of the colliders on its object and below, down to the next body. A dynamic
/// body is moved by the simulation; a kinematic one by the game alone, and pushes dynamic ones.
///
/// Writing the transform, or one above it, places the body there. When the simulation or a call
/// below moves a body, the kinematic bodies under it come along, while dynamic ones, and whatever
/// is jointed to those, stay.
///
/// Inside a physics step the transform holds the body's pose. For the rest of the frame it holds a
/// blend of the last two steps, so motion looks smooth; Position and Rotation never do.
///
/// Every call is allowed at any time. A body that is inactive or scaled to zero takes no part in
/// the simulation, and being deactivated stops it.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// Kilograms.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// The rates, per second, at which speed and spin die away.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    void SetAngularDrag(float drag);

    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _kinematic; }
    /// A change leaves the body at rest.
    void SetKinematic(bool kinematic);
    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);

    Vec3 Position() const;
    Quat Rotation() const;
    /// These place the body and its transform at once.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// These take effect in the next step, in which a kinematic body carries and pushes others.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// From the body's position, along its own axes, in metres.
    Vec3 CenterOfMass() const;

    /// In m/s and rad/s. A kinematic body gives those of its last move, and ignores new ones.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    /// Acts in the next step; not on a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius`; with a radius of 0 it never fades.
    void AddExplosionForce(float force, Vec3 center, float radius,
                           ForceMode mode = ForceMode::Force);

    /// A dynamic body that has come to rest costs nothing until something disturbs it.
    bool IsSleeping() const;

private:
    friend class physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    template <class Value>
    void Change(Value& setting, Value value);
    /// Sets a velocity or something owed, and wakes the body if that is a change.
    void Push(Vec3& motion, Vec3 value);
    void SettingsChanged();
    void Stop();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _kinematic = false;
    bool _interpolate = true;  ///< Cleared, the transform always holds the last step's pose.
    BodyConstraints _constraints = BodyConstraints::None;

    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _acceleration;                    ///< Owed to the next step.
    Vec3 _velocityChange;                  ///< Owed to the next step.
    std::unique_ptr<physics::Body> _body;  ///< While enabled.
};

}  // namespace engine
