#include "engine/gfx/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ladle::engine {
namespace {

// Whole pixels, from the left or top edge of the first to the right or bottom edge of the last.
struct PixelSpan {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
};

PixelSpan Within(PixelSpan span, const PixelRect& clip) {
  return {std::max(span.x0, clip.x), std::max(span.y0, clip.y), std::min(span.x1, clip.x + clip.width),
          std::min(span.y1, clip.y + clip.height)};
}

// Every pixel whose centre the triangles could cover.
PixelSpan Touched(std::span<const DrawList::Vertex> vertices) {
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (const DrawList::Vertex& vertex : vertices) {
    left = std::min(left, vertex.position.x);
    right = std::max(right, vertex.position.x);
    top = std::min(top, vertex.position.y);
    bottom = std::max(bottom, vertex.position.y);
  }
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
          static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
}

// The pixels whose centres lie inside the rectangle that two triangles make together, if they make one and
// nothing of it lets what lies beneath show; else none.
PixelSpan Hides(std::span<const DrawList::Vertex> pair) {
  for (const DrawList::Vertex& vertex : pair) {
    if (vertex.color[3] != 0xFF) return {};
  }
  const auto [left, right] =
      std::ranges::minmax(pair, {}, [](const auto& vertex) { return vertex.position.x; });
  const auto [top, bottom] =
      std::ranges::minmax(pair, {}, [](const auto& vertex) { return vertex.position.y; });
  const Vec2 low{left.position.x, top.position.y}, high{right.position.x, bottom.position.y};
  const auto isCorner = [&](Vec2 point) {
    return (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
  };
  // Each triangle is half of the rectangle, and they meet along a diagonal: two corners shared, which lie
  // opposite each other.
  int shared = 0;
  Vec2 sharedCorners[2];
  for (int i = 0; i < 3; ++i) {
    if (!isCorner(pair[i].position)) return {};
    for (int j = 3; j < 6; ++j) {
      if (!isCorner(pair[j].position)) return {};
      if (pair[i].position == pair[j].position && shared < 2) sharedCorners[shared++] = pair[i].position;
    }
  }
  if (shared != 2 || sharedCorners[0].x == sharedCorners[1].x || sharedCorners[0].y == sharedCorners[1].y)
    return {};
  // A centre that lies on an edge, or nearly, is left to the card's own rules.
  constexpr float kNearly = 1e-3f;
  const auto from = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f + kNearly)); };
  const auto to = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f - kNearly)); };
  return {from(low.x), from(low.y), to(high.x), to(high.y)};
}

// Which pixels of the canvas are hidden already by what lies in front, a bit each, in memory that it is lent.
class Cover {
 public:
  Cover(PixelSize size, std::vector<std::uint64_t>& hidden)
      : size_(size), words_((size.width + kBits - 1) / kBits), hidden_(hidden) {
    hidden_.assign(static_cast<std::size_t>(words_) * size.height, 0);
  }

  bool IsHidden(PixelSpan span) const {
    span = Within(span, {0, 0, size_.width, size_.height});
    if (span.IsEmpty()) return true;
    const Mask mask(span);
    for (int y = span.y0; y < span.y1; ++y) {
      const std::uint64_t* row = Row(y);
      if ((row[mask.first] & mask.firstBits) != mask.firstBits) return false;
      for (int word = mask.first + 1; word < mask.last; ++word) {
        if (row[word] != ~std::uint64_t{0}) return false;
      }
      if (mask.last > mask.first && (row[mask.last] & mask.lastBits) != mask.lastBits) return false;
    }
    return true;
  }

  void Hide(PixelSpan span) {
    span = Within(span, {0, 0, size_.width, size_.height});
    if (span.IsEmpty()) return;
    const Mask mask(span);
    for (int y = span.y0; y < span.y1; ++y) {
      std::uint64_t* row = Row(y);
      row[mask.first] |= mask.firstBits;
      for (int word = mask.first + 1; word < mask.last; ++word) row[word] = ~std::uint64_t{0};
      if (mask.last > mask.first) row[mask.last] |= mask.lastBits;
    }
  }

 private:
  static constexpr int kBits = 64;

  // The bits of a row that a span's columns take: the words from `first` to `last`, those two in part.
  struct Mask {
    explicit Mask(PixelSpan span)
        : first(span.x0 / kBits),
          last((span.x1 - 1) / kBits),
          firstBits(~std::uint64_t{0} << span.x0 % kBits),
          lastBits(~std::uint64_t{0} >> (kBits - 1 - (span.x1 - 1) % kBits)) {
      if (first == last) firstBits &= lastBits;
    }

    int first, last;
    std::uint64_t firstBits, lastBits;
  };

  std::uint64_t* Row(int y) const { return hidden_.data() + static_cast<std::size_t>(y) * words_; }

  PixelSize size_;
  int words_;
  std::vector<std::uint64_t>& hidden_;
};

// Smaller triangles cost less to fill than to look for beneath the others.
constexpr int kPixelsWorthLookingFor = 16 * 16;

}  // namespace

void DrawList::DropHidden(PixelSize size) {
  kept_.assign(opaque_.size(), true);
  Cover cover(size, hidden_);
  // From the front to the back, a triangle or a pair of triangles at a time.
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    const std::size_t first = batch->firstVertex / 3;
    for (std::size_t end = first + batch->vertexCount / 3; end > first;) {
      const bool isPair = end - first >= 2 && opaque_[end - 1] && opaque_[end - 2];
      const std::size_t start = isPair ? end - 2 : end - 1;
      const std::span<const Vertex> corners(vertices_.data() + 3 * start, 3 * (end - start));
      const PixelSpan touched = Within(Touched(corners), batch->clip);
      const bool isWorthIt = (touched.x1 - touched.x0) * (touched.y1 - touched.y0) >= kPixelsWorthLookingFor;
      if (touched.IsEmpty() || (isWorthIt && cover.IsHidden(touched))) {
        std::fill(kept_.begin() + static_cast<std::ptrdiff_t>(start),
                  kept_.begin() + static_cast<std::ptrdiff_t>(end), false);
      } else if (const PixelSpan hides = isPair ? Within(Hides(corners), batch->clip) : PixelSpan{};
                 !hides.IsEmpty()) {
        cover.Hide(hides);
      }
      end = start;
    }
  }

  // What is kept moves towards the front of the lists, so they are compacted where they are.
  std::size_t triangles = 0, batches = 0;
  for (const Batch batch : batches_) {
    for (int triangle = batch.firstVertex / 3; triangle < (batch.firstVertex + batch.vertexCount) / 3;
         ++triangle) {
      if (!kept_[triangle]) continue;
      if (batches == 0 || batches_[batches - 1].texture != batch.texture ||
          batches_[batches - 1].clip != batch.clip)
        batches_[batches++] = {batch.texture, batch.clip, static_cast<int>(3 * triangles), 0};
      batches_[batches - 1].vertexCount += 3;
      std::copy_n(vertices_.begin() + 3 * triangle, 3,
                  vertices_.begin() + static_cast<std::ptrdiff_t>(3 * triangles));
      opaque_[triangles++] = opaque_[triangle];
    }
  }
  vertices_.resize(3 * triangles);
  batches_.resize(batches);
  opaque_.resize(triangles);
}

}  // namespace ladle::engine
