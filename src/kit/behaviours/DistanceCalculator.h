#pragma once

#include "engine/scene/Transform.h"

namespace kit {

/// Measures how much of a climb a transform has made, from the height that it has now.
class DistanceCalculator {
public:
    DistanceCalculator(engine::Ref<engine::Transform> target, float fullDistance)
        : _target(target), _fullDistance(fullDistance), _initialPoint(target->Position().y) {}

    /// The metres that are still missing; not clamped.
    float GetDistance() const { return _fullDistance - _target->Position().y + _initialPoint; }

    void Update() {
        _currentDistance = engine::Clamp(GetDistance(), 0.0f, _fullDistance);
        _progressValue = engine::InverseLerp(_fullDistance, 0.0f, _currentDistance);
    }

    // As of the last Update: the missing metres, within the climb, and the share made, 0..1.
    float CurrentDistance() const { return _currentDistance; }
    float ProgressValue() const { return _progressValue; }

private:
    engine::Ref<engine::Transform> _target;
    float _fullDistance;
    float _initialPoint;
    float _currentDistance = 0.0f;
    float _progressValue = 0.0f;
};

}  // namespace kit
