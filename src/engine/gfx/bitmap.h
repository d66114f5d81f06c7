// A picture in memory, and the few things done to one pixel by pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ladle::engine {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize size, std::uint32_t pixel = 0)
      : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, pixel) {}

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
  int Pitch() const { return size.width * static_cast<int>(sizeof(std::uint32_t)); }

  PixelSize size;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB with premultiplied alpha, top row first.
};

// One pixel larger on every side, repeating its edges, so that filtering never reaches a neighbour.
Bitmap WithRepeatedEdges(const Bitmap& bitmap);

void TurnGrey(Bitmap& bitmap);

// Throws when the file cannot be written.
void SavePng(Bitmap bitmap, const std::string& file);

}  // namespace ladle::engine
