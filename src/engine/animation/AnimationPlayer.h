#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// Plays named clips on request, with no controller. An unknown name logs a warning and changes
/// nothing.
class AnimationPlayer : public ClipPlayer {
public:
    static void Describe(Type<AnimationPlayer>& type);

    /// Both drop what is queued.
    void Play(const std::string& name);
    void CrossFade(const std::string& name);

    /// Fades to the clip once those before it are complete, or at once when none plays. A looping
    /// clip gives way at the end of its lap.
    void CrossFadeQueued(const std::string& name);

private:
    std::vector<Ref<AnimationClip>> Clips() const override;
    void ChooseClip() override;
    void Rewind() override;
    void OnLoaded() override;

    Ref<AnimationClip> Find(const std::string& name) const;
    void Interrupt(const std::string& name, float fade);
    void Begin(Ref<AnimationClip> clip, float fade);

    std::map<std::string, Ref<AnimationClip>> _clips;
    std::string _autoPlay;    ///< The clip it starts with, if any.
    float _crossFade = 0.3f;  ///< Seconds.

    Ref<AnimationClip> _playing;
    std::vector<Ref<AnimationClip>> _queue;
    float _givesWayAt = 1.0f;  ///< The progress at which the queue moves on.
};

}  // namespace engine
