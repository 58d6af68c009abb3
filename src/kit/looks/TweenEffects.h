#pragma once

#include <optional>

#include "engine/time/Tween.h"
#include "foundation/timing/ExtendedComponent.h"

namespace kit {

/// Gives a transform a brief swell.
class PunchScaler : public engine::Component {
public:
    static void Describe(engine::Type<PunchScaler>& type);

    /// Always from the scale that the target had at the start, so punches do not add up.
    void Scale();

private:
    void OnStart() override { RecordScale(); }
    void OnDestroy() override { engine::Tweens::Kill(_target); }
    void RecordScale();

    engine::Ref<engine::Transform> _target;
    engine::Vec2 _strength{0.5f, 0.5f};
    float _animationDuration = 0.2f;
    std::optional<engine::Vec3> _initialScale;
};

/// Spins while enabled.
class Rotatable : public engine::Component {
public:
    static void Describe(engine::Type<Rotatable>& type);

private:
    void OnEnable() override;
    void OnDisable() override { engine::Tweens::Kill(GetTransform()); }

    float _speed = 0.2f;                          ///< Loops a second.
    engine::Vec3 _direction{0.0f, 360.0f, 0.0f};  ///< The local Euler angles at a loop's end.
};

/// While enabled, bobs about the local height that it had when it was enabled.
class UpDownMovement : public foundation::CoreExtendedComponent {
public:
    enum class Direction { Up, Down };

    static void Describe(engine::Type<UpDownMovement>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void MoveUp();
    void MoveDown();
    engine::Tween MoveTo(float height);

    float _offset = 1.0f;  ///< Metres each way.
    float _speed = 1.0f;   ///< In m/s.
    bool _randomDelay = true;
    float _maxDelay = 3.0f;  ///< Seconds of game time.
    Direction _startDirection = Direction::Up;
    engine::Ease _ease = engine::Ease::Linear;
    float _initialPositionY = 0.0f;
};

ENGINE_ENUM_NAMES(UpDownMovement::Direction, Up, Down)

}  // namespace kit
