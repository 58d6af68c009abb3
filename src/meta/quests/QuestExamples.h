#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestData.h"

namespace meta {

// These show how quests are given and listed without the quests popup.

class AddQuest : public engine::Component {
public:
    static void Describe(engine::Type<AddQuest>& type);

    void Give();

    engine::Ref<Quest> SO;
};

/// Shows all there is to know of one running quest.
class QuestPanel : public engine::Component {
public:
    static void Describe(engine::Type<QuestPanel>& type);

    void UpdateView(std::shared_ptr<QuestData> data);
    void Collect();

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Slider> _progress;
    engine::Ref<engine::Text> _startValue;
    engine::Ref<engine::Text> _currentValue;
    engine::Ref<engine::Text> _endValue;
    engine::Ref<engine::Text> _remainingTime;
    engine::Ref<engine::Object> _collectButton;
    std::shared_ptr<QuestData> _data;
};

/// A panel for every running quest. It ticks the quests itself, so it is for use without the
/// updater.
class QuestsWindow : public engine::Component {
public:
    static void Describe(engine::Type<QuestsWindow>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdatePanels();
    engine::Routine TickForever() const;

    engine::Ref<QuestPanel> _panelTemplate;
    engine::Ref<engine::Transform> _parent;
    float _updateDelay = 0.9f;  ///< Seconds of game time.
    std::vector<engine::Ref<QuestPanel>> _panels;
};

}  // namespace meta
