#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace combat {
class EntityPhysics;
}  // namespace combat

namespace game {

using PhysicsEntityList = std::vector<engine::Ref<combat::EntityPhysics>>;

/// Picks body groups from the scene's PhysicsEntityLocator: here, all of them.
class PhysicsEntityProvider : public engine::Component {
public:
    /// Null when there is no locator. Good until the next call, or until a group comes or goes.
    virtual const PhysicsEntityList* GetTargets();
};

/// Picks those in the upright cube around it.
class RadiusPhysicsEntityProvider : public PhysicsEntityProvider {
public:
    static void Describe(engine::Type<RadiusPhysicsEntityProvider>& type);

    const PhysicsEntityList* GetTargets() override;

private:
    float _radius = 3.0f;  ///< The cube's whole width, in metres.
    PhysicsEntityList _inRange;
};

/// Frees or pins every body group of the scene. In a game it frees them when it starts, and stops
/// them dead when it is disabled.
class PhysicsEntityController : public engine::Component {
public:
    static void Describe(engine::Type<PhysicsEntityController>& type);

    /// Throws when there is no locator.
    static const PhysicsEntityList& Targets();

    void EnableGravity();
    void DisableGravity();

private:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace game
