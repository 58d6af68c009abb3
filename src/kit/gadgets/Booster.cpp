/*
 * Launches a player towards a target on entering the trigger. OnTriggerEnter lets only colliders
 * with a Player component through and looks up their body; Jump computes the launch velocity and
 * sets it. Jump is also a registered operation, and called that way it makes no check for a
 * player.
 */
#include "kit/gadgets/Booster.h"

#include "foundation/math/Mathff.h"
#include "shell/loop/Player.h"

namespace kit {

void Booster::Describe(engine::Type<Booster>& type) {
    type.Namespace("felk.Entities");
    type.Field("_target", &Booster::_target);
    type.Field("_angle", &Booster::_angle);
    type.Operation("Jump", &Booster::Jump);
}

void Booster::Jump(engine::Ref<engine::RigidBody> rb) {
    const engine::Vec3 velocity =
        foundation::Mathff::CalculateVelocity(rb->Position(), _target->Position(), _angle);
    // NaN stands for a throw that cannot be made; the body then keeps its motion.
    if (!foundation::Mathff::IsNaN(velocity)) {
        // Replaces the velocity, so the speed on entry does not add to the throw.
        rb->SetVelocity(velocity);
    }
}

void Booster::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetComponent<shell::Player>()) {
        return;
    }
    const auto body = other.GetComponent<engine::RigidBody>();
    if (!body) {
        throw std::logic_error("у " + other.Name() +
                               " отсутсвтует риджетбоди, без него бустер работать не может");
    }
    Jump(body);
}

void Booster::OnDrawGizmosSelected() {
    if (_target) {
        engine::Gizmos::SetColor(engine::kRed);
        engine::Gizmos::DrawSphere(_target->Position(), 0.2f);
        engine::Gizmos::DrawLine(GetTransform().Position(), _target->Position());
    }
}

}  // namespace kit
