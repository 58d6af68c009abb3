#include "foundation/config/ObjectConfigLocator.h"

#include "engine/data/Registry.h"

namespace foundation {
namespace {

// By name, since the classes belong to the layers above. Console commands take a place in this
// list as their argument, so a new one goes at the end.
constexpr std::string_view kConfigClasses[] = {
    "SoundConfig",        "VibrationConfig",    "VisualConfig",
    "SaveConfig",         "MetaGameConfig",     "ShopConfig",
    "StickyFactorConfig", "LeftHandSkinConfig", "RightHandSkinConfig",
    "QuestsConfig",       "CurrencyConfig",     "AnalyticsConfig",
    "PopupsConfig",       "LevelsConfig",       "GameLoopDelaysConfig",
    "ApplicationConfig",  "LoadingConfig",      "SpellsConfig",
    "TrajectoryConfig",   "FakeShadowConfig",   "AIConfig",
    "ConsoleConfig",      "InputConfig",        "EmojyConfig",
};

}  // namespace

std::vector<engine::Ref<ObjectConfig<>>> ObjectConfigLocator::GetAllConfigs() {
    std::vector<engine::Ref<ObjectConfig<>>> configs;
    for (const std::string_view name : kConfigClasses) {
        const engine::TypeInfo* type = engine::Registry::Find(name);
        if (type == nullptr) {
            throw engine::DataError(std::string(name) + " is not registered");
        }
        configs.push_back(ObjectConfig<>::GetConfig(*type));
    }
    return configs;
}

}  // namespace foundation
