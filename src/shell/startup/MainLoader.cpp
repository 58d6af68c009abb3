/*
 * Takes the loader scene from the licence check to the game scene. Loading can be started by the
 * licence check itself, by the popup closing or by the Accept event, and all three meet in
 * StartLoadingGameScene, which lets one load run at a time. LoadData then polls the load each
 * frame and feeds ShowProgress.
 */
#include "shell/startup/MainLoader.h"

#include <utility>

#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "foundation/events/EventManager.h"
#include "shell/startup/AppSetup.h"
#include "shell/startup/License.h"
#include "shell/startup/LoaderScreen.h"

namespace shell {

void MainLoader::Describe(engine::Type<MainLoader>& type) {
    type.Namespace("Orvandel.Core.Scripts.UI");
    type.Field("fillBar", &MainLoader::fillBar);
    type.Field("percents", &MainLoader::percents);
    type.Operation("TryShowLicense", &MainLoader::TryShowLicense);
    type.Operation("StartLoadingGameScene", &MainLoader::StartLoadingGameScene);
}

void MainLoader::TryShowLicense() {
    // Sets the flag and tests its old value in one step, so a second call returns before it can
    // open another popup.
    if (std::exchange(_locker, true)) {
        return;
    }
    if (IsLicenseAccepted()) {
        StartLoadingGameScene();
    } else {
        LoaderScreen::Instance()->OpenPopup<LicensePopup>(
            "LicensePopup",
            {.onClose = {this, &MainLoader::StartLoadingGameScene}, .skipBlackButton = true});
    }
}

void MainLoader::StartLoadingGameScene() {
    if (!_loading.IsRunning()) {
        _loading = StartRoutine(LoadData(LoadingConfig::Instance()->GameSceneName));
    }
}

void MainLoader::OnCreate() {
    BecomeInstance();
    TryShowLicense();
    // The subscription is tied to _disposal, which OnDestroy empties so that the event no longer
    // calls into a destroyed loader.
    foundation::EventManager::Add(LicenseEvents::Accept, {this, &MainLoader::StartLoadingGameScene})
        .AddTo(_disposal);
}

void MainLoader::OnDestroy() {
    _disposal.Dispose();
}

// The name is taken by value because the routine outlives the call that starts it.
engine::Routine MainLoader::LoadData(std::string sceneName) {
    const std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadInBackground(sceneName);
    while (!load->isDone) {
        ShowProgress(load->progress);
        co_await engine::NextFrame();
    }
}

void MainLoader::ShowProgress(float progress) {
    fillBar->SetFillAmount(progress);
    // A progress of 0.5 fills half the bar and reads "50%".
    const std::string percentage = fmt::format("{:.0f}%", progress * 100.0f);
    for (const engine::Ref<engine::Text>& text : percents) {
        text->SetText(percentage);
    }
}

}  // namespace shell
