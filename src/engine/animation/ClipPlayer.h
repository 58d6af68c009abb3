#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimationRig;

/// What Animator and AnimationPlayer share: plays one clip at a time on this object's tree, fades
/// from pose to pose and makes the clip's event calls. docs/animation.md tells how clips are
/// written.
///
/// While disabled it writes nothing and its time stands still. Deactivating its object while it
/// is enabled rewinds it.
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    ClipPlayer();
    ~ClipPlayer() override;

    /// A factor on the passing of time; 0 or less holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Gives every enabled player its turn.
    static void AdvanceAll();

protected:
    /// Plays a clip from its start, fading over from the present pose in `fade` seconds. With no
    /// clip, what was animated goes back to rest.
    void StartClip(Ref<AnimationClip> clip, float fade, float clipSpeed = 1.0f);

    /// How many times the clip's length has been played; 1 at once for a clip with no length.
    float Progress() const;

    void OnLoaded() override;

private:
    /// Every clip that this player may come to play.
    virtual std::vector<Ref<AnimationClip>> Clips() const = 0;
    /// Runs before each step: the place to start another clip.
    virtual void ChooseClip() = 0;
    /// Goes back to how it was before it first played.
    virtual void Rewind() = 0;

    void OnEnable() final;
    void OnDisable() final;

    void Advance();
    void CallEvents(const AnimationClip& clip);

    float _speed = 1.0f;
    bool _realTime = false;  ///< Whether it ignores the time scale.

    std::unique_ptr<AnimationRig> _rig;
    Ref<AnimationClip> _clip;
    float _clipSpeed = 1.0f;
    double _time = 0.0;  ///< Seconds into the clip, counting on through its laps.
    float _fade = 0.0f;
    float _fadeElapsed = 0.0f;
    double _eventLapStart = 0.0;
    std::size_t _nextEvent = 0;
    bool _justStarted = false;  ///< The rig has yet to hear of `_clip`.
    bool _settled = false;      ///< The last pose is written, and nothing more will change.
    bool _listed = false;
};

}  // namespace engine
