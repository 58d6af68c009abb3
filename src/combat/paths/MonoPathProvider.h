#pragma once

#include <vector>

#include "combat/paths/IPathProvider.h"
#include "engine/scene/Transform.h"

namespace combat {

/// A path placed in the scene. PathProviderLocator lists it while it is enabled.
class MonoPathProvider : public engine::Component, public IPathProvider {
public:
    static void Describe(engine::Type<MonoPathProvider>& type);

    virtual bool IsValid() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class PathProviderLocator {
public:
    /// In the order they subscribed, each once.
    static const std::vector<engine::Ref<MonoPathProvider>>& Providers();

    static void Subscribe(engine::Ref<MonoPathProvider> provider);
    static void Unsubscribe(engine::Ref<MonoPathProvider> provider);
};

}  // namespace combat
