#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace shell {

/// Shows a whole number.
class CounterViewBase : public engine::Component {
public:
    static void Describe(engine::Type<CounterViewBase>& type);

    virtual void UpdateValue(int value) = 0;
    /// The value between the prefix and the postfix.
    std::string PrepareValue(int value) const;

    std::string Prefix;
    std::string Postfix;
};

}  // namespace shell
