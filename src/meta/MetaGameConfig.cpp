/*
 * Describes the four switches as fields; the three private ones are raw values, which the getters
 * combine with EnableMetaGame.
 */
#include "meta/MetaGameConfig.h"

namespace meta {

void MetaGameConfig::Describe(engine::Type<MetaGameConfig>& type) {
    type.Namespace("Main.Meta");
    type.Field("EnableMetaGame", &MetaGameConfig::EnableMetaGame);
    type.Field("_enableQuests", &MetaGameConfig::_enableQuests);
    type.Field("_enableStickyFactor", &MetaGameConfig::_enableStickyFactor);
    type.Field("_enableSkinsShop", &MetaGameConfig::_enableSkinsShop);
}

}  // namespace meta
