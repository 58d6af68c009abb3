#pragma once

namespace shell {

/// One way of making the device vibrate.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual void VibrateLight() = 0;
    virtual void VibrateMedium() = 0;
    virtual void VibrateHard() = 0;
    virtual void CancelAll() = 0;
};

}  // namespace shell
