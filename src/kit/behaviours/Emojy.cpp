/*
 * Hands out random sprites from four configured lists while holding back recent picks. The
 * containers live in one global, so callers of the same EmojyLogic accessor share one history.
 * GetSprite asks for the list and the history length at each call, so both follow the
 * configuration.
 */
#include "kit/behaviours/Emojy.h"

#include <algorithm>

#include "foundation/scene/CollectionExtensions.h"

namespace kit {

namespace {

struct Containers {
    EmojyContainer popup{EmojyType::Popups};
    EmojyContainer three{EmojyType::Step3};
    EmojyContainer four{EmojyType::Step4};
    EmojyContainer returnPillow{EmojyType::ReturnPillow};
};

engine::Global<Containers> containers;

}  // namespace

void EmojyConfig::Describe(engine::Type<EmojyConfig>& type) {
    type.Field("stackSize", &EmojyConfig::stackSize);
    type.Field("popup", &EmojyConfig::popup);
    type.Field("stepThree", &EmojyConfig::stepThree);
    type.Field("stepFour", &EmojyConfig::stepFour);
    type.Field("returnPillow", &EmojyConfig::returnPillow);
}

const SpriteList& EmojyContainer::Sprites() const {
    const EmojyConfig& config = *EmojyConfig::Instance();
    switch (type) {
        case EmojyType::Popups:
            return config.popup;
        case EmojyType::Step3:
            return config.stepThree;
        case EmojyType::Step4:
            return config.stepFour;
        case EmojyType::ReturnPillow:
            return config.returnPillow;
    }
    throw std::out_of_range("no such type of emoji");
}

engine::Ref<engine::Sprite> EmojyContainer::GetSprite() {
    // A copy, because the erasing below must leave the configuration's own list whole.
    SpriteList fresh = Sprites();
    for (const engine::Ref<engine::Sprite>& recent : emojyInJob) {
        std::erase(fresh, recent);
    }
    // Once the history covers the whole list, the choice is from the full list again: with 3
    // sprites and a stackSize of 3, the fourth call finds nothing fresh.
    const engine::Ref<engine::Sprite> pick =
        foundation::CollectionExtensions::RandomElement(fresh.empty() ? Sprites() : fresh);
    emojyInJob.push_back(pick);
    // With a stackSize of 3 the fourth pick makes 4 entries, and the oldest leaves from the front.
    if (std::ssize(emojyInJob) > Count()) {
        emojyInJob.erase(emojyInJob.begin());
    }
    return pick;
}

EmojyContainer& EmojyLogic::PopupEmojy() {
    return containers->popup;
}

EmojyContainer& EmojyLogic::ThreeEmojy() {
    return containers->three;
}

EmojyContainer& EmojyLogic::FourEmojy() {
    return containers->four;
}

EmojyContainer& EmojyLogic::ReturnPillowEmojy() {
    return containers->returnPillow;
}

void EmojyParameters::Describe(engine::Type<EmojyParameters>& type) {
    type.Field("minTime", &EmojyParameters::minTime);
    type.Field("maxTime", &EmojyParameters::maxTime);
}

}  // namespace kit
