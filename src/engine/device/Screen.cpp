/*
 * Holds the one surface size in a global and clamps each side to at least 1, so Aspect cannot
 * divide by zero.
 */
#include "engine/device/Screen.h"

#include "engine/core/Global.h"

namespace engine {

namespace {

struct Surface {
    Vec2Int size = Screen::kDefaultSize;
};

Global<Surface> surface;

}  // namespace

Vec2Int Screen::Size() {
    return surface->size;
}

void Screen::SetSize(Vec2Int size) {
    surface->size = glm::max(size, Vec2Int(1));
}

}  // namespace engine
