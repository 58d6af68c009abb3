#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

/// The asset "Project": what the engine must know before any scene.
class ProjectSettings : public Asset {
public:
    static void Describe(Type<ProjectSettings>& type);

    static const ProjectSettings& Get();

    /// Names of files in "Scenes/". The game starts in the first.
    std::vector<std::string> scenes;
    /// A layer's number is its place here.
    std::vector<std::string> layers{"Default"};

private:
    void OnLoaded() override;
};

}  // namespace engine
