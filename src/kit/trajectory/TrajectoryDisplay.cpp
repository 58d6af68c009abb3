/*
 * Shows a predicted path as a row of balls, with a marker at the first hit. OnCreate makes the
 * balls, the marker and both calculations once, and later updates just move, scale, show or hide
 * them. ShowTrajectory picks a calculation, and PlaceBalls spreads the balls over its points.
 * UpdateTrajectoryBalls is a separate way to place them, by formula and without a calculation.
 */
#include "kit/trajectory/TrajectoryDisplay.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"

namespace kit {

using engine::Object;
using engine::Ref;
using engine::Vec3;

void TrajectoryDisplay::Describe(engine::Type<TrajectoryDisplay>& type) {
    type.Namespace("Misc.Trajectory");
    type.Extends<TrajectoryBase>();
    type.Field("_bulletTemplate", &TrajectoryDisplay::_bulletTemplate);
    type.Field("_target", &TrajectoryDisplay::_target);
    type.Field("_velocity", &TrajectoryDisplay::_velocity);
    type.Field("_angularVelocity", &TrajectoryDisplay::_angularVelocity);
    type.Field("UsePhysicMode", &TrajectoryDisplay::UsePhysicMode);
}

// The aim is ignored: the path starts at this object and uses the stored velocities.
void TrajectoryDisplay::UpdateTrajectory(Vec3 /*targetPos*/) {
    ShowTrajectory(_bulletTemplate, GetTransform().Position(), _velocity, _angularVelocity);
}

void TrajectoryDisplay::DisableTrajectory() {
    Hide();
    _target->SetActive(false);
}

void TrajectoryDisplay::ShowTrajectory(Ref<Object> source, Vec3 origin, Vec3 speed,
                                       Vec3 angularVelocity) {
    // Both calculations are empty until OnCreate, and Required refuses a call that comes before
    // it.
    TrajectoryCalculationBase* calculation = &engine::Required(_math);
    if (UsePhysicMode) {
        calculation = &engine::Required(_physicCalculation);
    }
    const auto& path = calculation->ShowTrajectory(source, origin, speed, angularVelocity);
    _origin = origin;

    PlaceBalls(path);
    // PhysicCalculation reports no first collision, so the marker stays hidden in physics mode.
    _rigballTargetInstance->SetActive(path.FirstCollisionPoint.has_value());
    if (path.FirstCollisionPoint) {
        _rigballTargetInstance->GetTransform().SetPosition(*path.FirstCollisionPoint);
    }
}

// Places ball n at the time n * step on a free flight, without looking for obstacles. For ball 10
// with a step of 0.02 the time is 0.2 seconds; under a gravity of -10 it has fallen 0.2 metres.
// Which balls are active, and their scale, is left as it was.
void TrajectoryDisplay::UpdateTrajectoryBalls(Vec3 origin, Vec3 direction) {
    const float step = TrajectoryConfig::Instance()->TrajectorySimulationToleraste();
    for (std::size_t index = 0; index < _instances.size(); ++index) {
        const float time = static_cast<float>(index) * step;
        const Vec3 fall = engine::Physics::Gravity() * time * time / 2.0f;
        _instances[index]->GetTransform().SetPosition(origin + direction * time + fall);
    }
}

void TrajectoryDisplay::OnCreate() {
    const Ref<TrajectoryConfig> config = TrajectoryConfig::Instance();
    // The number of balls is settled here; PlaceBalls works with those that exist.
    for (int count = 0; count < config->ObjectsCount(); ++count) {
        _instances.push_back(MakeMark(_bulletTemplate));
    }
    _rigballTargetInstance = MakeMark(config->RigballCollisionTemplate());
    _target->SetActive(false);
    // The constructors read the config to size their points, so it must be available by now.
    _physicCalculation.emplace();
    _math.emplace();
}

void TrajectoryDisplay::OnDestroy() {
    for (const Ref<Object>& ball : _instances) {
        engine::Destroy(ball);
    }
    engine::Destroy(_rigballTargetInstance);
}

void TrajectoryDisplay::OnDrawGizmos() {
    engine::Gizmos::SetColor(engine::kGreen);
    engine::Gizmos::DrawRay(_origin, _velocity);
}

Ref<Object> TrajectoryDisplay::MakeMark(Ref<Object> source) {
    const Ref<Object> mark = engine::Instantiate(source, GetTransform());
    // A ball is a copy of the thrown body. Left so, it would fall off the path and block the next.
    for (const auto& body : mark->GetComponentsInChildren<engine::RigidBody>()) {
        body->SetKinematic(true);
    }
    for (const auto& collider : mark->GetComponentsInChildren<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    // Marks start hidden, until a path is shown.
    mark->SetActive(false);
    return mark;
}

void TrajectoryDisplay::PlaceBalls(const TrajectoryCalculationBase::Result& path) {
    const Ref<TrajectoryConfig> config = TrajectoryConfig::Instance();
    // An empty path gives -1, as does a copy lost in its first step, and then all balls are
    // hidden.
    const int lastPoint =
        path.SecondCollisionPointIndex.value_or(static_cast<int>(path.Points.size()) - 1);
    int point = 0;
    for (const Ref<Object>& ball : _instances) {
        // Once past the end, `point` no longer advances, so the remaining balls are hidden too.
        // With 10 balls, 5 points apart, and a last point of 22, balls stand at 0, 5, 10, 15 and
        // 20, and the other five are hidden.
        ball->SetActive(point <= lastPoint);
        if (point <= lastPoint) {
            // Divides the index of the point, not of the ball, so it can pass 1. With 10 balls, 5
            // points apart, the third ball is at point 10 and reads the curve at 1.0, the fifth at
            // 2.0.
            const float distance =
                static_cast<float>(point) / static_cast<float>(_instances.size());
            ball->GetTransform().SetPosition(path.Points[static_cast<std::size_t>(point)]);
            ball->GetTransform().SetLocalScale(Vec3(config->SizeByDistance().Evaluate(distance)));
            point += config->EmitBallEachSimulationStep();
        }
    }
}

void TrajectoryDisplay::Hide() {
    for (const Ref<Object>& ball : _instances) {
        // The marks may already be gone, for instance after OnDestroy, so each is tested first.
        if (ball) {
            ball->SetActive(false);
        }
    }
    // Still null if OnCreate has not run.
    if (_rigballTargetInstance) {
        _rigballTargetInstance->SetActive(false);
    }
}

}  // namespace kit
