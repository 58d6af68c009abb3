/*
 * Holds, with shared ownership, the service that Vibration::GlobalService hands out, and registers
 * it as a data field, so another implementation can be set without touching Vibration's callers.
 */
#pragma once

#include <memory>

#include "engine/data/Type.h"
#include "foundation/config/ObjectConfig.h"
#include "shell/vibration/IVibrationService.h"

namespace shell {

class VibrationConfig : public foundation::ObjectConfig<VibrationConfig> {
public:
    static void Describe(engine::Type<VibrationConfig>& type) {
        type.Annotate(foundation::ConfigAttribute{"Vibration", -1});
        type.Field("Service", &VibrationConfig::Service);
    }

    std::shared_ptr<IVibrationService> Service;  ///< Must be set.
};

}  // namespace shell
