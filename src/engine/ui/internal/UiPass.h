#pragma once

namespace engine {

/// Has the canvases drawn: all on the screen in one draw call, all in the world in at most two.
void AddUiPass();

}  // namespace engine
