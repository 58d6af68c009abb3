#pragma once

#include "combat/paths/IPathProvider.h"
#include "engine/render/LineRenderer.h"
#include "foundation/serialization/InterfaceReference.h"

namespace combat {

/// Pairs a path with the line renderer on its object. It draws nothing.
class LineRendererPathVisualizer : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererPathVisualizer>& type) {
        type.Namespace("Wendle.CartLogic");
        type.Field("_pathProvider", &LineRendererPathVisualizer::_pathProvider);
    }

private:
    void OnCreate() override { _renderer = GetComponent<engine::LineRenderer>(); }

    foundation::InterfaceReference<IPathProvider> _pathProvider;
    engine::Ref<engine::LineRenderer> _renderer;
};

}  // namespace combat
