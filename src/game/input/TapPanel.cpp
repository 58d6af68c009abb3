/*
 * Turns touches and the mouse into taps, look and hold events. While the game is started, OnFrame
 * reads the touches and then the mouse, and OnPhysicsStep turns the player by the look that they
 * left behind. Both devices go through BeginPress, Drag and EndPress, and so share the hold time,
 * the charging flag and the look. With _activate off, touches are not read at all, but a mouse
 * button that is down is still followed to its release.
 */
#include "game/input/TapPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackEvents.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/input/InputEvents.h"
#include "game/tutorial/TutorialController.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/GameLogic.h"
#include "shell/loop/Player.h"

namespace game {
namespace {

using engine::Input;
using engine::Time;
using engine::Vec2;
using foundation::EventManager;
using shell::GameLogic;

constexpr float kHoldSecondsToCharge = 0.2f;
constexpr std::size_t kMaxRayHits = 64;
// How far a drag can turn the player, in degrees.
constexpr float kMaxYaw = 30.0f;
constexpr float kMinPitch = -10.0f;
constexpr float kMaxPitch = 12.0f;

TutorialStates TutorialState() {
    // A level without a controller counts as None, so nothing is held back for teaching.
    const engine::Ref<TutorialController> tutorial = TutorialController::Instance();
    return tutorial ? tutorial->State() : TutorialStates::None;
}

bool IsTeaching() {
    return TutorialState() != TutorialStates::None;
}

void EndAreaSpellAndAim() {
    EventManager::Invoke("EndAOE");
    EventManager::Invoke("UpdateTarget");
}

}  // namespace

void TapPanel::Describe(engine::Type<TapPanel>& type) {
    type.Field("cameraSensitivity", &TapPanel::cameraSensitivity);
    type.Field("_rotateSpeed", &TapPanel::_rotateSpeed);
    type.Field("CanMove", &TapPanel::CanMove);
    type.Operation("Activate", &TapPanel::Activate);
    type.Operation("Deactivate", &TapPanel::Deactivate);
}

// Measures from the centre of the arc, which copes with angles that wrap. For -30 to 30, half is
// 30 and the centre 0: 50 is 20 too far and gives 30, 320 lies 40 below the centre and gives 330,
// the same as -30, and 350 is inside and comes back unchanged.
float TapPanel::ClampAngle(float current, float min, float max) {
    const float half = std::abs(std::fmod(min - max + 180.0f, 360.0f) - 180.0f) * 0.5f;
    const float toCenter = engine::DeltaAngle(current, min + half);
    const float excess = std::abs(toCenter) - half;
    return excess > 0.0f ? current + engine::Sign(toCenter) * excess : current;
}

TapPanel::Half TapPanel::HalfAt(Vec2 position) {
    // Rounded down to a whole pixel: at a width of 1081 the middle is 540, and a press at exactly
    // 540 belongs to no half.
    const int middlePixel = engine::Screen::Width() / 2;
    const auto middle = static_cast<float>(middlePixel);
    if (position.x == middle) {
        return Half::Neither;
    }
    return position.x < middle ? Half::Left : Half::Right;
}

TapPanel::Half TapPanel::AllowedHalfAt(Vec2 position) {
    const Half half = HalfAt(position);
    // The tutorial state that bars this half: in the state Right, a press on the left gives
    // Neither. For Neither the choice makes no difference, as both results are Neither.
    const TutorialStates other = half == Half::Left ? TutorialStates::Right : TutorialStates::Left;
    return TutorialState() == other ? Half::Neither : half;
}

void TapPanel::OnCreate() {
    // A panel that cannot claim the instance subscribes to nothing, so _isStarted stays false and
    // it reads no input.
    if (!ClaimInstance()) {
        return;
    }
    // No later than this: a tutorial level starts while other components are still starting.
    using enum shell::GameStatesEM;
    EventManager::Add("StartMove", {this, &TapPanel::Deactivate}).AddTo(_disposal);
    EventManager::Add("StopMove", {this, &TapPanel::Activate}).AddTo(_disposal);
    EventManager::Add(StartGame, {this, &TapPanel::OnGameStarted}).AddTo(_disposal);
    EventManager::Add(EndGame, {this, &TapPanel::OnGameEnded}).AddTo(_disposal);
    // The level before may have been left between "StartMove" and "StopMove".
    shell::LevelManager::LevelLoaded->Add({this, &TapPanel::Activate});
}

void TapPanel::OnFrame() {
    if (_isStarted) {
        // Touches go first, so that PressTouch can record the finger before its cast disallows
        // attacks.
        ReadTouches();
        ReadMouse();
    }
    // Comes after the readers: with the ids cleared earlier, ReleaseTouch would not recognise the
    // finger and its release would go unreported.
    ForgetLiftedFingers();
}

void TapPanel::OnPhysicsStep() {
    if (!PlayerAttackLogic::AttackCanMoved() || !CanMove) {
        return;
    }
    const shell::Player& player = *shell::Player::Instance();
    engine::Transform& body = player.GetTransform();
    const engine::Vec3 angles = body.EulerAngles();
    // With the mouse, a player with a joystick is turned by the whole drag since the press, any
    // other by the last frame's step.
    const Vec2 look = player.Joystick ? _joystickLookInput : lookInput;
    const float yaw = ClampAngle(angles.y + look.x, -kMaxYaw, kMaxYaw);
    // A quaternion's component, read as degrees, is always close to level.
    const float pitch = player.Joystick ? ClampAngle(angles.x - look.y, kMinPitch, kMaxPitch)
                                        : body.LocalRotation().x;
    // Covers part of the remaining turn: at a speed of 10 and a step of 0.02 seconds, a fifth of
    // it, so the turn slows down towards its target.
    body.SetRotation(engine::Lerp(body.LocalRotation(), engine::Euler(pitch, yaw, 0.0f),
                                  _rotateSpeed * Time::Delta()));
}

void TapPanel::OnDestroy() {
    _disposal.Dispose();
}

void TapPanel::OnGameStarted() {
    EventManager::Invoke("EndAOE");
    _isStarted = true;
}

void TapPanel::ReadTouches() {
    if (!_activate) {
        return;
    }
    for (const engine::Touch& touch : Input::Touches()) {
        if (!ReadTouch(touch)) {
            return;
        }
    }
}

bool TapPanel::ReadTouch(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) {
        return PressTouch(touch);
    }
    if (touch.phase == engine::TouchPhase::Stationary) {
        _holdTime += Time::Delta();
        // Without this the last drag's look would go on turning the player under a resting finger.
        // The hold time grows here, but StartCharging waits for a call to Drag.
        StopLooking();
        return true;
    }
    // Presses and resting fingers were dealt with above; while teaching, a moving or lifted finger
    // also ends the reading of this frame's touches.
    if (IsTeaching()) {
        return false;
    }
    if (touch.IsLifted()) {
        ReleaseTouch(touch.fingerId);
    } else {
        // No starting point is kept for a finger, so both looks come from this frame's step.
        Drag(touch.delta, touch.delta);
    }
    return true;
}

bool TapPanel::PressTouch(const engine::Touch& touch) {
    BeginPress();
    // BeginPress has already run, so a refused press still counts as held and starts the hold time
    // afresh.
    if (!PlayerAttackLogic::AttackAllowed()) {
        return true;
    }
    if (TryTapBarrel(touch.position)) {
        return false;
    }
    const Half half = AllowedHalfAt(touch.position);
    // The left half takes a new finger even with one on record, the right half only when its
    // record is free.
    if (half == Half::Left) {
        leftFingerId = touch.fingerId;
        ReportTap(half, touch.position);
    } else if (half == Half::Right && rightFingerId == kNoFinger) {
        rightFingerId = touch.fingerId;
        ReportTap(half, touch.position);
    }
    return true;
}

void TapPanel::ReleaseTouch(int fingerId) {
    if (fingerId == leftFingerId) {
        leftFingerId = kNoFinger;
        NotifyUp(Half::Left);
        engine::Log::Info("Stopped tracking left finger");
    } else if (fingerId == rightFingerId) {
        rightFingerId = kNoFinger;
        NotifyUp(Half::Right);
        engine::Log::Info("Stopped tracking right finger");
    }
    // Runs for untracked fingers too, such as one whose press was refused.
    EndPress();
}

// The readers miss the releases of a tutorial, a walk and the time between levels, and a right
// finger that stayed on record would shut its half for good.
void TapPanel::ForgetLiftedFingers() {
    for (const engine::Touch& touch : Input::Touches()) {
        for (int* tracked : {&leftFingerId, &rightFingerId}) {
            if (touch.IsLifted() && *tracked == touch.fingerId) {
                *tracked = kNoFinger;
            }
        }
    }
    const std::span<const engine::Touch> pointers = Input::Pointers();
    // all_of is true for an empty list, so without the first test a frame with no pointers would
    // clear the flag.
    if (!pointers.empty() && std::ranges::all_of(pointers, &engine::Touch::IsLifted)) {
        IsPointerHeld = false;
    }
}

void TapPanel::ReadMouse() {
    const Vec2 position = Input::MousePosition();
    if (Input::IsMousePressed() && _activate && !PressMouse(position)) {
        return;
    }
    if (IsTeaching()) {
        return;
    }
    if (Input::IsMouseHeld()) {
        HoldMouse(position);
    }
    if (Input::IsMouseReleased()) {
        StopLooking();
        // Goes by where the button comes up: a drag from left to right reports a release on the
        // right.
        NotifyUp(HalfAt(position));
        EndPress();
    }
}

bool TapPanel::PressMouse(Vec2 position) {
    BeginPress();
    // Both are set before a refusal can return, because HoldMouse also follows refused presses.
    lastPosition = position;
    tapPosition = position;
    if (!PlayerAttackLogic::AttackAllowed()) {
        return true;
    }
    if (TryTapBarrel(position)) {
        return false;
    }
    ReportTap(AllowedHalfAt(position), position);
    return true;
}

void TapPanel::HoldMouse(Vec2 position) {
    // After a press at x 100, positions of 110 and then 130 give the second call a step of 20 and
    // an offset of 30.
    Drag(position - lastPosition, position - tapPosition);
    lastPosition = position;
    if (!_activate) {
        // Repeats in each frame that the button stays down while presses are off, and skips
        // NotifyUp's test for a running game.
        OnLeftUp.Invoke();
        OnRightUp.Invoke();
        EndAreaSpellAndAim();
    }
}

void TapPanel::BeginPress() {
    _canCharging = true;
    _holdTime = 0.0f;
    IsPointerHeld = true;
}

bool TapPanel::TryTapBarrel(Vec2 position) {
    if (IsTeaching()) {
        return false;
    }
    std::array<engine::CastHit, kMaxRayHits> hits;
    const engine::Ray ray = engine::Camera::Main()->ScreenRay(position);
    // The cast gives the number of hits it wrote, which keeps the loop off the unused rest of the
    // array.
    for (const engine::CastHit& hit :
         std::span(hits).first(engine::Physics::CastRayAll(ray, hits))) {
        if (hit.transform->GetObject().HasTag("Barrel")) {
            const engine::Vec3 barrel = hit.transform->Position();
            if (GameLogic::IsPlaying()) {
                // NotifyTap knows two sides only, so the exact middle counts as right. No
                // PointerDown follows for a barrel.
                NotifyTap(HalfAt(position) == Half::Left ? Half::Left : Half::Right);
            }
            OnTap.Invoke(barrel);
            engine::Log::Info("Explode");
            return true;
        }
    }
    return false;
}

void TapPanel::ReportTap(Half half, Vec2 position) const {
    if (half != Half::Neither && GameLogic::IsPlaying()) {
        // The tap must go out before PointerDown: its cast disallows attacks, by which
        // HoldNotificationLogic tells this press from one that cast nothing.
        NotifyTap(half);
        EventManager::Invoke<Vec2>(InputEvents::PointerDown, position);
    }
}

void TapPanel::NotifyTap(Half half) const {
    (half == Half::Left ? OnLeftTap : OnRightTap).Invoke();
    NotifyUp(half);
}

// A press reports a release at once and its real end reports another, so listeners must cope with
// more releases than taps.
void TapPanel::NotifyUp(Half half) const {
    if (half != Half::Neither && GameLogic::IsPlaying()) {
        (half == Half::Left ? OnLeftUp : OnRightUp).Invoke();
    }
}

void TapPanel::Drag(Vec2 step, Vec2 stickOffset) {
    _holdTime += Time::Delta();
    lookInput = step * cameraSensitivity * Time::Delta();
    _joystickLookInput = stickOffset * cameraSensitivity * Time::Delta();
    if (GameLogic::IsPlaying()) {
        EventManager::Invoke(InputEvents::PointerHeld);
        EventManager::Invoke<Vec2>(InputEvents::PointerHeld, lookInput);
    }
    if (_holdTime >= kHoldSecondsToCharge && _canCharging) {
        _canCharging = false;
        EventManager::Invoke("StartCharging");
    }
}

void TapPanel::StopLooking() {
    lookInput = {};
    _joystickLookInput = {};
}

void TapPanel::EndPress() {
    _holdTime = 0.0f;
    _canCharging = false;
    // Has to be tested before CanMove is cleared below. Clearing it also stops the turn, as a
    // lifted touch leaves its last look in place.
    if (PlayerAttackLogic::AttackCanMoved() && CanMove) {
        EndAreaSpellAndAim();
    }
    IsPointerHeld = false;
    CanMove = false;
    EventManager::Invoke(PlayerAttackEvents::Recharged);
}

}  // namespace game
