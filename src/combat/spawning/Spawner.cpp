/*
 * Creates copies of a template, records them in the container and tells listeners, until Clear
 * takes them all away again. The _usePool setting picks both how a copy is obtained and how it is
 * given up, so it must not change while copies are listed.
 */
#include "combat/spawning/Spawner.h"

#include <utility>

#include "combat/spawning/SceneObject.h"

namespace combat {

void SpawnCallbacks::Describe(engine::Type<SpawnCallbacks>& type) {
    type.Field("_onSpawned", &SpawnCallbacks::_onSpawned);
}

void SpawnCallbacks::Invoke(engine::Ref<engine::Object> spawned) const {
    Spawned.Invoke(spawned);
    _onSpawned.Invoke(spawned);
}

void Spawner::Describe(engine::Type<Spawner>& type) {
    type.Namespace("Grannet.Spawning");
    type.Field("Parent", &Spawner::Parent);
    type.Field("Container", &Spawner::Container);
    type.Field("_usePool", &Spawner::_usePool);
    type.Field("_callbacks", &Spawner::_callbacks);
    type.Operation("Clear", &Spawner::Clear);
}

engine::Ref<engine::Object> Spawner::Spawn(engine::Ref<engine::Object> source,
                                           const SpawnParameters& parameters) {
    const auto& [position, rotation, wantedParent] = parameters;
    const engine::Ref<engine::Transform> parent = wantedParent ? wantedParent : Parent;
    const engine::Ref<engine::Object> copy =
        _usePool ? SceneObject::SpawnFromPool(source, position, rotation, parent)
                 : SceneObject::Spawn(source, position, rotation, parent);
    // Listed before the callbacks run, so a listener that looks at the container, or calls Clear,
    // already finds the new copy there.
    Container->Instances.push_back(copy);
    _callbacks.Invoke(copy);
    return copy;
}

void Spawner::Clear() {
    // Taken out first: a copy that is switched off may have this spawn another.
    for (const engine::Ref<engine::Object>& copy : std::exchange(Container->Instances, {})) {
        // An entry can be empty by now, as when its object was removed elsewhere; there is nothing
        // left to give back.
        if (!copy) {
            continue;
        }
        if (_usePool) {
            SceneObject::ReturnToPool(copy);
        } else {
            SceneObject::Destroy(copy);
        }
    }
}

// Fills in the defaults: copies go under this object's own transform and are listed in the
// container beside it.
void Spawner::OnReset() {
    Parent = GetTransform();
    Container = GetComponent<SpawnContainer>();
}

}  // namespace combat
