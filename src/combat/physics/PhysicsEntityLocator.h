#pragma once

#include <vector>

#include "combat/physics/EntityPhysics.h"
#include "shell/NewestInstance.h"

namespace combat {

/// The scene's list of body groups, for the area spells that pull them.
class PhysicsEntityLocator : public engine::Component,
                             public shell::NewestInstance<PhysicsEntityLocator> {
public:
    static void Describe(engine::Type<PhysicsEntityLocator>& type);

    /// In the order they started, each once.
    const std::vector<engine::Ref<EntityPhysics>>& Observers() const { return _observers; }

    void Register(engine::Ref<EntityPhysics> entity);
    void Unregister(engine::Ref<EntityPhysics> entity);

private:
    void OnCreate() override { BecomeInstance(); }

    std::vector<engine::Ref<EntityPhysics>> _observers;
};

}  // namespace combat
