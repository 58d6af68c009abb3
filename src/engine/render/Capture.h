#pragma once

#include "engine/render/Picture.h"

namespace engine {

/// Draws the game as it is now, and gives the pixels: `CaptureScreen().SavePng(file)`.
///
/// It uses the window's FrameRenderer. With no window it opens an offscreen context, which needs no
/// display and lasts until the engine shuts down; it throws when there is no OpenGL ES 3.0.
Picture CaptureScreen();

}  // namespace engine
