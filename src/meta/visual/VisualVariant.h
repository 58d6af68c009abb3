#pragma once

#include "engine/scene/Component.h"
#include "meta/visual/VisualData.h"

namespace meta {

/// Keeps its object switched on exactly while its look is selected. The object must start active.
class VisualVariant : public engine::Component {
public:
    static void Describe(engine::Type<VisualVariant>& type);

    engine::Ref<VisualData> Visual() const { return _visual; }
    bool IsUsed() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnChangeVisual(engine::Ref<VisualData> selected);

    engine::Ref<VisualData> _visual;
};

/// Lets a button step to the next look.
class VisualSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<VisualSwitcher>& type);

    void Switch();
};

}  // namespace meta
