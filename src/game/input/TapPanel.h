#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"
#include "shell/FirstInstance.h"

namespace game {

/// The fight's input: sorts each press by the half of the screen that it lands on.
///
/// A tap and its release are reported together in the frame of the press, so a tap casts at once.
/// A finger also works the mouse button, and is then read twice; the second reading is refused
/// because the cast has disallowed attacks by then.
class TapPanel : public engine::Component, public shell::FirstInstance<TapPanel> {
public:
    static void Describe(engine::Type<TapPanel>& type);

    /// `current`, or the nearer end of the arc from `min` to `max` when it lies outside. Degrees.
    static float ClampAngle(float current, float min, float max);

    void Activate() { _activate = true; }
    /// No press counts until Activate.
    void Deactivate() { _activate = false; }

    bool CanMove = false;  ///< Dragging may turn the player. Every release clears it.
    bool IsPointerHeld = false;

    engine::Event<> OnLeftTap;
    engine::Event<> OnRightTap;
    engine::Event<> OnLeftUp;
    engine::Event<> OnRightUp;
    engine::Event<engine::Vec3> OnTap;  ///< A barrel was tapped; with its position.

private:
    enum class Half { Left, Right, Neither };

    static constexpr int kNoFinger = -1;

    static Half HalfAt(engine::Vec2 position);
    /// The half, or Neither when the tap tutorial is asking for the other.
    static Half AllowedHalfAt(engine::Vec2 position);

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnGameStarted();
    void OnGameEnded() { _isStarted = false; }

    void ReadTouches();
    /// False when the touches after this one are to be passed over.
    bool ReadTouch(const engine::Touch& touch);
    /// False when it tapped a barrel.
    bool PressTouch(const engine::Touch& touch);
    void ReleaseTouch(int fingerId);
    void ForgetLiftedFingers();

    void ReadMouse();
    /// False when it tapped a barrel.
    bool PressMouse(engine::Vec2 position);
    void HoldMouse(engine::Vec2 position);

    void BeginPress();
    bool TryTapBarrel(engine::Vec2 position);
    void ReportTap(Half half, engine::Vec2 position) const;
    void NotifyTap(Half half) const;
    void NotifyUp(Half half) const;
    void Drag(engine::Vec2 step, engine::Vec2 stickOffset);
    void StopLooking();
    void EndPress();

    float cameraSensitivity = 0.0f;
    float _rotateSpeed = 10.0f;  ///< The share of the remaining turn made in a second.

    int leftFingerId = kNoFinger;
    int rightFingerId = kNoFinger;
    float _holdTime = 0.0f;     ///< Seconds.
    bool _canCharging = false;  ///< This press has yet to raise "StartCharging".
    bool _isStarted = false;
    bool _activate = true;
    engine::Vec2 lookInput;           ///< Degrees, from the last frame's drag.
    engine::Vec2 _joystickLookInput;  ///< The same; for the mouse, from all of the drag.
    engine::Vec2 lastPosition;
    engine::Vec2 tapPosition;
    foundation::EventDisposal _disposal;
};

}  // namespace game
