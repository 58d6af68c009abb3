/*
 * Ties the store to the engine's run: opened on the data folder at Startup, saved at Commit and
 * flushed at Shutdown.
 */
#include "engine/Register.h"

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/prefs/internal/PreferenceStore.h"

namespace engine {

void RegisterPrefs(Registry& /*registry*/) {
    RunAt(Moment::Startup, [] { PreferenceStore::Get().Open(Application::DataFolder()); });
    RunAt(Moment::Commit, [] { PreferenceStore::Get().EndFrame(); });
    RunAt(Moment::Shutdown, &Preferences::Flush);
}

}  // namespace engine
