/*
 * Computes how far the player is through the main levels and hands the result to the views. On
 * OpenStartGame the logic stores it in a global, raises UpdateProgression with it and then sets
 * NeedUpdate. A presenter refreshes its views from the event, or from the stored value when it
 * finds the flag set in a late frame.
 */
#include "game/progress/LevelProgression.h"

#include <algorithm>

#include "foundation/events/EventManager.h"
#include "shell/levels/LevelManager.h"
#include "shell/levels/LevelsConfig.h"
#include "shell/loop/GameEvents.h"

namespace game {

using foundation::EventManager;
using shell::LevelManager;

void LevelProgressData::Describe(engine::Type<LevelProgressData>& type) {
    type.Field("CurrentLevelIndex", &LevelProgressData::CurrentLevelIndex);
    type.Field("LevelsCount", &LevelProgressData::LevelsCount);
}

void LevelProgressionLogic::OnCreate() {
    EventManager::Add(shell::PopupsEnum::OpenStartGame, {this, &LevelProgressionLogic::Announce})
        .AddTo(_disposal);
}

void LevelProgressionLogic::Announce() {
    // Tutorial levels do not count: index 7 after 3 tutorial levels gives 4, which Number() shows
    // as 5. Within the tutorial the difference is negative and is held at 0.
    const shell::LevelsConfig& levels = LevelManager::Config();
    *ProgressData = {std::max(LevelManager::CurrentLevelIndex() - levels.TutorialCount(), 0),
                     levels.MainCount()};
    EventManager::Invoke<LevelProgressData>(LevelProgressionEvents::UpdateProgression,
                                            *ProgressData);
    *NeedUpdate = true;
}

void LevelProgressionView::Describe(engine::Type<LevelProgressionView>& type) {
    type.Operation("Refresh", &LevelProgressionView::Refresh);
}

void LevelProgressionPresenter::Describe(engine::Type<LevelProgressionPresenter>& type) {
    type.Field("_views", &LevelProgressionPresenter::_views);
    type.Operation("RefreshViews", &LevelProgressionPresenter::RefreshViews);
}

// Visibility is settled for all the views before the first is filled, so on a main level a view
// has been switched on by the time its Refresh runs.
void LevelProgressionPresenter::RefreshViews(LevelProgressData data) {
    const bool isTutorial = LevelManager::IsTutorialLevelIndex(LevelManager::CurrentLevelIndex());
    for (const engine::Ref<LevelProgressionView>& view : _views) {
        view->GetObject().SetActive(!isTutorial);
    }
    for (const engine::Ref<LevelProgressionView>& view : _views) {
        view->Refresh(data);
    }
    *LevelProgressionLogic::NeedUpdate = false;
}

void LevelProgressionPresenter::OnCreate() {
    EventManager::Add<LevelProgressData>(LevelProgressionEvents::UpdateProgression,
                                         {this, &LevelProgressionPresenter::RefreshViews})
        .AddTo(_disposal);
}

void LevelProgressionPresenter::OnLateFrame() {
    // RefreshViews clears the flag, so the views are not refilled every frame.
    if (*LevelProgressionLogic::NeedUpdate) {
        RefreshViews(*LevelProgressionLogic::ProgressData);
    }
}

}  // namespace game
