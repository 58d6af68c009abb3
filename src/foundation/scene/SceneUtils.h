#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// A build index is a place in the project's list of scenes; one outside it throws.
class SceneUtils {
public:
    /// Their names, in the order they were opened.
    static std::vector<std::string> GetLoadedScenes();
    static std::string SceneIndexToName(int buildIndex);
    static bool SceneExists(std::string_view sceneName);

    /// Adds the scene to the open ones in the background; its objects then outlive every scene.
    static void PermanentlyLoadScene(std::string_view sceneName);
    static void PermanentlyLoadScene(int sceneBuildIndex);
};

}  // namespace foundation
