#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"
#include "shell/FirstInstance.h"

namespace engine {
class Animator;
}

namespace game {

/// The half of the screen that the tap tutorial asks for; only that one works meanwhile.
enum class TutorialStates { None = 1, Right = 2, Left = 4 };

/// The tap tutorial: at the start of play, asks for a right tap and then a left one, until both
/// have been made once.
class TutorialController : public engine::Component,
                           public shell::FirstInstance<TutorialController> {
public:
    static constexpr std::string_view TUTORIAL_PREF = "Tutorial";

    static void Describe(engine::Type<TutorialController>& type);

    TutorialStates State() const { return _state; }

private:
    // The hand's triggers. The engine's animator keys its parameters by name, so a name is its key.
    static constexpr std::string_view LeftHash = "Left";
    static constexpr std::string_view RightHash = "Right";

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnGameStarted();
    void OnRightTap();
    void OnLeftTap();

    engine::Ref<engine::Animator> _animator;  ///< Of the hand, with the triggers Right and Left.

    TutorialStates _state = TutorialStates::None;
    foundation::EventDisposal _disposal;
};

}  // namespace game
