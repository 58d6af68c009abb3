/*
 * Lays out a flag and a list that pairs visual types with scene objects. A RagdollVisual owns its
 * containers by value, while the RagdollVisuals component has no fields and describes just its
 * namespace.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace combat {

// Designer data only: nothing here acts.

enum class RagdollVisualType { Visual1, Visual2 };
ENGINE_ENUM_NAMES(RagdollVisualType, Visual1, Visual2)

struct RagdollVisualContainer {
    static void Describe(engine::Type<RagdollVisualContainer>& type) {
        type.Namespace("Misc");
        type.Field("VisualType", &RagdollVisualContainer::VisualType);
        type.Field("VisualObject", &RagdollVisualContainer::VisualObject);
    }

    RagdollVisualType VisualType = RagdollVisualType::Visual1;
    engine::Ref<engine::Object> VisualObject;
};

struct RagdollVisual {
    static void Describe(engine::Type<RagdollVisual>& type) {
        type.Namespace("Misc");
        type.Field("needSetVisual", &RagdollVisual::needSetVisual);
        type.Field("visualContainers", &RagdollVisual::visualContainers);
    }

    bool needSetVisual = true;
    // Starts with one entry for each enumerator, its object still unset. A new RagdollVisualType
    // would need an entry here and a name in ENGINE_ENUM_NAMES.
    std::vector<RagdollVisualContainer> visualContainers{{RagdollVisualType::Visual1},
                                                         {RagdollVisualType::Visual2}};
};

class RagdollVisuals : public engine::Component {
public:
    static void Describe(engine::Type<RagdollVisuals>& type) { type.Namespace("Misc"); }
};

}  // namespace combat
