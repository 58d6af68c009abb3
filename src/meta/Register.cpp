#include "meta/Register.h"

#include "engine/data/Registry.h"
#include "meta/MetaGameConfig.h"
#include "meta/economy/CurrencyConfig.h"
#include "meta/economy/MonoProduct.h"
#include "meta/shop/ShopConfig.h"
#include "meta/skins/HandSkinVariant.h"
#include "meta/skins/SkinRecords.h"
#include "meta/skins/SkinsManager.h"
#include "meta/tracking/AnalyticsConfig.h"
#include "meta/tracking/CurrencyTracker.h"
#include "meta/tracking/TrackingExamples.h"
#include "meta/unlocks/MonoUnlock.h"
#include "meta/unlocks/SavedCounterCondition.h"
#include "meta/upgrades/UpgradeExamples.h"
#include "meta/visual/SkyboxHandler.h"
#include "meta/visual/VisualConfig.h"
#include "meta/visual/VisualVariant.h"

namespace meta {

void Register(engine::Registry& registry) {
    registry.Add<MetaGameConfig>();

    registry.Add<Currency, LimitedCurrency, RuntimeCurrency, CurrencyConfig>();
    registry.Add<CurrencyPrice, Free, GameProgressionPrice, MultiplePrice>();
    registry.Add<ChestReward, CurrencyReward, CustomEventReward, IntEventReward, VoidEventReward>();
    registry.Add<Product, MonoProduct>();

    registry.Add<AnalyticsConfig, CurrencyTracker>();
    registry.Add<TrackMaxScoreExample, TrackVariableVisual, WolfKiller>();

    registry.Add<SkinData, HandSkinData, LeftHandSkinConfig, RightHandSkinConfig>();
    registry.Add<UnlockSkin, SkinSelect, HandSkinVariant>();
    engine::RunAt(engine::Moment::AfterFirstScene, &SkinsManager::Init);

    registry.Add<CheckSavedValue, CheckTrackingVariable, conditions::SavedCounterCondition>();
    registry.Add<MonoUnlock>();

    registry.Add<ShopItem, ShopConfig>();
    registry.Add<UpgradableProduct, CurrencyUpgrade, MonoUpgrades>();
    registry.Add<UpgradeExample, UpgradeViewExample>();

    registry.Add<VisualData, VisualConfig, VisualVariant, VisualSwitcher, SkyboxHandler>();
}

}  // namespace meta
