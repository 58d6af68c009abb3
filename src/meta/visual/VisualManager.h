#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "meta/visual/VisualData.h"

namespace meta {

/// Keeps which look of the scene is selected.
class VisualManager {
public:
    static constexpr std::string_view Key = "SELECTED_VISUAL_VARIANT";

    /// The configuration's starting look when no listed one is saved.
    static engine::Ref<VisualData> SelectedVisual();
    /// Saves it and raises OnChangeVisual, also when it was selected already. Throws for a look
    /// that the configuration does not list.
    static void SetSelectedVisual(engine::Ref<VisualData> visual);
    /// Selects the next listed look, the first after the last.
    static void NextVisual();

    static engine::Event<engine::Ref<VisualData>>& OnChangeVisual();
};

}  // namespace meta
