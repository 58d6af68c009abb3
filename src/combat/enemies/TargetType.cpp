/*
 * Resolves a target setting to an entity at the moment of the call, so callers ask again whenever
 * they need a current one. The team and the position matter only for NearestEnemy.
 */
#include "combat/enemies/TargetType.h"

#include <stdexcept>

#include "foundation/scene/TransformExtensions.h"
#include "shell/loop/Player.h"

namespace combat {

engine::Ref<Damageable> FindTarget(TargetType type, Team team, engine::Vec3 position) {
    switch (type) {
        case TargetType::Player: {
            const engine::Ref<shell::Player> player = shell::Player::Instance();
            return player ? player->Damageable : nullptr;
        }
        case TargetType::NearestEnemy:
            return foundation::TransformExtensions::FindClosed(
                Damageable::GetAllEnemiesOfTeam(team), position);
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("_target");
}

}  // namespace combat
