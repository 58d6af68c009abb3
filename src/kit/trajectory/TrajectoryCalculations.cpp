/*
 * Computes the path of a thrown body in two ways. ShowTrajectory clears the collision results and
 * calls the subclass, which writes into the shared `_result`. MathCalculation moves a point and
 * casts a line ahead of it, while PhysicCalculation steps the real scene with a copy of the body.
 * A Rehearsal surrounds those steps and undoes them when it goes out of scope.
 */
#include "kit/trajectory/TrajectoryCalculations.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "kit/trajectory/PhysicCalculatedBody.h"

namespace kit {

using engine::Object;
using engine::Physics;
using engine::Ref;
using engine::Vec3;

namespace {

/// Metres that a step's cast starts early. A cast passes through a surface that it starts on, and
/// after an even bounce a step ends exactly on the floor.
constexpr float kCastOverlap = 0.005f;

/// While it lasts, physics is stepped by hand. However it ends, the scene is handed back.
class Rehearsal {
public:
    explicit Rehearsal(Ref<Object> clone) : _clone(clone) {
        // Automatic stepping stops first. The states are saved before StartSimulation switches
        // components off, and before any step is taken by hand.
        Physics::SetStepsAutomatically(false);
        PhysicCalculatedBody::SaveAll();
        PhysicCalculatedBody::StartSimulation();
    }

    // Runs on the early return as well. The copy goes before EndSimulation, so a
    // PhysicCalculatedBody on it does not raise OnEndSimulate. Automatic steps resume last, when
    // the bodies are back in place.
    ~Rehearsal() {
        PhysicCalculatedBody::RestoreAll();
        engine::DestroyNow(_clone);
        PhysicCalculatedBody::EndSimulation();
        Physics::SetStepsAutomatically(true);
    }

    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

private:
    Ref<Object> _clone;
};

}  // namespace

TrajectoryCalculationBase::TrajectoryCalculationBase() {
    // The length is fixed here; a later change of the config does not resize it.
    _result.Points.resize(static_cast<std::size_t>(Config->SimulationFramesCount()));
}

const TrajectoryCalculationBase::Result& TrajectoryCalculationBase::ShowTrajectory(
    Ref<Object> source, Vec3 origin, Vec3 speed, Vec3 angularVelocity) {
    // Points are not cleared, so after a short path a reader must stop at
    // SecondCollisionPointIndex.
    _result.FirstCollisionPoint.reset();
    _result.SecondCollisionPointIndex.reset();
    UpdateTrajectory(source, origin, speed, angularVelocity);
    return _result;
}

void MathCalculation::UpdateTrajectory(Ref<Object> /*source*/, Vec3 origin, Vec3 speed,
                                       Vec3 /*angularVelocity*/) {
    std::vector<Vec3>& points = _result.Points;
    if (points.empty()) {
        return;
    }
    const float step = Config->TrajectorySimulationToleraste();
    Vec3 position = points.front() = origin;
    for (std::size_t index = 1; index < points.size(); ++index) {
        // Speed changes before the move. With gravity (0, -10, 0), a step of 0.02 and a speed of
        // (5, 0, 0) from zero, the speed becomes (5, -0.2, 0), and points[2] is (0.1, -0.004, 0)
        // if nothing is hit.
        speed += Physics::Gravity() * step;
        const std::optional<engine::CastHit> hit =
            Physics::CastLine(position - engine::Normalized(speed) * kCastOverlap,
                              position + speed * step, {.triggers = engine::Triggers::Ignore});
        if (hit && _result.FirstCollisionPoint) {
            // The current point is not written yet: a second hit at index 40 leaves 39 as the last
            // valid one.
            _result.SecondCollisionPointIndex = static_cast<int>(index) - 1;
            return;
        }
        if (hit) {
            // Only the part along the normal turns round: (5, -3, 0) on a level floor becomes (5,
            // 3, 0).
            speed = glm::reflect(speed, hit->normal);
            _result.FirstCollisionPoint = position = hit->point;
        }
        points[index] = position;
        position += speed * step;
    }
}

void PhysicCalculation::UpdateTrajectory(Ref<Object> source, Vec3 origin, Vec3 speed,
                                         Vec3 angularVelocity) {
    const Ref<Object> clone = engine::Instantiate(source, origin, engine::kNoRotation);
    const Rehearsal rehearsal(clone);
    if (const auto body = clone->GetComponent<engine::RigidBody>()) {
        body->SetVelocity(speed);
        body->SetAngularVelocity(angularVelocity);
    }
    for (std::size_t index = 0; index < _result.Points.size(); ++index) {
        Physics::Step(Config->TrajectorySimulationToleraste());
        // The copy may be destroyed during a step. If that happens in the first one, the index is
        // -1 and no point is valid.
        if (!clone) {
            _result.SecondCollisionPointIndex = static_cast<int>(index) - 1;
            return;
        }
        // Read after the step, so points[0] is already one step past the origin, unlike in
        // MathCalculation.
        _result.Points[index] = clone->GetTransform().Position();
    }
}

}  // namespace kit
