/*
 * Describes the configuration's two fields, under names that differ from those of the members.
 */
#include "meta/visual/VisualConfig.h"

namespace meta {

void VisualConfig::Describe(engine::Type<VisualConfig>& type) {
    type.Namespace("Main.Visual");
    type.Field("_allVisualVatiantsInGame", &VisualConfig::AllVisualVatiantsInGame);
    type.Field("_selectedFromStart", &VisualConfig::SelectedFromStart);
}

}  // namespace meta
