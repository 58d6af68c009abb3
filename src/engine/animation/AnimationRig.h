#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The tracks of some clips, tied to the objects of one tree. Only making it allocates.
///
/// An object that is destroyed or moved out of the tree, such as a severed limb, is left alone.
class AnimationRig {
public:
    /// The values that the tree has now are its rest pose.
    AnimationRig(Transform& root, const std::vector<Ref<AnimationClip>>& clips);

    /// Changes to one of the clips, or to none, and takes the present pose to fade from.
    void Switch(Ref<AnimationClip> clip);

    /// Writes the clip's pose at `time`, `weight` of the way from the pose at the switch. What only
    /// an earlier clip drove goes back to rest, and from there on is not written.
    void Pose(float time, float weight);

private:
    /// One property of one object.
    struct Channel {
        Ref<Managed> owner;
        Ref<Transform> transform;
        AnimatedProperty property;
        Vec4 rest;
        std::shared_ptr<void> otherRest;

        Vec4 fadesFrom;
        int track = -1;  ///< Within the present clip.
        const void* otherWritten = nullptr;
        bool displaced = false;  ///< Written by a clip, and not yet back at rest.
        bool inTree = true;
    };

    struct Binding {
        Ref<AnimationClip> clip;
        int track = 0;
        std::size_t channel = 0;
    };

    std::size_t ChannelFor(const AnimationTrack& track, Managed& owner);
    void NoteTreeChanges();
    static void Write(Channel& channel, const AnimationTrack* track, float time, float weight);

    Ref<Transform> _root;
    std::uint32_t _treeVersion = 0;
    std::vector<Channel> _channels;
    std::vector<Binding> _bindings;
    Ref<AnimationClip> _clip;
};

}  // namespace engine
