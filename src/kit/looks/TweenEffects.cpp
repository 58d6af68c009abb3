/*
 * Three components animate a transform's scale, rotation or height through engine tweens. The
 * tweens are killed by their transform when the component is destroyed or disabled, and the
 * endless ones need that to stop. The bobbing is a chain in which each finished leg starts the
 * opposite one.
 */
#include "kit/looks/TweenEffects.h"

#include <cmath>

#include "engine/core/Random.h"

namespace kit {

using engine::Tweens;

void PunchScaler::Describe(engine::Type<PunchScaler>& type) {
    type.Field("_target", &PunchScaler::_target);
    type.Field("_strength", &PunchScaler::_strength);
    type.Field("_animationDuration", &PunchScaler::_animationDuration);
    type.Operation("Scale", &PunchScaler::Scale);
}

void PunchScaler::Scale() {
    RecordScale();  // It may be called before it has started.
    _target->SetLocalScale(*_initialScale);
    Tweens::Kill(_target);
    // The two strengths fill x and y and the third part is zero, so z keeps its scale.
    Tweens::PunchScale(_target, engine::Vec3(_strength, 0.0f), _animationDuration, 0, 1.0f);
}

void PunchScaler::RecordScale() {
    // Only the first call records. A later one could come in mid-punch and would take the swollen
    // scale for the resting one.
    if (!_initialScale) {
        _initialScale = _target->LocalScale();
    }
}

void Rotatable::Describe(engine::Type<Rotatable>& type) {
    type.Field("_speed", &Rotatable::_speed);
    type.Field("_direction", &Rotatable::_direction);
}

void Rotatable::OnEnable() {
    // A loop lasts the inverse of the speed, 5 seconds at 0.2, so the speed must not be zero.
    // Linear easing keeps the turn even across the seam between loops.
    Tweens::LocalRotate(GetTransform(), _direction, 1.0f / _speed)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kForever);
}

void UpDownMovement::Describe(engine::Type<UpDownMovement>& type) {
    type.Field("_offset", &UpDownMovement::_offset);
    type.Field("_speed", &UpDownMovement::_speed);
    type.Field("_randomDelay", &UpDownMovement::_randomDelay);
    type.Field("_maxDelay", &UpDownMovement::_maxDelay);
    type.Field("_startDirection", &UpDownMovement::_startDirection);
    type.Field("_ease", &UpDownMovement::_ease);
}

void UpDownMovement::OnEnable() {
    // Read anew at each enabling, so the centre is wherever the object stands at that moment.
    _initialPositionY = GetTransform().LocalPosition().y;
    if (_randomDelay) {
        InvokeAtTime(engine::Random().Range(0.0f, _maxDelay), {this, &UpDownMovement::Begin});
    } else {
        Begin();
    }
}

void UpDownMovement::OnDisable() {
    // Both calls are needed: a delayed Begin may still be waiting, or a leg may be under way.
    StopAllRoutines();
    Tweens::Kill(GetTransform());
}

void UpDownMovement::Begin() {
    if (_startDirection == Direction::Down) {
        MoveDown();
    } else {
        MoveUp();
    }
}

void UpDownMovement::MoveUp() {
    MoveTo(_initialPositionY + _offset).OnComplete({this, &UpDownMovement::MoveDown});
}

void UpDownMovement::MoveDown() {
    MoveTo(_initialPositionY - _offset).OnComplete({this, &UpDownMovement::MoveUp});
}

engine::Tween UpDownMovement::MoveTo(float height) {
    // Timed by the distance still to go, so the pace stays the same: with an offset of 1 and a
    // speed of 1, the first leg takes 1 second and each later one 2. The speed must not be zero.
    const float seconds = std::abs(height - GetTransform().LocalPosition().y) / _speed;
    return Tweens::LocalMoveY(GetTransform(), height, seconds).SetEase(_ease);
}

}  // namespace kit
