#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "shell/views/CounterViewBase.h"

namespace shell {

/// Counts towards each new value, a step a frame.
class DigitalCounter : public CounterViewBase {
public:
    static void Describe(engine::Type<DigitalCounter>& type);

    /// The first step is taken within the call. Every call that comes while it is counting adds a
    /// step to each frame, so it keeps up with a shower of coins.
    void UpdateValue(int value) override;
    void UpdateValueInstantly(int value);

private:
    void OnReset() override { _target = GetComponentInChildren<engine::Text>(); }
    void OnLoaded() override;

    engine::Routine Count();
    void Show() const;

    engine::Ref<engine::Text> _target;
    /// A "0" for each digit that is always shown and a "#" for any other; a "," groups thousands.
    std::string _format = "000000";
    int _step = 1;
    bool _trimZeros = false;  ///< With it, 0 shows as no digit at all.
    int _currentValue = 0;
    int _targetValue = 0;
};

}  // namespace shell
