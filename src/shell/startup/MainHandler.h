#pragma once

#include "engine/scene/Component.h"
#include "shell/NewestInstance.h"

namespace shell {

/// Keeps its object through every scene load. A second one destroys its own object.
class MainHandler : public engine::Component, public NewestInstance<MainHandler> {
private:
    void OnCreate() override {
        if (Instance()) {
            engine::Destroy(GetObject());
        } else {
            BecomeInstance();
            GetObject().MakePersistent();
        }
    }
};

}  // namespace shell
