/*
 * Registers the two switches of variable tracking by name, the private auto-save one included.
 */
#include "meta/tracking/AnalyticsConfig.h"

namespace meta {

void AnalyticsConfig::Describe(engine::Type<AnalyticsConfig>& type) {
    type.Namespace("Main.Meta.Analytics");
    type.Field("EnableVariableTracking", &AnalyticsConfig::EnableVariableTracking);
    type.Field("_isAutoSave", &AnalyticsConfig::_isAutoSave);
}

}  // namespace meta
