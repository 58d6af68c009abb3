#pragma once

#include <string>

#include "engine/data/Callbacks.h"
#include "engine/ui/Text.h"
#include "shell/views/ViewBase.h"

namespace shell {

/// Shows how much there is of how much is needed.
class RangeView : public ViewBase {
public:
    struct RangeViewEvents {
        static void Describe(engine::Type<RangeViewEvents>& type);

        engine::Callbacks<> onValueChanged;
        engine::Callbacks<> onLimitReached;  ///< At every value that is not below the limit.
    };

    static void Describe(engine::Type<RangeView>& type);

    void SetValues(int current, int limit);

protected:
    virtual void SetValuesInternal(int current, int limit) = 0;

private:
    RangeViewEvents _events;
};

/// "3/10"
class RangeTextView : public RangeView {
public:
    static void Describe(engine::Type<RangeTextView>& type);

private:
    void SetValuesInternal(int current, int limit) override;

    engine::Ref<engine::Text> _textComponent;
    std::string _separator = "/";
};

}  // namespace shell
