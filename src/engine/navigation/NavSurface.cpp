/*
 * Keeps the list of enabled surfaces that Navigation searches, and builds each one's mesh on
 * demand. The first GetMesh, whether from OnFrame or from a question, gathers the colliders; the
 * mesh then stays until Rebake drops it. OnFrame asks it for one more tile at a time.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/core/Global.h"
#include "engine/navigation/internal/TiledMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/Fixture.h"

namespace engine {

namespace {
Global<std::vector<Ref<NavSurface>>> enabledSurfaces;
}

void WalkerSize::Describe(Type<WalkerSize>& type) {
    type.Field("radius", &WalkerSize::radius);
    type.Field("height", &WalkerSize::height);
    type.Field("stepHeight", &WalkerSize::stepHeight);
    type.Field("slopeLimit", &WalkerSize::slopeLimit);
}

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("layers", &NavSurface::_layers);
    type.Field("walker", &NavSurface::_walker);
    type.Operation("Rebake", &NavSurface::Rebake);
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Rebake() {
    // Nothing is gathered until the next GetMesh. References that it gave out earlier dangle from
    // here on.
    _mesh.reset();
}

void NavSurface::OnLoaded() {
    // A radius or step of zero passes, but a height of 0.3 with a step of 0.3 throws.
    if (_walker.radius < 0.0f || _walker.stepHeight < 0.0f ||
        _walker.height <= _walker.stepHeight) {
        throw DataError("a walker's sizes cannot be negative, and it must be taller than its step");
    }
}

void NavSurface::OnEnable() {
    // Added at the back, because Navigation lets the newest surface win a tie and relies on this
    // order.
    enabledSurfaces->push_back(this);
}

void NavSurface::OnStart() {
    // A question asked while the level was being built may have seen only a part of it.
    Rebake();
}

void NavSurface::OnDisable() {
    std::erase(*enabledSurfaces, Ref(this));
}

void NavSurface::OnFrame() {
    GetMesh().BakeNextTile();
}

std::span<const Ref<NavSurface>> NavSurface::All() {
    return *enabledSurfaces;
}

navigation::TiledMesh& NavSurface::GetMesh() {
    if (_mesh) {
        return *_mesh;
    }
    std::vector<navigation::Scenery> scenery;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        // What carries a body or is a character may move, and the mesh would keep it as an
        // obstacle where it once stood. Triggers block nobody.
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody() ||
            collider.As<CharacterController>() ||
            !_layers.Contains(collider->GetObject().Layer())) {
            continue;
        }
        // Locate must succeed before the shape and bounds are read; a collider for which it fails
        // is left out.
        if (physics::Fixture& fixture = physics::Fixture::Of(*collider); fixture.Locate()) {
            scenery.push_back(
                {fixture.GetShape().geometry, fixture.GetSolid(), fixture.WorldBounds()});
        }
    }
    _mesh = std::make_unique<navigation::TiledMesh>(std::move(scenery), _walker);
    return *_mesh;
}

}  // namespace engine
