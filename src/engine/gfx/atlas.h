// Keeps rasterised pictures and glyphs on the graphics card, within a bounded amount of memory.
//
// Small bitmaps share a page, so that a whole screen draws in a few batches. A page is cut into square
// plots; when all are full, the plot drawn from longest ago is emptied. A bitmap too large for a plot gets a
// texture of its own. Nothing drawn in the current frame is ever dropped.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/texture_store.h"
#include "engine/math/vec2.h"

namespace ladle::engine {

// Names a bitmap: what it shows, and numbers (size, style) whose meaning is up to the caller.
struct TileKey {
  const void* source = nullptr;
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  std::uint32_t third = 0;

  bool operator==(const TileKey&) const = default;
};

struct TileKeyHash {
  std::size_t operator()(const TileKey& key) const noexcept;
};

// Where a bitmap lies on the card.
struct Tile {
  TextureId texture = TextureId::None;
  Vec2 uvTopLeft;
  Vec2 uvBottomRight;
  PixelSize size;
  Vec2 origin;          // The point of the bitmap that it is placed by, in pixels from its top left.
  bool opaque = false;  // Every pixel of it hides what lies beneath.
};

struct AtlasLimits {
  int pageSide = 4096;
  int plotSide = 512;
  std::size_t largePixels = 24'000'000;  // For all the bitmaps that have their own texture.
};

// These limits suit a full-HD phone. A smaller canvas rasterises everything smaller, so it gets as many
// screens of pictures in pages of less memory.
AtlasLimits AtlasLimitsFor(PixelSize canvas);

class Atlas {
 public:
  explicit Atlas(TextureStore& store, AtlasLimits limits = {});
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  void BeginFrame() { ++frame_; }

  // Null when absent. A tile stays valid until the next frame begins.
  const Tile* Find(const TileKey& key);
  // The bitmap must not be empty, nor have a side above `MaxSide()`.
  const Tile& Add(const TileKey& key, const Bitmap& bitmap, Vec2 origin = {});

  int MaxSide() const { return limits_.pageSide - 2; }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  struct Plot {
    TextureId texture;
    PixelSize textureSize;
    PixelRect area;
    std::uint64_t lastFrame = 0;
    std::vector<Shelf> shelves;
    std::vector<TileKey> keys;

    std::optional<PixelRect> Reserve(PixelSize size);
  };

  struct Place {
    Plot* plot;
    PixelRect area;
  };

  struct Entry {
    Tile tile;
    Plot* plot;
  };

  Place PlaceSmall(PixelSize size);
  Place PlaceLarge(PixelSize size);
  void AddPage();
  // The plot drawn from longest ago, or the end if all are in this frame.
  std::list<Plot>::iterator Stalest(std::list<Plot>& plots) const;
  void Empty(Plot& plot);

  TextureStore& store_;
  AtlasLimits limits_;
  std::uint64_t frame_ = 1;
  std::vector<TextureId> pages_;
  std::list<Plot> small_;
  std::list<Plot> large_;
  std::size_t largePixels_ = 0;
  std::unordered_map<TileKey, Entry, TileKeyHash> entries_;
};

}  // namespace ladle::engine
