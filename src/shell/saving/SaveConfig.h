/*
 * Holds the back end that SaveSystem works through, as a described field with the engine's
 * preferences as its default. It must not be null, since SaveSystem::Backend requires it.
 */
#pragma once

#include <memory>

#include "engine/data/Type.h"
#include "foundation/config/ObjectConfig.h"
#include "shell/saving/PreferencesSavingType.h"

namespace shell {

class SaveConfig : public foundation::ObjectConfig<SaveConfig> {
public:
    static void Describe(engine::Type<SaveConfig>& type) {
        type.Namespace("Main.Saving");
        type.Field("SavingBackend", &SaveConfig::SavingBackend);
    }

    std::shared_ptr<ISavingType> SavingBackend = std::make_shared<PreferencesSavingType>();
};

}  // namespace shell
