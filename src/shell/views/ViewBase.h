#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "shell/roots/RootProvider.h"

namespace shell {

/// Shows a value, and can be shown and hidden as a whole.
class ViewBase : public engine::Component {
public:
    static void Describe(engine::Type<ViewBase>& type);

    virtual void Enable();
    virtual void Disable();

    std::shared_ptr<RootProvider> Root;

protected:
    ViewBase() = default;
};

}  // namespace shell
