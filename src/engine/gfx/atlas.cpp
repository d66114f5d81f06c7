/*
 * Packs padded bitmaps into textures and remembers by key where each lies. Small ones go onto
 * shelves within plots, large ones get a plot that is a whole texture, and both kinds are evicted
 * by the frame number stamped on the plot. Entries point to their plots, which sit in lists so
 * that their addresses hold. A plot's entries must therefore go before the plot does.
 */
#include "engine/gfx/atlas.h"

#include <algorithm>

namespace ladle::engine {
namespace {

constexpr int kShelfStep = 8;

std::size_t PixelCount(PixelSize size) { return static_cast<std::size_t>(size.width) * size.height; }

}  // namespace

AtlasLimits AtlasLimitsFor(PixelSize canvas) {
  constexpr int kFullHdSide = 1920;
  constexpr int kSmallestPage = 512;
  AtlasLimits limits;
  // A canvas of 960 by 540 halves once, to pages of 2048, plots of 256 and 6,000,000 large pixels;
  // the side is then 1920 and the loop ends. An empty canvas keeps the defaults.
  for (int side = std::max(canvas.width, canvas.height);
       side > 0 && 2 * side <= kFullHdSide && limits.pageSide > kSmallestPage; side *= 2) {
    limits.pageSide /= 2;
    limits.plotSide /= 2;
    limits.largePixels /= 4;
  }
  return limits;
}

std::size_t TileKeyHash::operator()(const TileKey& key) const noexcept {
  constexpr std::size_t kPrime = 1'000'003;
  return ((std::hash<const void*>{}(key.source) * kPrime + key.first) * kPrime + key.second) * kPrime +
         key.third;
}

std::optional<PixelRect> Atlas::Plot::Reserve(PixelSize size) {
  // Rounding lets similar heights share a shelf: 30 becomes 32, which fits shelves 32 to 48 high.
  const int height = std::min((size.height + kShelfStep - 1) / kShelfStep * kShelfStep, area.height);
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    const bool snug = candidate.height >= height && candidate.height <= height * 3 / 2;
    return snug && candidate.used + size.width <= area.width;
  });
  // A new shelf opens below the last one. Its width is not checked, so callers must not ask for
  // more than the plot's.
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > area.height) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, height, 0});
  }
  const PixelRect place{area.x + shelf->used, area.y + shelf->top, size.width, size.height};
  shelf->used += size.width;
  return place;
}

Atlas::Atlas(TextureStore& store, AtlasLimits limits) : store_(store), limits_(limits) {
  limits_.pageSide = std::min(limits.pageSide, store.MaxTextureSide());
}

Atlas::~Atlas() {
  for (const TextureId page : pages_) store_.DestroyTexture(page);
  for (const Plot& plot : large_) store_.DestroyTexture(plot.texture);
}

const Tile* Atlas::Find(const TileKey& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  // The stamp keeps the plot from being emptied during this frame.
  found->second.plot->lastFrame = frame_;
  return &found->second.tile;
}

const Tile& Atlas::Add(const TileKey& key, const Bitmap& bitmap, Vec2 origin) {
  const Bitmap padded = WithRepeatedEdges(bitmap);
  // The border counts: with plots of 512, a side of 510 still fits and 511 gets its own texture.
  const bool isLarge = std::max(padded.size.width, padded.size.height) > limits_.plotSide;
  const auto [plot, area] = isLarge ? PlaceLarge(padded.size) : PlaceSmall(padded.size);
  store_.WriteTexture(plot->texture, area.x, area.y, padded);
  plot->lastFrame = frame_;
  plot->keys.push_back(key);

  const auto uv = [size = plot->textureSize](int x, int y) {
    return Vec2{static_cast<float>(x) / size.width, static_cast<float>(y) / size.height};
  };
  const bool opaque =
      std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
  // The corners are moved in by one pixel, so the border is only reached by filtering.
  const Tile tile{plot->texture,
                  uv(area.x + 1, area.y + 1),
                  uv(area.x + area.width - 1, area.y + area.height - 1),
                  bitmap.size,
                  origin,
                  opaque};
  return (entries_[key] = {tile, plot}).tile;
}

Atlas::Place Atlas::PlaceSmall(PixelSize size) {
  for (Plot& plot : small_) {
    if (const auto area = plot.Reserve(size)) return {&plot, *area};
  }
  // An emptied plot or a new page has room for a small bitmap, so the retry finds a place.
  if (const auto stalest = Stalest(small_); stalest != small_.end()) {
    Empty(*stalest);
  } else {
    AddPage();
  }
  return PlaceSmall(size);
}

Atlas::Place Atlas::PlaceLarge(PixelSize size) {
  // The newcomer is counted first: with 20 million held and a limit of 24, adding 6 evicts until
  // the sum fits. If all the rest were used this frame, the limit is exceeded instead.
  largePixels_ += PixelCount(size);
  while (largePixels_ > limits_.largePixels) {
    const auto stalest = Stalest(large_);
    if (stalest == large_.end()) break;
    Empty(*stalest);
    store_.DestroyTexture(stalest->texture);
    largePixels_ -= PixelCount(stalest->textureSize);
    large_.erase(stalest);
  }
  const PixelRect whole{0, 0, size.width, size.height};
  large_.push_back({store_.CreateTexture(size), size, whole});
  return {&large_.back(), whole};
}

void Atlas::AddPage() {
  const int side = limits_.plotSide;
  const PixelSize size{limits_.pageSide, limits_.pageSide};
  pages_.push_back(store_.CreateTexture(size));
  // Only whole plots are cut: a page of 4096 gives 8 by 8 of 512.
  for (int y = 0; y + side <= size.height; y += side) {
    for (int x = 0; x + side <= size.width; x += side)
      small_.push_back({pages_.back(), size, {x, y, side, side}});
  }
}

std::list<Atlas::Plot>::iterator Atlas::Stalest(std::list<Plot>& plots) const {
  const auto stalest = std::ranges::min_element(plots, {}, &Plot::lastFrame);
  // Plots used in this frame are spared, as their tiles may already be in the frame's drawing.
  return stalest != plots.end() && stalest->lastFrame < frame_ ? stalest : plots.end();
}

void Atlas::Empty(Plot& plot) {
  for (const TileKey& key : plot.keys) entries_.erase(key);
  plot.keys.clear();
  plot.shelves.clear();
}

}  // namespace ladle::engine
