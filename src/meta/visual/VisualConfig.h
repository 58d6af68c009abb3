#pragma once

#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "meta/visual/VisualData.h"

namespace meta {

class VisualConfig : public foundation::ObjectConfig<VisualConfig> {
public:
    static void Describe(engine::Type<VisualConfig>& type);

    /// The selection is saved as a place in this list.
    std::vector<engine::Ref<VisualData>> AllVisualVatiantsInGame;
    /// The look while none is saved. It need not be in the list.
    engine::Ref<VisualData> SelectedFromStart;
};

}  // namespace meta
