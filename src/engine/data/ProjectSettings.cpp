#include "engine/data/ProjectSettings.h"

#include "engine/core/Global.h"
#include "engine/data/Assets.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

Global<Ref<ProjectSettings>> loaded;

}  // namespace

void ProjectSettings::Describe(Type<ProjectSettings>& type) {
    type.Field("scenes", &ProjectSettings::scenes);
    type.Field("layers", &ProjectSettings::layers);
}

const ProjectSettings& ProjectSettings::Get() {
    if (!*loaded) {
        *loaded = Assets::Load<ProjectSettings>("Project");
    }
    if (!*loaded) {
        throw DataError("Project.yaml: the assets folder has no project settings");
    }
    return **loaded;
}

void ProjectSettings::OnLoaded() {
    if (layers.size() > kLayerCount) {
        throw std::length_error("there can be at most 32 layers");
    }
}

}  // namespace engine
