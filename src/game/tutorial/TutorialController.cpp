/*
 * Runs a two-step tap lesson as a small state machine: None to Right when play starts, Right to
 * Left on a right tap, and back to None on a left tap. Taps that don't match the current state are
 * ignored. Progress is saved only at the last step, so leaving after the right tap starts the
 * lesson over next time.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/animation/Animator.h"
#include "foundation/events/EventManager.h"
#include "game/input/TapPanel.h"
#include "shell/loop/GameEvents.h"
#include "shell/saving/SaveSystem.h"

namespace game {

void TutorialController::Describe(engine::Type<TutorialController>& type) {
    type.Field("_animator", &TutorialController::_animator);
}

void TutorialController::OnCreate() {
    // Without the claim this component never hears StartGame, so its state stays None and its tap
    // handlers do nothing.
    if (!ClaimInstance()) {
        return;
    }
    foundation::EventManager::Add(shell::GameStatesEM::StartGame,
                                  {this, &TutorialController::OnGameStarted})
        .AddTo(_disposal);
}

void TutorialController::OnStart() {
    TapPanel& panel = *TapPanel::Instance();
    panel.OnLeftTap.Add({this, &TutorialController::OnLeftTap});
    panel.OnRightTap.Add({this, &TutorialController::OnRightTap});
}

void TutorialController::OnDestroy() {
    _disposal.Dispose();
    // The panel may already be gone during teardown, so it is checked here, unlike in OnStart.
    if (const engine::Ref<TapPanel> panel = TapPanel::Instance()) {
        panel->OnLeftTap.Remove({this, &TutorialController::OnLeftTap});
        panel->OnRightTap.Remove({this, &TutorialController::OnRightTap});
    }
}

void TutorialController::OnGameStarted() {
    if (shell::SaveSystem::Load(TUTORIAL_PREF, 0) == 0) {
        _animator->GetObject().SetActive(true);
        _state = TutorialStates::Right;
        _animator->SetTrigger(RightHash);
    }
}

void TutorialController::OnRightTap() {
    if (_state == TutorialStates::Right) {
        _state = TutorialStates::Left;
        _animator->SetTrigger(LeftHash);
    }
}

void TutorialController::OnLeftTap() {
    if (_state == TutorialStates::Left) {
        shell::SaveSystem::Save(TUTORIAL_PREF, 1);
        _animator->GetObject().SetActive(false);
        _state = TutorialStates::None;
    }
}

}  // namespace game
