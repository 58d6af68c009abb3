#pragma once

#include <string_view>

#include "shell/popups/Popup.h"

namespace meta {

class QuestsSection;

/// Shows the running quests. New ones are given only while it is open.
class QuestsPopup : public shell::Popup {
public:
    static constexpr std::string_view PREFS_KEY_DAILY = "Meta.QuestsRefushTime.Daily";
    static constexpr std::string_view PREFS_KEY_WEEKLY = "Meta.QuestsRefushTime.Weekly";

    static void Describe(engine::Type<QuestsPopup>& type);

private:
    void OnAwake() override;

    engine::Ref<QuestsSection> _dailySecton;
    engine::Ref<QuestsSection> _weeklySecton;
};

}  // namespace meta
