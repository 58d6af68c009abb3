#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace engine {

class AnimatorController;
struct AnimatorTransition;

/// Plays the states of an AnimatorController, or one clip, on this object's tree.
///
/// Its operations can be called at any time, and show in the next animation step that it is enabled
/// for. A parameter that the controller does not declare is ignored.
class Animator : public ClipPlayer {
public:
    static void Describe(Type<Animator>& type);

    /// A trigger stays set until a transition uses it up or a state ignores it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Plays a state from its start. An unknown name logs a warning and changes nothing.
    void Play(std::string_view state) { CrossFade(state, 0.0f); }
    void CrossFade(std::string_view state, float seconds);

    /// The state that is playing or fading in; empty without a controller.
    std::string_view StateName() const;

private:
    std::vector<Ref<AnimationClip>> Clips() const override;
    void ChooseClip() override;
    void Rewind() override;
    void OnLoaded() override;

    void Enter(int state, float fade);
    /// Takes the first transition that is open, if any is.
    bool TakeFirst(const std::vector<AnimatorTransition>& transitions);

    // Data hands over texts that it owns.
    void WiredSetTrigger(const std::string& name) { SetTrigger(name); }
    void WiredResetTrigger(const std::string& name) { ResetTrigger(name); }
    void WiredPlay(const std::string& state) { Play(state); }

    Ref<AnimatorController> _controller;
    Ref<AnimationClip> _onlyClip;   ///< In place of a controller.
    int _state = -1;                ///< Below 0 until it first plays.
    std::uint32_t _parameters = 0;  ///< A bit for each of the controller's.
};

}  // namespace engine
