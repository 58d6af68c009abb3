#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/RealTimeTimer.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPresentor.h"
#include "meta/quests/QuestsConfig.h"

namespace meta {

/// Shows the time until a pool's next refresh.
class QuestsSectionHeader : public engine::Component {
public:
    static void Describe(engine::Type<QuestsSectionHeader>& type);

    void SectionUpdate(const RealTimeTimer& timer);

private:
    engine::Ref<engine::Text> _time;
    std::string _sectionHeaderTextFormat = "{0}:{1}";  ///< Whole hours, and the minutes over.
};

/// Shows the running quests of one pool, and replaces them with a new draw whenever its timer is
/// out.
class QuestsSection : public engine::Component {
public:
    static void Describe(engine::Type<QuestsSection>& type);

    /// Updates now, and on every change of the quests until it is disabled.
    void Init(std::string_view timerKey, const QuestsTypeInfo& info);

private:
    void OnDisable() override;

    void Update();
    void Refresh();
    QuestList RunningOfPool() const;

    engine::Ref<QuestsSectionHeader> _header;
    /// Quests beyond these rows run, but are not shown.
    std::vector<engine::Ref<QuestPresentor>> _questPresentors;
    std::optional<RealTimeTimer> _timer;
    QuestsTypeInfo _info;
};

}  // namespace meta
