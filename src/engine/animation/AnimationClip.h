#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/data/Asset.h"

namespace engine {

/// In data, a map from each object's path to a map of its tracks. A track that is stated again
/// replaces the old one.
ENGINE_PLAIN_CODEC(std::vector<AnimationTrack>);

/// Keyed changes to a tree of objects, and calls at set times. See docs/animation.md.
class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// Seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loop && _length > 0.0f; }

    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

    /// Refuses the clip when it names something that the tree does not have.
    void CheckAgainst(Transform& root) const;

private:
    void OnLoaded() override;

    std::optional<float> _writtenLength;  ///< Without one, the last key or event ends the clip.
    bool _loop = false;
    Ease _ease = Ease::Unset;  ///< For keys that name none.
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;

    float _length = 0.0f;
};

}  // namespace engine
