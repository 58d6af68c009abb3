/*
 * Plays a cloud's main effect together with that of one requested emotion, then removes the cloud
 * 5 seconds later. Initialize starts both effects and schedules DisAction by the name under which
 * Describe registers it, so the two strings must stay alike.
 */
#include "kit/behaviours/CloudHandler.h"

#include <algorithm>

#include <fmt/format.h>

namespace kit {

namespace {

constexpr float kLifetime = 5.0f;

}  // namespace

void EmoContainer::Describe(engine::Type<EmoContainer>& type) {
    type.Field("emoPart", &EmoContainer::emoPart);
    type.Field("emoType", &EmoContainer::emoType);
}

void CloudHandler::Describe(engine::Type<CloudHandler>& type) {
    type.Field("mainParticle", &CloudHandler::mainParticle);
    type.Field("emotions", &CloudHandler::emotions);
    type.Operation("Initialize", &CloudHandler::Initialize);
    type.Operation("DisAction", &CloudHandler::DisAction);
}

void CloudHandler::Initialize(EmoType emotion) {
    mainParticle->Play();
    // The first entry with this emotion wins; a duplicate further down the list is never played.
    const auto found = std::ranges::find(emotions, emotion, &EmoContainer::emoType);
    if (found == emotions.end()) {
        throw std::invalid_argument(
            fmt::format("the cloud has no emotion {}", engine::EnumName(emotion)));
    }
    found->emoPart->GetObject().SetActive(true);
    found->emoPart->Play();
    CallAfter(kLifetime, "DisAction");
}

}  // namespace kit
