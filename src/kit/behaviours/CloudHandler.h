#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"

namespace kit {

enum class EmoType { Cry, Happy, Falling, Scared };
ENGINE_ENUM_NAMES(EmoType, Cry, Happy, Falling, Scared)

struct EmoContainer {
    static void Describe(engine::Type<EmoContainer>& type);

    engine::Ref<engine::ParticleSystem> emoPart;
    EmoType emoType = EmoType::Cry;
};

/// A thought cloud that shows one emotion, and is gone a few seconds later.
class CloudHandler : public engine::Component {
public:
    static void Describe(engine::Type<CloudHandler>& type);

    /// Throws for an emotion that it lacks, and then stays.
    void Initialize(EmoType emotion);

    engine::Ref<engine::ParticleSystem> mainParticle;
    std::vector<EmoContainer> emotions;

private:
    void DisAction() { engine::Destroy(GetObject()); }
};

}  // namespace kit
