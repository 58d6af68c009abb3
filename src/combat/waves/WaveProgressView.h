#pragma once

#include <string>

#include "combat/waves/Wave.h"
#include "engine/ui/Text.h"

namespace combat {

/// Shows a wave's name, or any other line, when it is told to.
class WaveProgressView : public engine::Component {
public:
    static void Describe(engine::Type<WaveProgressView>& type) {
        type.Namespace("Orvandel.Modules.Spawning.Runtime.Custom.Waves");
        type.Field("_infoText", &WaveProgressView::_infoText);
        type.Operation("Init", &WaveProgressView::Init);
        type.Operation("SetInfo", &WaveProgressView::SetInfo);
        type.Operation("SetProgress", &WaveProgressView::SetProgress);
        type.Operation("ShowInfo", &WaveProgressView::ShowInfo);
        type.Operation("HideInfo", &WaveProgressView::HideInfo);
        type.Operation("Enable", &WaveProgressView::Enable);
        type.Operation("Disable", &WaveProgressView::Disable);
    }

    void Init(const Wave& wave) { SetInfo(wave.Name); }
    void SetInfo(const std::string& info) { _infoText->SetText(info); }

    // It has nothing to show for these.
    void SetProgress(int /*count*/) {}
    void SetRemaining(int /*current*/, int /*max*/) {}
    void ShowInfo() {}
    void HideInfo() {}
    void Enable() {}
    void Disable() {}

private:
    engine::Ref<engine::Text> _infoText;
};

}  // namespace combat
