/*
 * Declares how motion handles are entered and withdrawn, and a scene component that offers itself
 * as the current instance when it is created. Its two registration calls end in an exception and
 * leave the list untouched.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "combat/motion/MotionHandleBase.h"
#include "shell/NewestInstance.h"

namespace combat {

class IAgentObserver {
public:
    virtual ~IAgentObserver() = default;

    virtual void Register(engine::Ref<MotionHandleBase> agent) = 0;
    virtual void Unregister(engine::Ref<MotionHandleBase> agent) = 0;
};

/// A scene's list of agents. Registration is not implemented: it throws.
class TrafficSystem : public engine::Component,
                      public IAgentObserver,
                      public shell::NewestInstance<TrafficSystem> {
public:
    static void Describe(engine::Type<TrafficSystem>& type) {
        type.Namespace("Navigation.Runtime");
        type.Field("_agents", &TrafficSystem::_agents);
        type.Operation("Register", &TrafficSystem::Register);
        type.Operation("Unregister", &TrafficSystem::Unregister);
    }

    void Register(engine::Ref<MotionHandleBase> /*agent*/) override {
        // A logic_error is not caught by a handler for std::runtime_error.
        throw std::logic_error("TrafficSystem.Register is not implemented");
    }
    void Unregister(engine::Ref<MotionHandleBase> /*agent*/) override {
        throw std::logic_error("TrafficSystem.Unregister is not implemented");
    }

private:
    // Done on creation and not on enabling, so switching the component off and on does not claim
    // the place again.
    void OnCreate() override { BecomeInstance(); }

    std::vector<engine::Ref<MotionHandleBase>> _agents;
};

}  // namespace combat
