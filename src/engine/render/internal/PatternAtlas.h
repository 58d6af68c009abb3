#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Pattern.h"
#include "engine/render/Picture.h"

namespace engine {

/// Every Pattern in white on one picture, so that particles of all kinds share a draw call.
Picture PaintPatternAtlas();

/// Where a pattern lies on that picture, in fractions of it.
Rect PatternAtlasRect(Pattern pattern);

}  // namespace engine
