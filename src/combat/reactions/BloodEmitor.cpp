/*
 * Spawns pooled copies at this object's own transform, parented to it, and keeps a loan for each
 * so that they can be removed early. Emit without an argument replaces what is shown, while Emit
 * with a source adds to it.
 */
#include "combat/reactions/BloodEmitor.h"

namespace combat {

void BloodEmitor::Describe(engine::Type<BloodEmitor>& type) {
    type.Namespace("Core.Damageables.Effects");
    type.Field("_spawnedTemplates", &BloodEmitor::_spawnedTemplates);
    type.Field("_lifeTime", &BloodEmitor::_lifeTime);
    type.PlainOperation("Emit", &BloodEmitor::Emit);
    type.Operation<engine::Ref<engine::Object>>("Emit", &BloodEmitor::Emit);
    type.Operation("Clear", &BloodEmitor::Clear);
}

void BloodEmitor::Emit() {
    Clear();
    for (const engine::Ref<engine::Object>& source : _spawnedTemplates) {
        Emit(source);
    }
}

void BloodEmitor::Emit(engine::Ref<engine::Object> source) {
    engine::Transform& here = GetTransform();
    // Loans pile up across calls; one that has run out stays in the list, with its Copy unset,
    // until the next Clear.
    _bloodInstances.emplace_back(
        SceneObject::SpawnFromPool(source, here.Position(), here.Rotation(), here), _lifeTime);
}

void BloodEmitor::Clear() {
    for (const PoolLoan& loan : _bloodInstances) {
        SceneObject::Destroy(loan.Copy());
    }
    _bloodInstances.clear();
}

}  // namespace combat
