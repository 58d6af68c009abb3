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
    registry.Add<SkinsPopup, SkinSelector, SkinSelectionElement, SkinSelectionButtonPresenter>();
    registry.Add<SkinPresenter, SkinPurchaser>();
    engine::RunAt(engine::Moment::AfterFirstScene, &SkinsManager::Init);

    registry.Add<CheckSavedValue, CheckTrackingVariable, conditions::SavedCounterCondition>();
    registry.Add<MonoUnlock>();

    registry.Add<ShopItem, ShopConfig, ShopItemUI, UnlockableShopItemUI, shop::SelectionContext>();
    registry.Add<ShopHandler>();
    registry.Add<UpgradableProduct, CurrencyUpgrade, MonoUpgrades>();
    registry.Add<UpgradeExample, UpgradeViewExample>();

    registry.Add<Quest, QuestsConfig, GetScore, MaxScore, RealTime, InGameTime, Infinity>();
    registry.Add<QuestsPopup, QuestsSection, QuestsSectionHeader>();
    registry.Add<QuestPresentor, QuestProgressBar, QuestsUpdater>();
    registry.Add<AddQuest, QuestPanel, QuestsWindow>();
    engine::RunAt(engine::Moment::BeforeFirstScene, &QuestsUpdater::CreateUpdater);

    registry.Add<StickyFactorConfig, StickyFactorPopup, DailyRewardView>();

    registry.Add<PriceUI, PricePresenter, CurrencyPriceVisualizer, FreePriceVisualizer>();
    registry.Add<shop::PriceUI, shop::CurrencyPriceVisualizer, shop::FreePriceVisualizer>();
    registry.Add<CurrencyCounterPresenter, CurrencyProgressPresenter>();
    registry.Add<RewardPresentor, SimpleMetaDisplay>();

    registry.Add<VisualData, VisualConfig, VisualVariant, VisualSwitcher, SkyboxHandler>();
    registry.Add<UnlockableVisualData, PlayerSkins, SkinSwitcher>();
}

}  // namespace meta
