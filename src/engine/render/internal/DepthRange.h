#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// Gives what is drawn next its share of the depth buffer. The camera's front layers have the near
/// end to themselves, which puts them before the world whatever their distance.
inline void UseDepthRange(bool inFront) {
    constexpr float kBoundary = 0.125f;
    glDepthRangef(inFront ? 0.0f : kBoundary, inFront ? kBoundary : 1.0f);
}

}  // namespace engine
