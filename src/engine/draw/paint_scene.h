// Turns the scene into a frame of triangles.
#pragma once

#include "engine/gfx/bitmap.h"

namespace ladle::engine {

class DrawList;
class Painter;

// Everything that can be seen, on a canvas of `size` pixels. The list is the painter's, until its next frame.
const DrawList& PaintScene(Painter& painter, PixelSize size);

}  // namespace ladle::engine
