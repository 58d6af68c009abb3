/*
 * Keeps two global lists, the enabled renderers and those with a visibility listener, and settles
 * which material each slot shows. OnEnable and OnDisable maintain the first list. A renderer joins
 * the second once a listener is found, and UpdateVisibility then compares its visibility with the
 * last known state and reports only changes.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/Frustum.h"

namespace engine {
namespace {

/// Each renderer takes itself out when it is disabled, so no pointer outlives it.
Global<std::vector<Renderer*>> enabledRenderers;
/// Those that have a listener: no other's visibility is worked out unless it is asked for.
Global<std::vector<Ref<Renderer>>> watchedRenderers;

}  // namespace

// The own material, the place in the list and the visibility flags are left out, being state of
// the running renderer.
void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::_material);
    type.Field("materials", &Renderer::_materials);
    type.Field("tint", &Renderer::_tint);
    type.Field("glow", &Renderer::_glow);
    type.Field("castShadows", &Renderer::_castShadows);
    type.Field("receiveShadows", &Renderer::_receiveShadows);
    type.Operation("SetMaterial", &Renderer::SetMaterial);
    type.Operation("SetTint", &Renderer::SetTint);
    type.Operation("SetGlow", &Renderer::SetGlow);
}

std::span<Renderer* const> Renderer::AllEnabled() {
    return *enabledRenderers;
}

void Renderer::UpdateVisibility() {
    std::erase(*watchedRenderers, nullptr);
    // By index, since a listener may add renderers.
    for (std::size_t i = 0; i < watchedRenderers->size(); ++i) {
        // Holds its own Ref, because a listener that adds renderers may make the vector move its
        // elements.
        if (const Ref<Renderer> renderer = (*watchedRenderers)[i]) {
            renderer->SetSeen(renderer->IsVisible());
        }
    }
}

Ref<Material> Renderer::GetMaterial(int slot) const {
    const Ref<Material> shared = SharedMaterial(slot);
    // The own copy stands in wherever a slot shares the first slot's material. With materials A,
    // B, A it shows in slots 0 and 2, while slot 1 keeps B.
    return _ownMaterial && shared == SharedMaterial(0) ? _ownMaterial : shared;
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Dropping the own material would destroy the very one that is being set.
    if (material && material == _ownMaterial) {
        return;
    }
    DropOwnMaterial();
    _material = material;
    _materials.clear();
}

void Renderer::SetSlotMaterial(int slot, Ref<Material> material) {
    if (slot < 0) {
        throw std::out_of_range(fmt::format("there is no material slot {}", slot));
    }
    if (slot == 0 && material != _ownMaterial) {
        DropOwnMaterial();
    }
    const auto index = static_cast<std::size_t>(slot);
    // Never shrinks. Slots skipped on the way stay null and fall back to the material for all
    // slots: setting slot 3 first leaves 0 to 2 null.
    _materials.resize(std::max(_materials.size(), index + 1));
    _materials[index] = material;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = CopyAsset(*SharedMaterial(0));
    }
    return _ownMaterial;
}

bool Renderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return IsActiveAndEnabled() && camera && camera->Layers().Contains(GetObject().Layer()) &&
           Frustum(camera->ProjectionMatrix() * camera->ViewMatrix()).Touches(WorldBounds());
}

void Renderer::OnEnable() {
    _place = enabledRenderers->size();
    enabledRenderers->push_back(this);
    WatchIfListenedTo();
}

// Looks again for a listener that was not yet on the object at OnEnable.
void Renderer::OnStart() {
    WatchIfListenedTo();
}

void Renderer::OnDisable() {
    // The last renderer fills the gap, so removal needs no search: from A, B, C, disabling A
    // leaves C, B. The moved one must learn its new place, or its own removal would hit another's
    // entry.
    Renderer* last = enabledRenderers->back();
    (*enabledRenderers)[_place] = last;
    last->_place = _place;
    enabledRenderers->pop_back();
    SetSeen(false);
}

void Renderer::OnDestroy() {
    DropOwnMaterial();
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    // A negative slot turns into a huge index, fails the bounds test and gets the general
    // material.
    const auto index = static_cast<std::size_t>(slot);
    if (index < _materials.size() && _materials[index]) {
        return _materials[index];
    }
    return _material ? _material : Material::Default();
}

void Renderer::DropOwnMaterial() {
    Destroy(std::exchange(_ownMaterial, nullptr));
}

void Renderer::WatchIfListenedTo() {
    if (!_watched && GetComponent<IVisibilityListener>()) {
        _watched = true;
        watchedRenderers->push_back(this);
    }
}

void Renderer::SetSeen(bool seen) {
    // The new state is stored before listeners run, so a nested call with the same value ends
    // here.
    if (std::exchange(_seen, seen) == seen) {
        return;
    }
    for (const Ref<IVisibilityListener>& listener : GetComponents<IVisibilityListener>()) {
        if (listener) {
            Guarded(this,
                    [&] { seen ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
        }
    }
}

}  // namespace engine
