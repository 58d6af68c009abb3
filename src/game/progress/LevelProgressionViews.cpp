/*
 * Shows level progress as a line of text or as a strip of markers. The panel rebuilds its strip at
 * each refresh: it removes the old markers, makes one for each place, numbers it, and then marks
 * it by comparing its number with that of the current level. The markers' look comes from the
 * callbacks wired to the three states.
 */
#include "game/progress/LevelProgressionViews.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "shell/levels/LevelManager.h"

namespace game {

void LevelNumberView::Describe(engine::Type<LevelNumberView>& type) {
    type.Extends<LevelProgressionView>();
    type.Field("_textComponent", &LevelNumberView::_textComponent);
    type.Field("_format", &LevelNumberView::_format);
}

void LevelNumberView::Refresh(LevelProgressData data) {
    // The format is a field that can be set from data, so it is known only at run time and
    // fmt::runtime turns off the compile-time check. A malformed one throws here. With the
    // default, index 4 gives "Level: 5".
    _textComponent->SetText(fmt::format(fmt::runtime(_format), data.Number()));
}

void LevelVisualInfo::Describe(engine::Type<LevelVisualInfo>& type) {
    type.Field("_textComponents", &LevelVisualInfo::_textComponents);
    type.Field("_onUnpassed", &LevelVisualInfo::_onUnpassed);
    type.Field("_onPassed", &LevelVisualInfo::_onPassed);
    type.Field("_onCurrent", &LevelVisualInfo::_onCurrent);
    type.Operation("Init", &LevelVisualInfo::Init);
    type.Operation("MarkAsPassed", &LevelVisualInfo::MarkAsPassed);
    type.Operation("MarkAsCurrent", &LevelVisualInfo::MarkAsCurrent);
    type.Operation("MarkAsUnpassed", &LevelVisualInfo::MarkAsUnpassed);
}

void LevelVisualInfo::Init(int number) {
    // Kept because the panel later compares it with the current level's number.
    _number = number;
    for (const engine::Ref<engine::Text>& text : _textComponents) {
        text->SetText(std::to_string(number));
    }
}

void LevelProgressionPanel::Describe(engine::Type<LevelProgressionPanel>& type) {
    type.Extends<LevelProgressionView>();
    type.Field("_content", &LevelProgressionPanel::_content);
    type.Field("_levelVisualTemplate", &LevelProgressionPanel::_levelVisualTemplate);
    type.Field("_specialVisualTemplate", &LevelProgressionPanel::_specialVisualTemplate);
    type.Field("_limit", &LevelProgressionPanel::_limit);
    type.Field("_loop", &LevelProgressionPanel::_loop);
}

void LevelProgressionPanel::Refresh(LevelProgressData data) {
    // This must come first, because the new markers are collected in the same vector that lists
    // the old ones.
    RemoveMarkers();
    _data = data;

    // Rounds down to the start of the block and adds 1, as numbers count from 1. With a limit of
    // 10, index 13 gives 13 - 3 + 1 = 11, so a looped strip runs from 11 to 20.
    const int start = data.CurrentLevelIndex - data.CurrentLevelIndex % _limit + 1;
    const int count = _loop ? _limit : data.LevelsCount;
    for (int place = 0; place < count; ++place) {
        const bool isSpecial = shell::LevelManager::IsSpecialLevelIndex(place);
        const engine::Ref<LevelVisualInfo> marker = engine::Instantiate(
            isSpecial ? _specialVisualTemplate : _levelVisualTemplate, _content);
        marker->Init(start + place);
        _visualInfos.push_back(marker);
    }
    for (const engine::Ref<LevelVisualInfo>& marker : _visualInfos) {
        Mark(*marker);
    }
}

void LevelProgressionPanel::OnLoaded() {
    // Refresh takes a remainder by _limit, and a limit of 0 would divide by zero there.
    if (_limit < 1) {
        throw std::invalid_argument("_limit must be at least 1");
    }
}

void LevelProgressionPanel::RemoveMarkers() {
    for (const engine::Ref<LevelVisualInfo>& marker : _visualInfos) {
        if (marker) {
            // At once, or this frame would lay the old and the new out side by side.
            engine::DestroyNow(marker->GetObject());
        }
    }
    _visualInfos.clear();
}

void LevelProgressionPanel::Mark(LevelVisualInfo& marker) const {
    // For index 13 the current number is 14: markers 11 to 13 are passed, 14 is current and 15 to
    // 20 are unpassed.
    if (marker.Number() < _data.Number()) {
        marker.MarkAsPassed();
    } else if (marker.Number() == _data.Number()) {
        marker.MarkAsCurrent();
    } else {
        marker.MarkAsUnpassed();
    }
}

}  // namespace game
