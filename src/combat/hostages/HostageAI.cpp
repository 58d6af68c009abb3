/*
 * Polls its surroundings from a routine that starts with the component and has no end of its own.
 * Each round asks IsGuarded, runs the released calls if the answer is no, and then waits.
 */
#include "combat/hostages/HostageAI.h"

#include <algorithm>

#include "combat/damage/Damageable.h"

namespace combat {

void HostageAI::Describe(engine::Type<HostageAI>& type) {
    type.Namespace("Orvandel.Modules.AI.Runtime.Hostages");
    type.Field("_searchDistance", &HostageAI::_searchDistance);
    type.Field("_searchDelay", &HostageAI::_searchDelay);
    type.Field("_onReleased", &HostageAI::_onReleased);
}

void HostageAI::OnStart() {
    // The delay is copied into the routine, so a later change to _searchDelay does not reach it.
    StartRoutine(Search(_searchDelay));
}

void HostageAI::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor({0.0f, 1.0f, 1.0f, 0.25f});
    engine::Gizmos::DrawSphere(GetTransform().Position(), _searchDistance);
}

engine::Routine HostageAI::Search(float delay) {
    while (true) {
        if (!IsGuarded()) {
            _onReleased.Invoke();
        }
        co_await engine::Seconds(delay);
    }
}

bool HostageAI::IsGuarded() const {
    const engine::Vec3 position = GetTransform().Position();
    return std::ranges::any_of(
        Damageable::GetAllEnemiesOfTeam(Team::Enemy), [&](const auto& enemy) {
            // The limit itself counts: at a distance of exactly 3 with _searchDistance at 3, the
            // hostage is still guarded.
            return enemy->IsAlive() &&
                   glm::distance(enemy->GetTransform().Position(), position) <= _searchDistance;
        });
}

}  // namespace combat
