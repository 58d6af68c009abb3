#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "foundation/singletons/SceneSingleton.h"

namespace game {

/// What an interface panel that reports presses as InputEvents does, while a level is played.
class PointerReporter : public engine::PointerListener {
public:
    bool IsPointerOver = false;
    bool IsPointerHeld = false;

protected:
    ~PointerReporter() = default;

    /// Once a frame. Also catches a release that the panel was not told of.
    void ReportHold();

private:
    virtual void ReportDown() = 0;
    virtual void ReportUp() = 0;

    void OnPointerDown(const engine::PointerEvent& event) final;
    void OnPointerUp(const engine::PointerEvent& event) final;
    void OnPointerEnter(const engine::PointerEvent& /*event*/) final { IsPointerOver = true; }
    void Release();
};

/// Reports presses and releases on its rectangle. Creating one switches multi-touch off for good.
class TouchPanel : public foundation::SceneSingleton<TouchPanel>, public PointerReporter {
private:
    void AwakeOverride() override;
    void OnFrame() override { ReportHold(); }
    void OnDisable() override { IsPointerOver = false; }
    void OnPointerExit(const engine::PointerEvent& /*event*/) override { IsPointerOver = false; }
    void ReportDown() override;
    void ReportUp() override;
};

/// Raises its action's name with "Press" at a press, and with "Tap" in place of PointerUp.
class PartTouchPanel : public engine::Component, public PointerReporter {
public:
    static void Describe(engine::Type<PartTouchPanel>& type);

private:
    void OnFrame() override { ReportHold(); }
    void OnDisable() override { IsPointerOver = false; }
    void ReportDown() override;
    void ReportUp() override;

    std::string _nameAction;
};

}  // namespace game
