/*
 * Answers questions about scenes and loads a scene whose root objects are to persist. Loading by
 * index first turns the index into a name, then takes the same path as loading by name.
 */
#include "foundation/scene/SceneUtils.h"

#include "engine/data/ProjectSettings.h"
#include "engine/scene/Scenes.h"

namespace foundation {

std::vector<std::string> SceneUtils::GetLoadedScenes() {
    return engine::Scenes::OpenScenes();
}

std::string SceneUtils::SceneIndexToName(int buildIndex) {
    // An index of -1 becomes a huge unsigned value, which at() rejects like one past the end.
    return engine::ProjectSettings::Get().scenes.at(static_cast<std::size_t>(buildIndex));
}

bool SceneUtils::SceneExists(std::string_view sceneName) {
    return engine::Scenes::Exists(sceneName);
}

void SceneUtils::PermanentlyLoadScene(std::string_view sceneName) {
    const auto load = engine::Scenes::LoadInBackground(sceneName, engine::LoadMode::Additive);
    // The name is copied because the caller's view may be gone when the load completes.
    load->completed.Add([name = std::string(sceneName)] {
        for (const engine::Ref<engine::Object>& root : engine::Scenes::RootsOf(name)) {
            root->MakePersistent();
        }
    });
}

void SceneUtils::PermanentlyLoadScene(int sceneBuildIndex) {
    PermanentlyLoadScene(SceneIndexToName(sceneBuildIndex));
}

}  // namespace foundation
