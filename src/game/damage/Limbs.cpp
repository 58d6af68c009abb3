/*
 * Turns damage into lost limbs. The damage effect picks the limb nearest to the hit and tells it
 * to come off or to vanish, and the limb only raises the matching event. The components beside the
 * limb answer it: one spawns a loose copy when the limb is cut off, the other hides the limb in
 * both cases.
 */
#include "game/damage/Limbs.h"

#include "combat/damage/DamageParameters.h"
#include "combat/reactions/BloodEmitor.h"
#include "combat/spawning/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "foundation/scene/TransformExtensions.h"
#include "game/levels/LevelContext.h"

namespace game {

void Limb::Describe(engine::Type<Limb>& type) {
    type.Namespace("Misc.Entities");
    type.Operation("OnDetached", &Limb::OnDetached);
    type.Operation("OnDeactivate", &Limb::OnDeactivate);
}

void Limb::OnCreate() {
    Body = GetComponent<engine::RigidBody>();
}

void LimbOffDamageEffect::Describe(engine::Type<LimbOffDamageEffect>& type) {
    type.Namespace("Misc.Entities");
    type.Field("_resistance", &LimbOffDamageEffect::_resistance);
    type.Field("_limbs", &LimbOffDamageEffect::_limbs);
    type.Operation<engine::Ref<Limb>>("DetachLimb", &LimbOffDamageEffect::DetachLimb);
    type.Operation("DeatachAllLimb", &LimbOffDamageEffect::DeatachAllLimb);
}

engine::Ref<Limb> LimbOffDamageEffect::GetClosestLimb(engine::Vec3 position) const {
    return foundation::TransformExtensions::FindClosed(_limbs, position);
}

void LimbOffDamageEffect::OnDamageTook(int /*count*/, combat::Team /*team*/, int health,
                                       const combat::DamageParameterList& damageParameters) {
    // Without a hit position no limb can be chosen, so such damage neither cuts nor pushes.
    const auto* hit = combat::FindParameter<combat::HitParameter>(damageParameters);
    if (hit == nullptr) {
        return;
    }
    const engine::Ref<Limb> limb = GetClosestLimb(hit->Position);
    if (health <= 0) {
        DetachLimb(limb, hit->Position);
    }
    if (const auto* push = combat::FindParameter<combat::RepulsionParameter>(damageParameters)) {
        limb->Body->AddForce(push->Direction * push->Power);
    }
}

void LimbOffDamageEffect::DetachLimb(engine::Ref<Limb> limb, engine::Vec3 position) {
    // Measured to the limb's own origin, not to its surface, and the limit itself is excluded:
    // with a _resistance of 1, a hit at 0.8 m cuts and one at exactly 1 m does not.
    if (glm::distance(limb->GetTransform().Position(), position) < _resistance) {
        limb->OnDetached();
    }
}

void LimbOffDamageEffect::DeatachAllLimb() {
    for (const engine::Ref<Limb>& limb : _limbs) {
        // The overload without a position raises Deactivate, not Detached, so no copies are thrown
        // and the distance is not checked.
        DetachLimb(limb);
    }
}

void LimbDummyBehavior::Describe(engine::Type<LimbDummyBehavior>& type) {
    type.Namespace("Misc.Entities");
    type.Field("_dummyTemplate", &LimbDummyBehavior::_dummyTemplate);
}

void LimbDummyBehavior::OnEnable() {
    _source->Detached.Add({this, &LimbDummyBehavior::SpawnDummy});
}

void LimbDummyBehavior::OnDisable() {
    // The limb may already be gone when this component is disabled, for instance while the scene
    // is torn down.
    if (_source) {
        _source->Detached.Remove({this, &LimbDummyBehavior::SpawnDummy});
    }
}

void LimbDummyBehavior::SpawnDummy() {
    if (!_dummyTemplate) {
        return;
    }
    // The earlier copy goes first, so each limb has at most one copy lying about.
    engine::Destroy(_dummy);
    const engine::Transform& limb = GetTransform();
    // Placed under the level's root and not under the limb, because LimbVisual scales the limb to
    // zero and a child would shrink with it.
    _dummy = combat::SceneObject::Spawn(_dummyTemplate, limb.Position(), limb.Rotation(),
                                        LevelContext::Instance()->Root());
    _source->Dummy = _dummy->GetComponent<engine::RigidBody>();
}

void LimbVisual::Describe(engine::Type<LimbVisual>& type) {
    type.Namespace("Misc.Entities");
    type.Field("_bloodEmitor", &LimbVisual::_bloodEmitor);
    type.Field("_onDetach", &LimbVisual::_onDetach);
    type.Operation("HideUsingScale", &LimbVisual::HideUsingScale);
    type.Operation("ShowUsingScale", &LimbVisual::ShowUsingScale);
}

void LimbVisual::HideUsingScale() {
    // Scaling hides the limb but leaves its object active, so the blood can still be emitted and
    // the event subscriptions stay in place.
    GetTransform().SetLocalScale(engine::kZero);
}

void LimbVisual::ShowUsingScale() {
    // Sets a scale of one and not a remembered one, so a limb with another local scale would come
    // back in the wrong size.
    GetTransform().SetLocalScale(engine::kOne);
}

void LimbVisual::OnReset() {
    _bloodEmitor = GetComponent<combat::BloodEmitor>();
}

void LimbVisual::OnEnable() {
    _source->Detached.Add({this, &LimbVisual::OnLost});
    _source->Deactivate.Add({this, &LimbVisual::OnLost});
}

void LimbVisual::OnDisable() {
    if (_source) {
        _source->Detached.Remove({this, &LimbVisual::OnLost});
        _source->Deactivate.Remove({this, &LimbVisual::OnLost});
    }
}

void LimbVisual::OnLost() {
    HideUsingScale();
    if (_bloodEmitor) {
        _bloodEmitor->Emit();
    }
    _onDetach.Invoke();
}

}  // namespace game
