#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "shell/loop/GameLogic.h"

namespace shell {

/// Turns the pointer into a value, while a level is being played.
template <class T>
class InputProviderBase : public engine::Component {
public:
    static bool IsActive() { return GameLogic::IsPlaying(); }

    T Value{};
    bool IsPointerDown = false;

protected:
    virtual void OnPonterDown() = 0;
    virtual void UpdateValue() = 0;

    virtual void ClearInput() {
        Value = {};
        IsPointerDown = false;
    }

    /// A frame of a provider whose value follows the pointer from its press to its release.
    void FollowDrag() {
        if (!IsActive()) {
            return;
        }
        if (engine::Input::IsMousePressed()) {
            OnPonterDown();
        } else if (engine::Input::IsMouseReleased()) {
            ClearInput();
        }
        if (IsPointerDown) {
            UpdateValue();
        }
    }
};

}  // namespace shell
