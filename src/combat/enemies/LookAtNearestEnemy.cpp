/*
 * Turns its object toward the closest living candidate in each frame and remembers the direction
 * for the debug ray. When nobody qualifies, both the rotation and the ray's direction stay as they
 * were.
 */
#include "combat/enemies/LookAtNearestEnemy.h"

#include "foundation/scene/TransformExtensions.h"

namespace combat {

void LookAtNearestEnemy::Describe(engine::Type<LookAtNearestEnemy>& type) {
    type.Namespace("Movrin.Enemies");
    type.Field("_damagable", &LookAtNearestEnemy::_damagable);
}

void LookAtNearestEnemy::OnCreate() {
    // Set up once here; the search in OnFrame then applies the filter to every candidate, so the
    // dead are skipped.
    _iterationFilter.Where(&Damageable::IsAlive);
}

void LookAtNearestEnemy::OnFrame() {
    const engine::Vec3 position = GetTransform().Position();
    if (const engine::Ref<Damageable> nearest = foundation::TransformExtensions::FindClosed(
            Damageable::GetAllEnemiesOfTeam(_damagable->GetTeam()), position, _iterationFilter)) {
        const engine::Vec3 target = nearest->GetTransform().Position();
        GetTransform().LookAt(target);
        _dir = target - position;
    }
}

void LookAtNearestEnemy::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kBlue);
    engine::Gizmos::DrawRay(GetTransform().Position(), _dir);
}

}  // namespace combat
