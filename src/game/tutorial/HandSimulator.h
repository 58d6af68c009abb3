#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace game {

/// A hand that follows the pointer. "HandClick", "HandHold" and "HandRelease" animate it;
/// "StartTutor" and "StopTutor" show and hide it.
class HandSimulator : public engine::Component {
public:
    static void Describe(engine::Type<HandSimulator>& type);

private:
    // The hand's triggers. The engine's animator keys its parameters by name, so a name is its key.
    static constexpr std::string_view ClickTrigger = "Click";
    static constexpr std::string_view HoldTrigger = "Hold";
    static constexpr std::string_view ReleaseTrigger = "Release";

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void TriggerOn(std::string_view event, std::string_view trigger);
    void Show();
    void Hide();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Animator> _animator;

    foundation::EventDisposal _dispose;
};

}  // namespace game
