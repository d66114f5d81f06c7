// The design canvas. Screen space is measured in its pixels, from its centre.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace ladle::engine {

inline constexpr Vec2 kScreenSize{1080, 1920};
inline constexpr Rect kScreenRect = Rect::Centered({}, kScreenSize);

// Half the height, in world units, that a camera shows unless told otherwise.
inline constexpr float kDefaultCameraSize = 10.5f;

// World art is drawn at this many design pixels to the unit, so it is 1:1 under a default camera.
inline constexpr float kPixelsPerUnit = kScreenSize.y / (2 * kDefaultCameraSize);

}  // namespace ladle::engine
