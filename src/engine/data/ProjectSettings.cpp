/*
 * Describes the project's settings to the loader and checks them once loaded.
 */
#include "engine/data/ProjectSettings.h"

#include "engine/data/internal/SettingsAsset.h"
#include "engine/scene/Layers.h"

namespace engine {

void ProjectSettings::Describe(Type<ProjectSettings>& type) {
    type.Field("scenes", &ProjectSettings::scenes);
    type.Field("layers", &ProjectSettings::layers);
}

const ProjectSettings& ProjectSettings::Get() {
    return SettingsAsset<ProjectSettings>("Project");
}

void ProjectSettings::OnLoaded() {
    // A layer's number is its index, so exactly kLayerCount names still fit.
    if (layers.size() > kLayerCount) {
        throw std::length_error("there can be at most 32 layers");
    }
}

}  // namespace engine
