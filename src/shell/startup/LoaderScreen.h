#pragma once

#include "shell/NewestInstance.h"
#include "shell/popups/BaseScreen.h"

namespace shell {

/// The loader scene's screen. It must come before MainLoader in the scene.
class LoaderScreen : public BaseScreen, public NewestInstance<LoaderScreen> {
private:
    void OnCreate() override { BecomeInstance(); }
};

}  // namespace shell
