#pragma once

#include "shell/popups/Popup.h"

namespace shell {

/// Offers a special level.
class BonusLevelPopup : public Popup {
public:
    static void Describe(engine::Type<BonusLevelPopup>& type);

    /// `endAction` runs when the offer is declined.
    void Initialize(engine::Action endAction) { _endAction = std::move(endAction); }
    void NoThanks();
    /// Only logs the choice, and closes.
    void SetSpecialLevel();

private:
    engine::Action _endAction;
};

/// Has no behaviour beyond a popup's.
class ChestPopup : public Popup {
public:
    static void Describe(engine::Type<ChestPopup>& type);
};

}  // namespace shell
