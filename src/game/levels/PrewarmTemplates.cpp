/*
 * Spawns a copy of each template when enabled and schedules its destruction after the set
 * duration. Being disabled destroys the copies that remain, then the component itself.
 */
#include "game/levels/PrewarmTemplates.h"

#include "combat/spawning/SceneObject.h"

namespace game {

using combat::SceneObject;

void PrewarmTemplates::Describe(engine::Type<PrewarmTemplates>& type) {
    type.Field("_templates", &PrewarmTemplates::_templates);
    type.Field("_parent", &PrewarmTemplates::_parent);
    type.Field("_duration", &PrewarmTemplates::_duration);
}

void PrewarmTemplates::OnEnable() {
    for (const engine::Ref<engine::Object>& source : _templates) {
        _instances.push_back(SceneObject::Spawn(source, _parent));
        SceneObject::Destroy(_instances.back(), _duration);
    }
}

void PrewarmTemplates::OnDisable() {
    for (; !_instances.empty(); _instances.pop_back()) {
        // A copy whose time ran out is already destroyed and its reference empty, so just the
        // others need destroying here.
        if (_instances.back()) {
            SceneObject::Destroy(_instances.back());
        }
    }
    engine::Destroy(this);
}

}  // namespace game
