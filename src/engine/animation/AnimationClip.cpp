/*
 * Turns the data of a clip into tracks and events, and settles its length once all of them are
 * read. The codec gathers the tracks; OnLoaded then orders the events, fixes the length and passes
 * it to each track's Prepare, which must come before sampling. CheckAgainst tests the same targets
 * against an actual tree.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

void Codec<std::vector<AnimationTrack>>::Read(std::vector<AnimationTrack>& tracks, const Node& node,
                                              Linker& linker) {
    for (const Node& object : node.AsMap()) {
        for (const Node& entry : object.AsMap()) {
            AnimationTrack track(object.key, entry, linker);
            // Old tracks go before the push, so the later statement wins: `offset` after
            // `position` under one path leaves only the offset.
            std::erase_if(tracks, [&](const auto& old) { return old.DrivesSameAs(track); });
            tracks.push_back(std::move(track));
        }
    }
}

Node Codec<std::vector<AnimationTrack>>::Write(const std::vector<AnimationTrack>&) {
    return {};
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::_writtenLength);
    type.Field("loop", &AnimationClip::_loop);
    type.Field("ease", &AnimationClip::_ease);
    type.Field("tracks", &AnimationClip::_tracks);
    type.Field("events", &AnimationClip::_events);
}

void AnimationClip::CheckAgainst(Transform& root) const {
    for (const AnimationTrack& track : _tracks) {
        track.Target().Check(root);
    }
    for (const AnimationEvent& event : _events) {
        event.target.Check(root);
    }
}

void AnimationClip::OnLoaded() {
    // Stable, so events of equal time keep their written order. The next line relies on the latest
    // being at the back.
    std::ranges::stable_sort(_events, {}, &AnimationEvent::time);
    float end = _events.empty() ? 0.0f : std::max(_events.back().time, 0.0f);
    for (const AnimationTrack& track : _tracks) {
        end = std::max(end, track.EndTime());
    }
    // With the last key at 1.2 and the last event at 1.5, an unwritten length becomes 1.5. The
    // negated test below also refuses NaN.
    _length = _writtenLength.value_or(end);
    if (!(_length >= 0.0f)) {
        throw DataError("a clip's length cannot be negative");
    }

    for (const AnimationEvent& event : _events) {
        if (!(event.time >= 0.0f && event.time <= _length)) {
            event.target.where.Fail("an event lies outside the clip's length");
        }
    }
    for (AnimationTrack& track : _tracks) {
        track.Prepare(_length, _loop, _ease);
    }
}

}  // namespace engine
