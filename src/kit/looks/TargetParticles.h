#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace kit {

/// Draws the particles of a system towards a target, so that each arrives as its life ends.
class TargetParticles : public engine::Component {
public:
    /// Of more, only the oldest are drawn in.
    static constexpr std::size_t kMostParticles = 1000;

    static void Describe(engine::Type<TargetParticles>& type);

    void SetTarget(engine::Ref<engine::Transform> target) { _target = target; }

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::ParticleSystem> _effect;
    float _delay = 0.1f;  ///< The seconds that a new particle flies freely.
    engine::Ref<engine::Transform> _target;
};

}  // namespace kit
