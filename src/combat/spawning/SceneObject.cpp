/*
 * Passes requests to make and remove objects on to the engine along two separate paths: plain
 * instances come from Instantiate and end in Destroy, while pooled ones come from TemplatePool and
 * go back to it. It keeps no record of which path an object came from, so the caller has to
 * remember that and pick the matching call.
 */
#include "combat/spawning/SceneObject.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplatePool.h"

namespace combat {

using engine::Object;
using engine::Ref;

Ref<Object> SceneObject::Spawn(Ref<Object> source, Ref<engine::Transform> parent) {
    return Spawn(source, DefaultPosition, DefaultRotation, parent);
}

Ref<Object> SceneObject::Spawn(Ref<Object> source, engine::Vec3 position, engine::Quat rotation,
                               Ref<engine::Transform> parent) {
    return engine::Instantiate(source, position, rotation, parent);
}

Ref<Object> SceneObject::SpawnFromPool(Ref<Object> source, engine::Vec3 position,
                                       engine::Quat rotation, Ref<engine::Transform> parent) {
    return engine::TemplatePool::Spawn(source, position, rotation, parent);
}

void SceneObject::Destroy(Ref<Object> object, float delay) {
    engine::Destroy(object, delay);
}

void SceneObject::ReturnToPool(Ref<Object> object, float delay) {
    engine::TemplatePool::Return(object, delay);
}

}  // namespace combat
