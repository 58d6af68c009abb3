/*
 * Reads the screen size at each call, so results follow a change of resolution, and needs no
 * instance.
 */
#pragma once

#include "engine/device/Screen.h"
#include "engine/scene/Component.h"
#include "shell/NewestInstance.h"

namespace shell {

/// Turns lengths on the reference screen into pixels of the real one.
class SysUtils : public engine::Component, public NewestInstance<SysUtils> {
public:
    static constexpr float targetWidth = 1080.0f;
    static constexpr float targetHeight = 1920.0f;

    // On a screen 540 wide, 108 becomes 54. Width and height scale separately, so using both
    // distorts shapes on other aspect ratios.
    static float GetFloatValueProportionatelyTargetScreenWidth(float value) {
        return value * static_cast<float>(engine::Screen::Width()) / targetWidth;
    }

    static float GetFloatValueProportionatelyTargetScreenHeight(float value) {
        return value * static_cast<float>(engine::Screen::Height()) / targetHeight;
    }

private:
    void OnCreate() override { BecomeInstance(); }
};

}  // namespace shell
