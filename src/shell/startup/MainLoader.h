#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventDisposal.h"
#include "shell/NewestInstance.h"

namespace shell {

/// Makes sure that the terms are accepted, then loads the game scene and shows how far it is.
class MainLoader : public engine::Component, public NewestInstance<MainLoader> {
public:
    static void Describe(engine::Type<MainLoader>& type);

    /// Only the first call counts.
    void TryShowLicense();
    /// Does nothing while a load is under way.
    void StartLoadingGameScene();

    engine::Ref<engine::Image> fillBar;
    std::vector<engine::Ref<engine::Text>> percents;

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Routine LoadData(std::string sceneName);
    void ShowProgress(float progress);

    bool _locker = false;
    engine::RoutineHandle _loading;
    foundation::EventDisposal _disposal;
};

}  // namespace shell
