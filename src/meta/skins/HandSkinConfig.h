#pragma once

#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "meta/skins/SkinData.h"

namespace meta {

class VisualData;

/// The skins of one hand. A skin's place in the list is its index in saves, so only ever append.
struct HandSkinConfiguration {
    using Skins = std::vector<engine::Ref<HandSkinData>>;

    static void Describe(engine::Type<HandSkinConfiguration>& type);

    /// Throws for a skin that is not listed.
    int GetSkinIndex(engine::Ref<SkinData> skin) const;
    /// The first for any index past the end, the last for any below 0.
    int LoopIndex(int index) const;
    /// The skin at the looped index. Throws when there are none.
    engine::Ref<HandSkinData> GetSkin(int index) const;

    const Skins& GetAllSkins() const { return UnlockedSkinsByGameProgress; }
    /// Every look has the same skins.
    const Skins& GetAllSkins(engine::Ref<VisualData> /*variant*/) const { return GetAllSkins(); }

    int UnlockFromStartIndex = 0;  ///< Open and selected on a first run.
    Skins UnlockedSkinsByGameProgress;
};

class LeftHandSkinConfig : public foundation::ObjectConfig<LeftHandSkinConfig> {
public:
    static void Describe(engine::Type<LeftHandSkinConfig>& type);

    HandSkinConfiguration Configuration;
};

class RightHandSkinConfig : public foundation::ObjectConfig<RightHandSkinConfig> {
public:
    static void Describe(engine::Type<RightHandSkinConfig>& type);

    HandSkinConfiguration Configuration;
};

}  // namespace meta
