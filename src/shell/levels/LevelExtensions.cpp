/*
 * Implements the scene changes that a level can carry. LevelGenerator clears the previous level's
 * extensions and then applies the new level's, and only the background has something to remove, so
 * it alone keeps state between the two calls.
 */
#include "shell/levels/LevelExtensions.h"

#include "engine/render/Atmosphere.h"
#include "engine/scene/Instantiate.h"
#include "meta/visual/VisualData.h"
#include "meta/visual/VisualManager.h"

namespace shell {

namespace {

constexpr std::string_view kNamespace = "Main.Levels.AdditionData";

}  // namespace

void Skybox::Describe(engine::Type<Skybox>& type) {
    type.Namespace(kNamespace);
    type.Field("Material", &Skybox::Material);
}

void Skybox::Apply() {
    engine::Atmosphere::SetSky(Material);
}

void Background::Describe(engine::Type<Background>& type) {
    type.Namespace(kNamespace);
    type.Field("Template", &Background::Template);
}

void Background::Apply() {
    // Only the latest copy is remembered, so a Clear has to come between two Applies. When a level
    // is built again, the same extension object gets both calls, and the reverse order would
    // destroy the new copy and leave the old one.
    _instance = engine::Instantiate(Template);
}

void Background::Clear() {
    engine::Destroy(_instance);
}

void Fog::Describe(engine::Type<Fog>& type) {
    type.Namespace(kNamespace);
    type.Field("IsEnable", &Fog::IsEnable);
    type.Field("Color", &Fog::Color);
    type.Field("StartDistance", &Fog::StartDistance);
    type.Field("EndDistance", &Fog::EndDistance);
}

void Fog::Apply() {
    // Replaces all the settings at once, so a level with IsEnable false switches off the fog of an
    // earlier one.
    engine::Atmosphere::Fog() = {IsEnable, Color, StartDistance, EndDistance};
}

void LevelVisual::Describe(engine::Type<LevelVisual>& type) {
    type.Namespace(kNamespace);
    type.Field("_visual", &LevelVisual::_visual);
}

void LevelVisual::Apply() {
    meta::VisualManager::SetSelectedVisual(_visual);
}

}  // namespace shell
