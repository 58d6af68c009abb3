/*
 * Gives tutorial listeners a common base and one ready-made listener that passes both events on to
 * wired callbacks. The base keeps the creation and destruction hooks final, so a subclass extends
 * them through the override hooks and cannot drop the subscriptions by accident.
 */
#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace game {

/// Hears the guided tutorial begin and complete, from its creation to its destruction.
class TutorialObserver : public engine::Component {
protected:
    virtual void OnTutorialStarted() = 0;
    virtual void OnTutorialCompleted() = 0;
    virtual void AwakeOverride() {}
    virtual void OnDestroyOverride() {}

    // Subclasses add their own subscriptions here to have them released with the base's.
    foundation::EventDisposal Disposal;

private:
    void OnCreate() final;
    void OnDestroy() final;
};

class TutorialEventsForwarder : public TutorialObserver {
public:
    static void Describe(engine::Type<TutorialEventsForwarder>& type);

private:
    void OnTutorialStarted() override { _onBegin.Invoke(); }
    void OnTutorialCompleted() override { _onCompeted.Invoke(); }

    engine::Callbacks<> _onBegin;
    engine::Callbacks<> _onCompeted;
};

}  // namespace game
