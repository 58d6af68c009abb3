/*
 * Once a particle is older than the delay, its position is blended towards the target in each
 * frame, with a weight that reaches the target as its life runs out. Nothing moves while the
 * effect is not playing or no target is set.
 */
#include "kit/looks/TargetParticles.h"

#include <algorithm>

namespace kit {

void TargetParticles::Describe(engine::Type<TargetParticles>& type) {
    type.Field("_effect", &TargetParticles::_effect);
    type.Field("_delay", &TargetParticles::_delay);
    type.Field("_target", &TargetParticles::_target);
    type.Operation("SetTarget", &TargetParticles::SetTarget);
}

void TargetParticles::OnCreate() {
    // OnFrame dereferences the effect unchecked, so without one the component must not run.
    if (!_effect) {
        SetEnabled(false);
    }
}

void TargetParticles::OnFrame() {
    if (!_effect->IsPlaying() || !_target) {
        return;
    }
    // Particle positions are stored in the system's own simulation space, so the target has to be
    // brought into the same one.
    const engine::Vec3 target = _effect->space == engine::Space::Local
                                    ? _effect->GetTransform().PointToLocal(_target->Position())
                                    : _target->Position();
    const std::span<engine::Particle> live = _effect->Particles();
    for (engine::Particle& particle : live.first(std::min(live.size(), kMostParticles))) {
        if (particle.startLifetime - particle.remainingLifetime > _delay) {
            // Falls from 1 to 0: with a lifetime of 1.1, a delay of 0.1 and 0.5 left, it is 0.5.
            // The age test above keeps the divisor greater than the remaining life, hence above
            // zero.
            const float wayLeft = particle.remainingLifetime / (particle.startLifetime - _delay);
            particle.position = engine::LerpUnclamped(target, particle.position, wayLeft);
        }
    }
}

}  // namespace kit
