#pragma once

#include <gmock/gmock.h>

#include "combat/damage/Damageable.h"
#include "engine/data/Assets.h"
#include "engine/scene/Instantiate.h"
#include "foundation/events/EventManager.h"
#include "support/CallRecorder.h"
#include "support/World.h"

namespace combat {

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) <= tolerance;
}

/// A world with the real player at its origin.
class Battlefield : public testing::Test {
protected:
    explicit Battlefield(void (*registerMore)(engine::Registry&) = &test::CallRecorder::Register)
        : world(registerMore), player(Place("Player", engine::kZero)) {
        world.Spawn("components: [PhysicsEntityLocator]");
    }

    /// A copy of one of the project's templates.
    static engine::Ref<Damageable> Place(const std::string& path, engine::Vec3 position) {
        return engine::Instantiate(engine::Assets::Load<Damageable>("Templates/" + path), position,
                                   engine::kNoRotation);
    }

    /// A ball of radius 0.5 with 10 health. `more` is added to its template as it stands.
    engine::Ref<Damageable> Ball(Team team, engine::Vec3 at = {0.0f, 0.0f, 20.0f},
                                 std::string_view more = {}) {
        world.Write("Ball", R"(
components:
  - RigidBody: {useGravity: false, constraints: FreezeRotation}
  - SphereCollider
  - DamageableCollider
  - HealthComponent: {Max: 10}
  - Damageable: {_body: ., Health: .}
  - CallRecorder)");
        return world.Spawn<Damageable>(fmt::format(
            "template: Ball\nposition: [{}, {}, {}]\ncomponents:\n  - Damageable: {{Team: {}}}\n{}",
            at.x, at.y, at.z, engine::EnumName(team), more));
    }

    /// Has each raise of the event noted in `heard`.
    void Hear(const std::string& name) {
        foundation::EventManager::Add(name, [this, name] { heard.push_back(name); });
    }

    static int HealthOf(engine::Ref<Damageable> entity) { return entity->Health()->Current(); }

    std::vector<std::string> heard;
    test::World world;
    engine::Ref<Damageable> player;
};

}  // namespace combat
