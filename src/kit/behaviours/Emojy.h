#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "foundation/config/ObjectConfig.h"

namespace kit {

using SpriteList = std::vector<engine::Ref<engine::Sprite>>;

class EmojyConfig : public foundation::ObjectConfig<EmojyConfig> {
public:
    static void Describe(engine::Type<EmojyConfig>& type);

    int stackSize = 3;  ///< How many picks must pass before a sprite comes again.
    SpriteList popup;
    SpriteList stepThree;
    SpriteList stepFour;
    SpriteList returnPillow;
};

enum class EmojyType { Popups, Step3, Step4, ReturnPillow };
ENGINE_ENUM_NAMES(EmojyType, Popups, Step3, Step4, ReturnPillow)

/// Picks from one of the configuration's lists at random, avoiding its latest picks while it can.
class EmojyContainer {
public:
    explicit EmojyContainer(EmojyType tp) : type(tp) {}

    /// Throws for a type that is no member.
    const SpriteList& Sprites() const;
    int Count() const { return EmojyConfig::Instance()->stackSize; }
    /// Unset when the list is empty.
    engine::Ref<engine::Sprite> GetSprite();

    EmojyType type;
    SpriteList emojyInJob;  ///< The latest picks, oldest first.
};

/// The game's one container of each type.
class EmojyLogic {
public:
    static EmojyContainer& PopupEmojy();
    static EmojyContainer& ThreeEmojy();
    static EmojyContainer& FourEmojy();
    static EmojyContainer& ReturnPillowEmojy();
};

/// A span of seconds, for whatever shows emoji.
struct EmojyParameters {
    static void Describe(engine::Type<EmojyParameters>& type);

    float minTime = 0.3f;
    float maxTime = 2.0f;
};

}  // namespace kit
