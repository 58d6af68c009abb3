/*
 * Scripts the guided level as a chain of one-way flags driven by pointer and gameplay events. The
 * first press hides the hold hint. Once "Tutorial_Ground_Hit" has marked the spell as created, a
 * later press hands over control, restores time and lifts the attack block. The first obstacle
 * contact slows time briefly and shows the release hint, which a release hides once control and
 * contact have both happened. A win completes the tutorial.
 */
#include "game/tutorial/SarvenholtTutorial.h"

#include <utility>

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/feel/TimeStopper.h"
#include "game/input/InputEvents.h"
#include "game/tutorial/Tutorial.h"

namespace game {
namespace {

using engine::Vec2;
using foundation::EventManager;

constexpr float kFreezeSeconds = 0.1f;

}  // namespace

void SarvenholtTutorial::Describe(engine::Type<SarvenholtTutorial>& type) {
    type.Field("_timeStopper", &SarvenholtTutorial::_timeStopper);
    // OnObstacleContact schedules "UnfreezeTime" by name, so keep that string and this
    // registration the same.
    type.Operation("FreezeTime", &SarvenholtTutorial::FreezeTime);
    type.Operation("UnfreezeTime", &SarvenholtTutorial::UnfreezeTime);
}

void SarvenholtTutorial::FreezeTime() {
    GetTimeStopper().SlowDownTime();
}

void SarvenholtTutorial::UnfreezeTime() {
    GetTimeStopper().RecoverTime();
}

void SarvenholtTutorial::AwakeOverride() {
    using Self = SarvenholtTutorial;
    // The inherited Disposal releases these subscriptions in TutorialObserver::OnDestroy, so this
    // class needs no teardown of its own.
    EventManager::Add("Tutorial_Ground_Hit", {this, &Self::OnCharged}).AddTo(Disposal);
    EventManager::Add<Vec2>(InputEvents::PointerDown, {this, &Self::OnPointerDown}).AddTo(Disposal);
    EventManager::Add("Tutorial_Obstacle_Contact", {this, &Self::OnObstacleContact})
        .AddTo(Disposal);
    EventManager::Add<Vec2>(InputEvents::PointerUp, {this, &Self::OnPointerUp}).AddTo(Disposal);
    EventManager::Add(foundation::MainEnumEvent::Win, &Tutorial::Complete).AddTo(Disposal);
}

void SarvenholtTutorial::OnPointerDown(Vec2 /*position*/) {
    // The exchange returns the old flag, so the first press ends here even if the spell already
    // exists; taking control needs another press.
    if (!std::exchange(_firstHoldShowed, true)) {
        EventManager::Invoke("Tutorial_Hold_Hide");
    } else if (_spellCreated && !_spellUnderControl) {
        _spellUnderControl = true;
        UnfreezeTime();
        EventManager::Invoke("Tutorial_InfinityHand_Hide");
        PlayerAttackStateMachine::Instance()->AttackBlock = false;
    }
}

void SarvenholtTutorial::OnObstacleContact() {
    if (!std::exchange(_firstContactRegistered, true)) {
        FreezeTime();
        CallAfter(kFreezeSeconds, "UnfreezeTime");
        EventManager::Invoke("Tutorial_Release_Show");
    }
}

void SarvenholtTutorial::OnPointerUp(Vec2 /*position*/) {
    if (_spellUnderControl && _firstContactRegistered) {
        _firstReleaseShowed = true;
        EventManager::Invoke("Tutorial_Release_Hide");
    }
}

TimeStopper& SarvenholtTutorial::GetTimeStopper() const {
    // Looked up on every call, so a wired stopper wins and the instance is asked for only without
    // one.
    return *(_timeStopper ? _timeStopper : TimeStopper::Instance());
}

}  // namespace game
