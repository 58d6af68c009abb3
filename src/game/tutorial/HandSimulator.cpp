/*
 * Shows a hand that follows the pointer over a canvas and plays an animation at each of three
 * named events. StartTutor and StopTutor switch the animator's object on and off. The
 * subscriptions last until this component is destroyed, so StartTutor can bring back a hidden
 * hand.
 */
#include "game/tutorial/HandSimulator.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventManager.h"
#include "shell/saving/SaveSystem.h"

namespace game {

using foundation::EventManager;

void HandSimulator::Describe(engine::Type<HandSimulator>& type) {
    type.Namespace("Orvandel.Ibrach.Runtime.Creative");
    type.Field("_canvas", &HandSimulator::_canvas);
    type.Field("_animator", &HandSimulator::_animator);
}

void HandSimulator::OnCreate() {
    // With nothing saved the default of 0 applies, and the hand is left as it is.
    if (shell::SaveSystem::Load("Tutor", 0) != 0) {
        Hide();
    }
    TriggerOn("HandClick", ClickTrigger);
    TriggerOn("HandHold", HoldTrigger);
    TriggerOn("HandRelease", ReleaseTrigger);
    EventManager::Add("StartTutor", {this, &HandSimulator::Show}).AddTo(_dispose);
    EventManager::Add("StopTutor", {this, &HandSimulator::Hide}).AddTo(_dispose);
}

void HandSimulator::OnFrame() {
    if (!_animator->IsActiveAndEnabled()) {
        return;
    }
    const engine::Transform& canvas = _canvas->GetTransform();
    // The pointer is in screen coordinates, so it goes through the canvas plane, at z 0, to a
    // world position. When there is no such point the hand stays where it was.
    if (const auto local = _canvas->ScreenToLocal(engine::Input::MousePosition(), canvas)) {
        _animator->GetTransform().SetPosition(canvas.PointToWorld({*local, 0.0f}));
    }
}

void HandSimulator::OnDestroy() {
    _dispose.Dispose();
}

// The handler captures only the view, so the text behind the trigger must outlive the
// subscription.
void HandSimulator::TriggerOn(std::string_view event, std::string_view trigger) {
    EventManager::Add(event,
                      engine::Action(this, [this, trigger] { _animator->SetTrigger(trigger); }))
        .AddTo(_dispose);
}

void HandSimulator::Show() {
    _animator->GetObject().SetActive(true);
}

void HandSimulator::Hide() {
    _animator->GetObject().SetActive(false);
}

}  // namespace game
