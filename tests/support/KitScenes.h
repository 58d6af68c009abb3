#pragma once

#include <filesystem>

#include "engine/core/Application.h"
#include "support/World.h"

namespace test {

/// Puts the scenes and templates of tests/kit/assets into the world's store.
inline void AddKitScenes(World& world) {
    std::filesystem::copy(engine::Application::DefaultAssetFolder() / "../tests/kit/assets",
                          world.Folder() / "assets", std::filesystem::copy_options::recursive);
}

}  // namespace test
