/*
 * Defines how a minigame is started, stepped and stopped, with the callbacks and state that go
 * with it. Derived classes supply all three steps; nothing here sets IsActive or Value, or invokes
 * the callbacks.
 */
#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace kit {

/// What a level expects of a minigame.
class MinigameBase : public engine::Component {
public:
    static void Describe(engine::Type<MinigameBase>& type) {
        type.Namespace("Misc.Minigames");
        type.Field("onStarted", &MinigameBase::onStarted);
        type.Field("onCompleted", &MinigameBase::onCompleted);
        type.Field("Value", &MinigameBase::Value);
        type.Field("IsActive", &MinigameBase::IsActive);
        // Registered through the base, yet the call is virtual and reaches the derived class's
        // override.
        type.Operation("Deactivate", &MinigameBase::Deactivate);
        type.Operation("OnUpdate", &MinigameBase::OnUpdate);
    }

    virtual void Activate(engine::Action started, engine::Action completed) = 0;
    virtual void Deactivate() = 0;
    virtual void OnUpdate() = 0;

    engine::Callbacks<> onStarted;
    engine::Callbacks<> onCompleted;
    float Value = 0.0f;
    bool IsActive = false;
};

}  // namespace kit
