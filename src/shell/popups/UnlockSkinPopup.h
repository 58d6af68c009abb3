#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "shell/popups/Popup.h"
#include "shell/views/FloatView.h"

namespace meta {
class SkinData;
}

namespace shell {

/// Shows how near the player is to the next skin.
class UnlockSkinPopup : public Popup {
public:
    static void Describe(engine::Type<UnlockSkinPopup>& type);

    /// `progress` is 0..1.
    void Init(const meta::SkinData& data, float progress);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _background;  ///< Optional; shows the skin's placeholder.
    std::vector<engine::Ref<FloatView>> _progressViews;
};

}  // namespace shell
