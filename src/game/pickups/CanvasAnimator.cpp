/*
 * Moves a world object, frame by frame, to the point that lies under an interface element. MoveTo
 * packs the parameters, the source and the completion into a flight and starts it as a routine of
 * the source. Each step asks GetWorldPosition afresh, so the flight follows a moving camera or
 * element. On arrival the completion runs first and the flight is disposed of after it.
 */
#include "game/pickups/CanvasAnimator.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace game {

using engine::Vec3;

void MovementAnimationParameters::Describe(engine::Type<MovementAnimationParameters>& type) {
    type.Field("Speed", &MovementAnimationParameters::Speed);
    type.Field("Distance", &MovementAnimationParameters::Distance);
    type.Field("StopDistance", &MovementAnimationParameters::StopDistance);
}

void CanvasAnimator::Describe(engine::Type<CanvasAnimator>& type) {
    type.Extends<SceneSingleton>();
    type.Field("_target", &CanvasAnimator::_target);
    type.Field("_gameCamera", &CanvasAnimator::_gameCamera);
    type.Field("_uiCamera", &CanvasAnimator::_uiCamera);
    type.Field("_parameters", &CanvasAnimator::_parameters);
}

void CanvasAnimator::MoveTo(engine::Component& source, engine::Action onComplete) {
    source.StartRoutine(
        CanvasMovementAnimation::Run({_parameters, *this, source, std::move(onComplete)}));
}

Vec3 CanvasAnimator::GetWorldPosition() const {
    const Vec3 target = _target->Position();
    // With a UI camera the element's position is projected to the screen; without one it is taken
    // as a screen position already. The game camera's ray through that point then gives the place
    // at the set distance.
    const engine::Vec2 screen(_uiCamera ? _uiCamera->WorldToScreen(target) : target);
    return _gameCamera->ScreenRay(screen).PointAt(_parameters.Distance);
}

CanvasMovementAnimation::CanvasMovementAnimation(MovementAnimationParameters parameters,
                                                 CanvasAnimator& positionProvider,
                                                 engine::Component& source,
                                                 engine::Action onComplete)
    : _parameters(parameters),
      _positionProvider(positionProvider),
      _source(source),
      _onComplete(std::move(onComplete)) {}

// The flight is taken by value, so it lives in the coroutine's frame for as long as the routine
// does and needs no other owner.
engine::Routine CanvasMovementAnimation::Run(CanvasMovementAnimation flight) {
    while (flight.Step()) {
        co_await engine::NextFrame();
    }
    // Has to come before Dispose, which empties the handler and stops the source's routines, this
    // one among them.
    flight._onComplete();
    flight.Dispose();
}

void CanvasMovementAnimation::Dispose() {
    // The completion may have destroyed the source, as the sale of a coin can, so it is tested
    // before use.
    if (_source) {
        _source->StopAllRoutines();
    }
    _positionProvider = nullptr;
    _source = nullptr;
    _onComplete = nullptr;
}

bool CanvasMovementAnimation::Step() {
    engine::Transform& mover = _source->GetTransform();
    const Vec3 target = _positionProvider->GetWorldPosition();
    if (glm::distance(mover.Position(), target) < _parameters.StopDistance) {
        return false;
    }
    // Lerp stops at the target, which a long frame would otherwise overshoot.
    const float share = _parameters.Distance * _parameters.Speed * engine::Time::Delta();
    // With the default parameters the share is 10 × 0.5 = 5 per second. A frame of 0.02 s closes a
    // tenth of the gap, from 4 m to 3.6 m, and one of 0.2 s or longer closes it whole. Steps
    // shrink with the gap, so it is StopDistance that ends the flight.
    mover.SetPosition(engine::Lerp(mover.Position(), target, share));
    return true;
}

}  // namespace game
