/*
 * Ties the tracks of several clips to the live objects of a tree and writes blended poses to them.
 * Tracks that change the same property of the same object share one channel, which holds the rest
 * value, the value to fade from and the present clip's track. Switch chooses the tracks and
 * records where the fade begins; Pose then writes each channel from there. The rig must be made
 * before any clip has moved the tree, because the constructor takes the rest values from it.
 */
#include "engine/animation/AnimationRig.h"

namespace engine {

AnimationRig::AnimationRig(Transform& root, const std::vector<Ref<AnimationClip>>& clips)
    : _root(root), _treeVersion(root.TreeVersion()) {
    for (const Ref<AnimationClip>& clip : clips) {
        int index = 0;
        for (const AnimationTrack& track : clip->Tracks()) {
            if (Managed* owner = track.Target().Find(root)) {
                _bindings.push_back({clip, index, ChannelFor(track, *owner)});
            }
            // Counts tracks without an owner too, since the number is later used as an index into
            // the clip's full list.
            ++index;
        }
    }
}

std::size_t AnimationRig::ChannelFor(const AnimationTrack& track, Managed& owner) {
    AnimatedProperty property = track.Property();
    if (property.field != nullptr) {
        // The owner's class may extend the one that was named, and then has its own description.
        property.field = &Required(owner.GetType().FindField(property.field->name));
    }
    // Two paths can lead to one object, and two class names to one field. Both were resolved
    // above, so comparing owner and property finds the shared channel.
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        if (_channels[index].owner.Get() == &owner && _channels[index].property == property) {
            return index;
        }
    }

    Channel channel{owner, track.Target().FindTransform(*_root), property, property.Read(owner)};
    if (property.form == AnimatedProperty::Form::Other) {
        // Such a value does not fit in a Vec4, so the channel keeps a full copy of it as its rest.
        channel.otherRest = property.field->type->make();
        property.field->type->copy(channel.otherRest.get(), property.field->Address(owner), {});
    }
    _channels.push_back(std::move(channel));
    return _channels.size() - 1;
}

void AnimationRig::Switch(Ref<AnimationClip> clip) {
    _clip = clip;
    for (Channel& channel : _channels) {
        channel.track = -1;
        // Forgetting the last value makes the next Pose copy again, even if it is the same one.
        channel.otherWritten = nullptr;
        if (channel.owner) {
            // Read from the object itself, so a switch in the middle of a fade starts from the
            // pose that is seen. `displaced` is left alone, as it marks what still has to return
            // to rest.
            channel.fadesFrom = channel.property.Read(*channel.owner);
        }
    }
    for (const Binding& binding : _bindings) {
        if (binding.clip == clip) {
            // If two tracks of the clip share a channel, the later one wins.
            _channels[binding.channel].track = binding.track;
        }
    }
}

void AnimationRig::Pose(float time, float weight) {
    NoteTreeChanges();
    const AnimationTrack* tracks = _clip ? _clip->Tracks().data() : nullptr;
    for (Channel& channel : _channels) {
        const bool driven = channel.track >= 0 && tracks != nullptr;
        if ((driven || channel.displaced) && channel.inTree && channel.owner) {
            // An undriven channel is written while the weight is below 1 and once more when it
            // gets there, which puts it exactly at rest. After that, other code may change the
            // property freely.
            channel.displaced = driven || weight < 1.0f;
            Write(channel, driven ? &tracks[channel.track] : nullptr, time, weight);
        }
    }
}

void AnimationRig::NoteTreeChanges() {
    // The exchange stores the new version and yields the old one, so parents are walked only after
    // a change. An object that returns to the tree is driven again.
    if (std::exchange(_treeVersion, _root->TreeVersion()) != _root->TreeVersion()) {
        for (Channel& channel : _channels) {
            channel.inTree = channel.transform && channel.transform->IsUnder(*_root);
        }
    }
}

void AnimationRig::Write(Channel& channel, const AnimationTrack* track, float time, float weight) {
    const AnimatedProperty& property = channel.property;
    Managed& owner = *channel.owner;
    if (property.form != AnimatedProperty::Form::Other) {
        const Vec4 goal = track != nullptr ? track->Sample(time, channel.rest) : channel.rest;
        // Mixes from the value at the switch and not from the present one, so the result depends
        // on the weight and not on the number of steps.
        property.Write(owner, property.Mix(channel.fadesFrom, goal, weight));
        return;
    }
    const void* value = track != nullptr ? track->SampleOther(time) : channel.otherRest.get();
    // These values cannot be mixed and change at once, whatever the weight. Comparing addresses is
    // enough, because each value stays in its key or channel; the owner is told only when another
    // one takes over.
    if (std::exchange(channel.otherWritten, value) != value) {
        property.field->type->copy(property.field->Address(owner), value, {});
        property.field->NotifyChanged(owner);
    }
}

}  // namespace engine
