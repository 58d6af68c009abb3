#pragma once

#include "foundation/config/ObjectConfig.h"

namespace meta {

/// The meta-game's switches. A feature is on only while the master switch is on too.
class MetaGameConfig : public foundation::ObjectConfig<MetaGameConfig> {
public:
    static void Describe(engine::Type<MetaGameConfig>& type);

    bool EnableQuests() const { return EnableMetaGame && _enableQuests; }
    /// The daily reward.
    bool EnableStickyFactor() const { return EnableMetaGame && _enableStickyFactor; }
    bool EnableSkinsShop() const { return EnableMetaGame && _enableSkinsShop; }

    bool EnableMetaGame = true;

private:
    bool _enableQuests = true;
    bool _enableStickyFactor = true;
    bool _enableSkinsShop = true;
};

}  // namespace meta
