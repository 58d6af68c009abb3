#pragma once

#include "foundation/config/ObjectConfig.h"

namespace meta {

class AnalyticsConfig : public foundation::ObjectConfig<AnalyticsConfig> {
public:
    static void Describe(engine::Type<AnalyticsConfig>& type);

    /// Whether a tracked variable is saved after each change, not only by SaveAllDirty.
    bool IsAutoSave() const { return EnableVariableTracking && _isAutoSave; }

    bool EnableVariableTracking = true;

private:
    bool _isAutoSave = true;
};

}  // namespace meta
