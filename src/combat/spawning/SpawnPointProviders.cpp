/*
 * Supplies places for new objects by different rules: a fixed point, points in turn, a random
 * point, the first free point, or a height taken from the camera. Only FreePointProvider can
 * answer that no place is left. The providers that take turns remember where they are in
 * _lastIndex, whereas FreePointProvider reads the scene's hierarchy, so its answers depend on new
 * objects being parented to the point it returned.
 */
#include "combat/spawning/SpawnPointProviders.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/scene/CollectionExtensions.h"

namespace combat {

namespace {

constexpr std::string_view kNamespace = "Grannet.Spawning.SpawnPointProviders";
constexpr std::string_view kTypesNamespace =
    "Orvandel.Modules.Spawning.Runtime.Custom.SpawnPointProviders.Types";

SpawnParameters At(const engine::Transform& point) {
    // Parent stays unset, so the point gives the place but is not asked to hold the new object.
    return {point.Position(), point.Rotation()};
}

int NextInTurn(int index, int count) {
    // With 3 points, -1 goes to 0, 0 to 1, 1 to 2, and 2 back to 0. An index beyond the count also
    // wraps to 0, and so does a count of 0, for which no point exists.
    return index + 1 < count ? index + 1 : 0;
}

}  // namespace

void SingleSpawnPointProvider::Describe(engine::Type<SingleSpawnPointProvider>& type) {
    type.Namespace(kTypesNamespace);
    type.Field("_spawnPoint", &SingleSpawnPointProvider::_spawnPoint);
}

SpawnParameters SingleSpawnPointProvider::GetParameters() {
    return At(*_spawnPoint);
}

void SerialSpawnPointProvider::Describe(engine::Type<SerialSpawnPointProvider>& type) {
    type.Namespace(kNamespace);
    type.Field("_points", &SerialSpawnPointProvider::_points);
    type.Field("_lastIndex", &SerialSpawnPointProvider::_lastIndex);
}

SpawnParameters SerialSpawnPointProvider::GetParameters() {
    _lastIndex = NextInTurn(_lastIndex, static_cast<int>(_points.size()));
    // The checked lookup throws on an empty list, where the index above comes out as 0.
    return At(*_points.at(static_cast<std::size_t>(_lastIndex)));
}

void PresetSpawnPointProvider::Describe(engine::Type<PresetSpawnPointProvider>& type) {
    type.Namespace(kNamespace);
    type.Field("Preset", &PresetSpawnPointProvider::Preset);
    type.Field("_lastIndex", &PresetSpawnPointProvider::_lastIndex);
}

SpawnParameters PresetSpawnPointProvider::GetParameters() {
    // The child count is read on each call, so the round follows changes: after index 4, with only
    // 3 children left, it starts again at 0.
    _lastIndex = NextInTurn(_lastIndex, Preset->ChildCount());
    return At(Preset->Child(_lastIndex));
}

void EulerAnglesLimits::Describe(engine::Type<EulerAnglesLimits>& type) {
    type.Field("X", &EulerAnglesLimits::X);
    type.Field("Y", &EulerAnglesLimits::Y);
    type.Field("Z", &EulerAnglesLimits::Z);
}

void RandomSpawnPointProvider::Describe(engine::Type<RandomSpawnPointProvider>& type) {
    type.Namespace(kTypesNamespace);
    type.Field("_points", &RandomSpawnPointProvider::_points);
    type.Field("_maxSearchesCount", &RandomSpawnPointProvider::_maxSearchesCount);
    type.Field("_minAngles", &RandomSpawnPointProvider::_minAngles);
    type.Field("_maxAngles", &RandomSpawnPointProvider::_maxAngles);
}

SpawnParameters RandomSpawnPointProvider::GetParameters() {
    // Only the position is taken from the point; its own rotation plays no part.
    const engine::Vec3 position =
        foundation::CollectionExtensions::RandomElement(_points)->Position();
    // Each axis is drawn on its own, so limits of -10 and 10 for X, with 0 for the others, vary
    // the pitch alone.
    const float pitch = engine::Random().Range(_minAngles.X, _maxAngles.X);
    const float yaw = engine::Random().Range(_minAngles.Y, _maxAngles.Y);
    const float roll = engine::Random().Range(_minAngles.Z, _maxAngles.Z);
    return {position, engine::Euler(pitch, yaw, roll)};
}

void FreePointProvider::Describe(engine::Type<FreePointProvider>& type) {
    type.Namespace(kNamespace);
    type.Field("_points", &FreePointProvider::_points);
}

std::optional<SpawnParameters> FreePointProvider::TryGetParameters() {
    // The list is built on first use and then kept, which works because Free asks the transform
    // itself each time.
    if (Containers.empty()) {
        Reset();
    }
    // List order is priority: with the first two points taken, the third is returned until it gets
    // a child. A point that loses its children is free again.
    const auto free = std::ranges::find_if(Containers, &Container::Free);
    if (free == Containers.end()) {
        return std::nullopt;
    }
    // Passing the point as the parent is what marks it taken; without that the next call would
    // return the same point.
    return SpawnParameters{free->Point->Position(), free->Point->Rotation(), free->Point};
}

void FreePointProvider::Reset() {
    Containers.clear();
    for (const engine::Ref<engine::Transform>& point : _points) {
        Containers.push_back({point});
    }
}

void TopScreenSpawnPointProvider::Describe(engine::Type<TopScreenSpawnPointProvider>& type) {
    type.Namespace(kNamespace);
    type.Field("_root", &TopScreenSpawnPointProvider::_root);
    type.Field("_camera", &TopScreenSpawnPointProvider::_camera);
    type.Field("_offset", &TopScreenSpawnPointProvider::_offset);
}

SpawnParameters TopScreenSpawnPointProvider::GetParameters() {
    engine::Vec3 position = _root->Position();
    // Viewport x of 0.5 is the middle and y of 1 the top edge. With that edge at height 12 and an
    // offset of 2, the object goes to height 10, keeping the root's x and z.
    position.y = _camera->ViewportToWorld({0.5f, 1.0f, _camera->NearClip()}).y - _offset;
    return {position, engine::kNoRotation};
}

}  // namespace combat
