#pragma once

#include "engine/scene/Component.h"
#include "shell/FirstInstance.h"

namespace shell {

/// Keeps its object through every scene load. A second one destroys its own object.
class MainHandler : public engine::Component, public FirstInstance<MainHandler> {
private:
    void OnCreate() override {
        if (ClaimInstance()) {
            GetObject().MakePersistent();
        }
    }
};

}  // namespace shell
