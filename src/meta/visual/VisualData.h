#pragma once

#include "engine/data/Asset.h"

namespace meta {

/// One look of the game scene. It holds nothing: the objects of a look refer to it.
class VisualData : public engine::Asset {
public:
    static void Describe(engine::Type<VisualData>& type) { type.Namespace("Main.Visual"); }
};

}  // namespace meta
