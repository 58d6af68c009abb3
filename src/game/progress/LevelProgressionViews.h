#pragma once

#include <string>
#include <vector>

#include "engine/data/Callbacks.h"
#include "game/progress/LevelProgression.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Writes the number of the level being played.
class LevelNumberView : public LevelProgressionView {
public:
    static void Describe(engine::Type<LevelNumberView>& type);

    void Refresh(LevelProgressData data) override;

private:
    engine::Ref<engine::Text> _textComponent;
    std::string _format = "Level: {0}";
};

/// One level's marker on the strip. Its wiring gives it its look.
class LevelVisualInfo : public engine::Component {
public:
    static void Describe(engine::Type<LevelVisualInfo>& type);

    int Number() const { return _number; }
    void Init(int number);

    void MarkAsPassed() { _onPassed.Invoke(); }
    void MarkAsCurrent() { _onCurrent.Invoke(); }
    void MarkAsUnpassed() { _onUnpassed.Invoke(); }

private:
    std::vector<engine::Ref<engine::Text>> _textComponents;
    engine::Callbacks<> _onUnpassed;
    engine::Callbacks<> _onPassed;
    engine::Callbacks<> _onCurrent;
    int _number = 0;
};

/// The strip of markers, from the start of the block of levels that holds the current one.
///
/// Which markers are special goes by their place on the strip, so every block looks like the first.
class LevelProgressionPanel : public LevelProgressionView {
public:
    static void Describe(engine::Type<LevelProgressionPanel>& type);

    /// Makes all the markers anew.
    void Refresh(LevelProgressData data) override;

private:
    void OnLoaded() override;

    void RemoveMarkers();
    void Mark(LevelVisualInfo& marker) const;

    engine::Ref<engine::Transform> _content;
    engine::Ref<LevelVisualInfo> _levelVisualTemplate;
    engine::Ref<LevelVisualInfo> _specialVisualTemplate;
    int _limit = 10;    ///< Levels in a block.
    bool _loop = true;  ///< Shows one block; otherwise a marker for each main level.

    std::vector<engine::Ref<LevelVisualInfo>> _visualInfos;
    LevelProgressData _data;
};

}  // namespace game
