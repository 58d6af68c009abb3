#pragma once

#include "shell/NewestInstance.h"
#include "shell/popups/BaseScreen.h"

namespace shell {

/// The loader scene's screen. It must come before MainLoader in the scene.
class LoaderScreen : public BaseScreen, public NewestInstance<LoaderScreen> {
public:
    static void Describe(engine::Type<LoaderScreen>& type) {
        type.Namespace("Core.UI");
        type.Extends<BaseScreen>();
    }

private:
    void OnCreate() override { BecomeInstance(); }
};

}  // namespace shell
