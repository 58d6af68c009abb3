/*
 * Adds the meta-game's classes to the engine's registry, feature by feature, and schedules two
 * start-up functions. Register is the one way in: it passes the same registry to a helper per
 * feature, and the helpers are private to this unit. No switch of MetaGameConfig is read here, so
 * a feature's classes are added even when it is turned off. A new class needs its header above and
 * a line in its helper; a new helper also needs its call in Register.
 */
#include "meta/Register.h"

#include "engine/data/Registry.h"
#include "meta/MetaGameConfig.h"
#include "meta/daily/DailyRewardView.h"
#include "meta/daily/StickyFactorConfig.h"
#include "meta/daily/StickyFactorPopup.h"
#include "meta/economy/CurrencyConfig.h"
#include "meta/economy/MonoProduct.h"
#include "meta/quests/QuestExamples.h"
#include "meta/quests/QuestsPopup.h"
#include "meta/quests/QuestsSection.h"
#include "meta/quests/QuestsUpdater.h"
#include "meta/shop/ShopConfig.h"
#include "meta/shop/ShopHandler.h"
#include "meta/shop/ShopItemUI.h"
#include "meta/skins/HandSkinVariant.h"
#include "meta/skins/SkinRecords.h"
#include "meta/skins/SkinSelector.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SkinsPopup.h"
#include "meta/tracking/AnalyticsConfig.h"
#include "meta/tracking/CurrencyTracker.h"
#include "meta/tracking/TrackingExamples.h"
#include "meta/unlocks/MonoUnlock.h"
#include "meta/unlocks/SavedCounterCondition.h"
#include "meta/upgrades/UpgradeExamples.h"
#include "meta/views/CurrencyPresenters.h"
#include "meta/views/MetaDisplays.h"
#include "meta/visual/PlayerSkins.h"
#include "meta/visual/SkyboxHandler.h"
#include "meta/visual/UnlockableVisualData.h"
#include "meta/visual/VisualConfig.h"
#include "meta/visual/VisualVariant.h"

namespace meta {
namespace {

// Holds MetaGameConfig as well, though its switches cover quests, the daily reward and the skins
// shop.
void RegisterEconomy(engine::Registry& registry) {
    registry.Add<MetaGameConfig>();
    registry.Add<Currency>();
    registry.Add<LimitedCurrency>();
    registry.Add<RuntimeCurrency>();
    registry.Add<CurrencyConfig>();
    registry.Add<CurrencyPrice>();
    registry.Add<Free>();
    registry.Add<GameProgressionPrice>();
    registry.Add<MultiplePrice>();
    registry.Add<ChestReward>();
    registry.Add<CurrencyReward>();
    registry.Add<CustomEventReward>();
    registry.Add<IntEventReward>();
    registry.Add<VoidEventReward>();
    registry.Add<Product>();
    registry.Add<MonoProduct>();
}

void RegisterTracking(engine::Registry& registry) {
    registry.Add<AnalyticsConfig>();
    registry.Add<CurrencyTracker>();
    registry.Add<TrackMaxScoreExample>();
    registry.Add<TrackVariableVisual>();
    registry.Add<WolfKiller>();
}

void RegisterSkins(engine::Registry& registry) {
    registry.Add<SkinData>();
    registry.Add<HandSkinData>();
    registry.Add<LeftHandSkinConfig>();
    registry.Add<RightHandSkinConfig>();
    registry.Add<UnlockSkin>();
    registry.Add<SkinSelect>();
    registry.Add<HandSkinVariant>();
    registry.Add<SkinsPopup>();
    registry.Add<SkinSelector>();
    registry.Add<SkinSelectionElement>();
    registry.Add<SkinSelectionButtonPresenter>();
    registry.Add<SkinPresenter>();
    registry.Add<SkinPurchaser>();
    // Passes the function without calling it: the engine runs SkinsManager::Init after the first
    // scene. The manager itself is not added to the registry here.
    engine::RunAt(engine::Moment::AfterFirstScene, &SkinsManager::Init);
}

void RegisterUnlocks(engine::Registry& registry) {
    registry.Add<CheckSavedValue>();
    registry.Add<CheckTrackingVariable>();
    registry.Add<conditions::SavedCounterCondition>();
    registry.Add<MonoUnlock>();
}

// Takes in the upgrades too, their two example classes among them; they have no helper of their
// own.
void RegisterShop(engine::Registry& registry) {
    registry.Add<ShopItem>();
    registry.Add<ShopConfig>();
    registry.Add<ShopItemUI>();
    registry.Add<UnlockableShopItemUI>();
    registry.Add<shop::SelectionContext>();
    registry.Add<ShopHandler>();
    registry.Add<UpgradableProduct>();
    registry.Add<CurrencyUpgrade>();
    registry.Add<MonoUpgrades>();
    registry.Add<UpgradeExample>();
    registry.Add<UpgradeViewExample>();
}

void RegisterQuests(engine::Registry& registry) {
    registry.Add<Quest>();
    registry.Add<QuestsConfig>();
    registry.Add<GetScore>();
    registry.Add<MaxScore>();
    registry.Add<RealTime>();
    registry.Add<InGameTime>();
    registry.Add<Infinity>();
    registry.Add<QuestsPopup>();
    registry.Add<QuestsSection>();
    registry.Add<QuestsSectionHeader>();
    registry.Add<QuestPresentor>();
    registry.Add<QuestProgressBar>();
    registry.Add<QuestsUpdater>();
    registry.Add<AddQuest>();
    registry.Add<QuestPanel>();
    registry.Add<QuestsWindow>();
    // Scheduled for before the first scene, earlier than the skins' Init, so CreateUpdater cannot
    // count on that having run.
    engine::RunAt(engine::Moment::BeforeFirstScene, &QuestsUpdater::CreateUpdater);
}

// StickyFactor in these names is the daily reward, the one that EnableStickyFactor in
// MetaGameConfig switches.
void RegisterDaily(engine::Registry& registry) {
    registry.Add<StickyFactorConfig>();
    registry.Add<StickyFactorPopup>();
    registry.Add<DailyRewardView>();
}

void RegisterViews(engine::Registry& registry) {
    registry.Add<PriceUI>();
    registry.Add<PricePresenter>();
    registry.Add<CurrencyPriceVisualizer>();
    registry.Add<FreePriceVisualizer>();
    // Not a repeat of the lines above: namespace shop has its own PriceUI and two visualizers,
    // distinct types under the same short names. Without the prefix the first set would be added
    // twice and these left out.
    registry.Add<shop::PriceUI>();
    registry.Add<shop::CurrencyPriceVisualizer>();
    registry.Add<shop::FreePriceVisualizer>();
    registry.Add<CurrencyCounterPresenter>();
    registry.Add<CurrencyProgressPresenter>();
    registry.Add<RewardPresentor>();
    registry.Add<SimpleMetaDisplay>();
}

// PlayerSkins and SkinSwitcher belong to this group, not to RegisterSkins.
void RegisterVisuals(engine::Registry& registry) {
    registry.Add<VisualData>();
    registry.Add<VisualConfig>();
    registry.Add<VisualVariant>();
    registry.Add<VisualSwitcher>();
    registry.Add<SkyboxHandler>();
    registry.Add<UnlockableVisualData>();
    registry.Add<PlayerSkins>();
    registry.Add<SkinSwitcher>();
}

}  // namespace

// Runs each helper once; a second call of Register would also hand the two start-up functions to
// RunAt again.
void Register(engine::Registry& registry) {
    RegisterEconomy(registry);
    RegisterTracking(registry);
    RegisterSkins(registry);
    RegisterUnlocks(registry);
    RegisterShop(registry);
    RegisterQuests(registry);
    RegisterDaily(registry);
    RegisterViews(registry);
    RegisterVisuals(registry);
}

}  // namespace meta
