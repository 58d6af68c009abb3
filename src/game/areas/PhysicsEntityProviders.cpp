/*
 * Supplies lists of body groups to whatever acts on them, and freezes or frees all groups at once.
 * Everything is drawn from the one locator: the base provider passes on its list, and the radius
 * provider filters that into a list of its own. Providers answer null without a locator, whereas
 * the controller's Targets needs one.
 */
#include "game/areas/PhysicsEntityProviders.h"

#include "combat/physics/EntityPhysics.h"
#include "combat/physics/PhysicsEntityLocator.h"
#include "engine/core/Geometry.h"
#include "shell/loop/GameLogic.h"

namespace game {

using combat::PhysicsEntityLocator;

const PhysicsEntityList* PhysicsEntityProvider::GetTargets() {
    const engine::Ref<PhysicsEntityLocator> locator = PhysicsEntityLocator::Instance();
    // This is the address of the locator's own list, not a copy, so its contents change as groups
    // register.
    return locator ? &locator->Observers() : nullptr;
}

void RadiusPhysicsEntityProvider::Describe(engine::Type<RadiusPhysicsEntityProvider>& type) {
    type.Field("_radius", &RadiusPhysicsEntityProvider::_radius);
}

const PhysicsEntityList* RadiusPhysicsEntityProvider::GetTargets() {
    const PhysicsEntityList* all = PhysicsEntityProvider::GetTargets();
    if (all == nullptr) {
        return nullptr;
    }
    // The field is a full width: 3 reaches 1.5 m each way. A group 2 m off along x is out, yet one
    // at (1.4, 1.4, 1.4), about 2.4 m away, is in.
    const auto bounds = engine::Bounds::Around(GetTransform().Position(), engine::Vec3(_radius));
    // The same vector is refilled in each call, which keeps its storage but overwrites the list
    // handed out before.
    _inRange.clear();
    for (const auto& entity : *all) {
        // The group's own transform decides, so a group centred outside is left out even if one of
        // its bodies is inside.
        if (bounds.Contains(entity->GetTransform().Position())) {
            _inRange.push_back(entity);
        }
    }
    return &_inRange;
}

void PhysicsEntityController::Describe(engine::Type<PhysicsEntityController>& type) {
    type.Operation("EnableGravity", &PhysicsEntityController::EnableGravity);
    type.Operation("DisableGravity", &PhysicsEntityController::DisableGravity);
}

const PhysicsEntityList& PhysicsEntityController::Targets() {
    return PhysicsEntityLocator::Instance()->Observers();
}

void PhysicsEntityController::EnableGravity() {
    for (const auto& entity : Targets()) {
        entity->UnfreezeAll();
    }
}

void PhysicsEntityController::DisableGravity() {
    for (const auto& entity : Targets()) {
        entity->FreezePosition();
    }
}

void PhysicsEntityController::OnStart() {
    if (shell::GameLogic::Instance()) {
        EnableGravity();
    }
}

void PhysicsEntityController::OnDisable() {
    // When the scene closes, the locator may have gone first.
    if (shell::GameLogic::Instance() && PhysicsEntityLocator::Instance()) {
        for (const auto& entity : Targets()) {
            entity->SetVelocity(engine::kZero);
        }
    }
}

}  // namespace game
