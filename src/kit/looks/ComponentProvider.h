#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kit {

/// A list of components. Its reset collects every T on and below its object.
template <class T>
class ComponentProvider : public engine::Component {
public:
    using List = std::vector<engine::Ref<T>>;

    virtual const List& Components() const = 0;
    virtual void SetComponents(List components) = 0;

private:
    void OnReset() override { SetComponents(GetComponentsInChildren<T>()); }
};

}  // namespace kit
