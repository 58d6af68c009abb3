/*
 * Passes three game events on to the publisher, with the current level's index as the level id.
 * OnCreate subscribes the handlers and ties them to _disposal, which OnDestroy disposes of.
 */
#include "shell/services/LudvaneController.h"

#include <string>

#include "engine/device/Device.h"
#include "foundation/events/EventManager.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"

namespace shell {

using engine::Device;
using foundation::EventManager;

namespace {

std::string LevelId() {
    // Read when the event is raised, so a report names the right level only while LevelManager has
    // not moved on.
    return std::to_string(LevelManager::CurrentLevelIndex());
}

void ReportFinish(engine::LevelResult result) {
    // Asked anew for each report; one that comes while the service is not live is dropped, not
    // queued.
    if (Device::Publisher().IsLive()) {
        Device::Publisher().LevelFinished({.levelId = LevelId(), .result = result});
    }
}

}  // namespace

void LudvaneController::OnCreate() {
    EventManager::Add(GameStatesEM::StartGame, &Play).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnWin, &Win).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnFail, &Lose).AddTo(_disposal);
}

void LudvaneController::Play() {
    if (Device::Publisher().IsLive()) {
        Device::Publisher().LevelStarted({.levelId = LevelId(), .measureFrameRate = true});
    }
}

void LudvaneController::Win() {
    ReportFinish(engine::LevelResult::Win);
}

void LudvaneController::Lose() {
    ReportFinish(engine::LevelResult::Lose);
}

}  // namespace shell
