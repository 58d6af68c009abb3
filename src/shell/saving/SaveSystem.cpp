/*
 * Fetches the back end from SaveConfig at each call, so a replaced one takes effect at once, and
 * logs saved texts that cannot be parsed.
 */
#include "shell/saving/SaveSystem.h"

#include "engine/core/Log.h"
#include "shell/saving/SaveConfig.h"

namespace shell {

void SaveSystem::WarnUnreadable(std::string_view key, std::string_view why) {
    engine::Log::Warning("The saved value \"{}\" cannot be read and counts as absent: {}", key,
                         why);
}

ISavingType& SaveSystem::Backend() {
    return engine::Required(SaveConfig::Instance()->SavingBackend);
}

}  // namespace shell
