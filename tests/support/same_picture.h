// Two pictures the same to the pixel, or the first pixel where they differ.
#pragma once

#include <gtest/gtest.h>

#include "engine/gfx/bitmap.h"

namespace ladle::test {

inline void ExpectSamePicture(const engine::Bitmap& drawn, const engine::Bitmap& expected) {
  ASSERT_EQ(drawn.size, expected.size);
  for (std::size_t pixel = 0; pixel < expected.pixels.size(); ++pixel) {
    ASSERT_EQ(drawn.pixels[pixel], expected.pixels[pixel])
        << "at " << pixel % expected.size.width << ", " << pixel / expected.size.width;
  }
}

}  // namespace ladle::test
