#include "engine/gfx/damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace ladle::engine {
namespace {

int Right(const PixelRect& rect) { return rect.x + rect.width; }
int Bottom(const PixelRect& rect) { return rect.y + rect.height; }
long Area(const PixelRect& rect) { return static_cast<long>(rect.width) * rect.height; }

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(Right(a), Right(b)) - x),
          std::max(0, std::min(Bottom(a), Bottom(b)) - y)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(Right(a), Right(b)) - x, std::max(Bottom(a), Bottom(b)) - y};
}

// Overlapping or edge to edge.
bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= Right(b) && b.x <= Right(a) && a.y <= Bottom(b) && b.y <= Bottom(a);
}

// Two rectangles drawn as one cost no more pixels than apart.
bool Joins(const PixelRect& a, const PixelRect& b) {
  return Touch(a, b) && Area(Union(a, b)) <= Area(a) + Area(b);
}

template <class Triangle>
std::uint64_t Hash(const Triangle& triangle) {
  std::array<std::uint32_t, sizeof(Triangle) / sizeof(std::uint32_t)> words;
  std::memcpy(words.data(), &triangle, sizeof(Triangle));
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const std::uint32_t word : words) hash = (hash ^ word) * 0x100000001B3;
  return hash ^ hash >> 29;
}

// Byte for byte, as drawn: a triangle has no padding (checked where it is read), and a corner whose number
// changes only its sign, 0 to -0, is redrawn, which shows the same.
template <class Triangle>
bool Same(const Triangle& a, const Triangle& b) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  return std::memcmp(&a, &b, sizeof(Triangle)) == 0;
}

}  // namespace

void DamageTracker::Frame::Read(const DrawList& list, PixelSize size) {
  static_assert(sizeof(Triangle) == sizeof(TextureId) + sizeof(PixelRect) + 3 * (2 * sizeof(Vec2) + 4),
                "triangles are compared byte by byte, so they have no padding");
  triangles.clear();
  const std::vector<DrawList::Vertex>& vertices = list.Vertices();
  for (const DrawList::Batch& batch : list.Batches()) {
    for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 3)
      triangles.push_back(
          {batch.texture, batch.clip, {vertices[first], vertices[first + 1], vertices[first + 2]}});
  }
  hashes.resize(triangles.size());
  bounds.resize(triangles.size());
  partner.assign(triangles.size(), -1);
  const PixelRect canvas{0, 0, size.width, size.height};
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const Triangle& triangle = triangles[i];
    hashes[i] = Hash(triangle);
    const auto [left, right] = std::minmax(
        {triangle.corners[0].position.x, triangle.corners[1].position.x, triangle.corners[2].position.x});
    const auto [top, bottom] = std::minmax(
        {triangle.corners[0].position.y, triangle.corners[1].position.y, triangle.corners[2].position.y});
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    const PixelRect touched{x, y, static_cast<int>(std::ceil(right)) - x,
                            static_cast<int>(std::ceil(bottom)) - y};
    bounds[i] = Intersection(Intersection(touched, triangle.clip), canvas);
  }
}

const std::vector<PixelRect>& DamageTracker::Compare(const DrawList& frame, PixelSize size) {
  std::swap(last_, now_);
  now_.Read(frame, size);
  damage_.clear();
  if (std::exchange(isForgotten_, false) || size != size_) {
    size_ = size;
    prefix_ = 0;
    rewritten_.clear();
    damage_.push_back({0, 0, size.width, size.height});
    return damage_;
  }
  Match();
  // Triangles that change together, as a figure's pieces do, come one after another.
  PixelRect run;
  const auto changed = [&](const PixelRect& bounds) {
    if (bounds.width <= 0 || bounds.height <= 0) return;
    if (run.width > 0 && Joins(run, bounds)) {
      run = Union(run, bounds);
      return;
    }
    Add(run);
    run = bounds;
  };
  for (std::size_t i = 0; i < last_.triangles.size(); ++i) {
    if (last_.partner[i] < 0) changed(last_.bounds[i]);
  }
  prefix_ = now_.triangles.size();
  for (std::size_t i = 0; i < now_.triangles.size(); ++i) {
    const bool isChanged = now_.partner[i] < 0 || IsRewritten(now_.triangles[i]);
    if (isChanged) changed(now_.bounds[i]);
    if ((isChanged || now_.partner[i] != static_cast<int>(i)) && prefix_ > i) prefix_ = i;
  }
  Add(run);
  rewritten_.clear();
  return damage_;
}

// The triangles found once in each frame are matched first, as many of them as keep their order; then runs
// of equal triangles grow out of each match.
void DamageTracker::Match() {
  const auto pair = [this](int last, int now) {
    last_.partner[last] = now;
    now_.partner[now] = last;
  };
  const auto isPair = [this](int last, int now) {
    return last >= 0 && now >= 0 && last < static_cast<int>(last_.triangles.size()) &&
           now < static_cast<int>(now_.triangles.size()) && last_.partner[last] < 0 &&
           now_.partner[now] < 0 && Same(last_.triangles[last], now_.triangles[now]);
  };

  last_.partner.assign(last_.triangles.size(), -1);
  std::size_t slots = 64;
  while (slots < 2 * (last_.hashes.size() + 1)) slots *= 2;
  seen_.assign(slots, {});
  // Open addressing: a slot that counts nothing is free.
  const auto slotOf = [this](std::uint64_t hash) -> Seen& {
    for (std::size_t slot = hash & (seen_.size() - 1);; slot = (slot + 1) & (seen_.size() - 1)) {
      Seen& seen = seen_[slot];
      if (seen.lastCount == 0 || seen.hash == hash) return seen;
    }
  };
  for (int i = 0; i < static_cast<int>(last_.hashes.size()); ++i) {
    Seen& seen = slotOf(last_.hashes[i]);
    seen.hash = last_.hashes[i];
    ++seen.lastCount;
    seen.lastAt = i;
  }
  for (const std::uint64_t hash : now_.hashes) {
    if (Seen& seen = slotOf(hash); seen.lastCount > 0) ++seen.nowCount;
  }
  anchors_.clear();
  for (int i = 0; i < static_cast<int>(now_.hashes.size()); ++i) {
    const Seen& seen = slotOf(now_.hashes[i]);
    if (seen.lastCount == 1 && seen.nowCount == 1 && Same(last_.triangles[seen.lastAt], now_.triangles[i]))
      anchors_.emplace_back(seen.lastAt, i);
  }

  // The longest chain of anchors whose places in the last frame rise as they do in this one.
  chainEnds_.clear();
  chainBefore_.resize(anchors_.size());
  for (int anchor = 0; anchor < static_cast<int>(anchors_.size()); ++anchor) {
    const auto end = std::ranges::lower_bound(chainEnds_, anchors_[anchor].first, {},
                                              [this](int each) { return anchors_[each].first; });
    chainBefore_[anchor] = end == chainEnds_.begin() ? -1 : *(end - 1);
    if (end == chainEnds_.end())
      chainEnds_.push_back(anchor);
    else
      *end = anchor;
  }
  for (int anchor = chainEnds_.empty() ? -1 : chainEnds_.back(); anchor >= 0; anchor = chainBefore_[anchor])
    pair(anchors_[anchor].first, anchors_[anchor].second);

  // A triangle of the last frame that is still free lies before the next match in both frames, so pairing
  // it keeps the order.
  for (int now = 0, last = -1; now < static_cast<int>(now_.triangles.size()); ++now) {
    if (now_.partner[now] >= 0)
      last = now_.partner[now];
    else if (isPair(last + 1, now))
      pair(++last, now);
  }
  for (int now = static_cast<int>(now_.triangles.size()) - 1, last = static_cast<int>(last_.triangles.size());
       now >= 0; --now) {
    if (now_.partner[now] >= 0)
      last = now_.partner[now];
    else if (isPair(last - 1, now))
      pair(--last, now);
  }
}

bool DamageTracker::IsRewritten(const Triangle& triangle) const {
  for (const Rewrite& rewrite : rewritten_) {
    if (rewrite.texture != triangle.texture) continue;
    const auto [left, right] =
        std::minmax({triangle.corners[0].uv.x, triangle.corners[1].uv.x, triangle.corners[2].uv.x});
    const auto [top, bottom] =
        std::minmax({triangle.corners[0].uv.y, triangle.corners[1].uv.y, triangle.corners[2].uv.y});
    if (left <= rewrite.uvArea.max.x && rewrite.uvArea.min.x <= right && top <= rewrite.uvArea.max.y &&
        rewrite.uvArea.min.y <= bottom)
      return true;
  }
  return false;
}

// Rectangles that touch become one where that costs no more pixels; past the most, the two that cost fewest
// pixels together do.
void DamageTracker::Add(const PixelRect& area) {
  if (area.width <= 0 || area.height <= 0) return;
  PixelRect grown = area;
  for (std::size_t i = 0; i < damage_.size();) {
    if (Joins(damage_[i], grown)) {
      grown = Union(grown, damage_[i]);
      damage_[i] = damage_.back();
      damage_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  damage_.push_back(grown);
  if (damage_.size() <= kMostRectangles) return;
  std::size_t best[2] = {0, 1};
  long cheapest = -1;
  for (std::size_t a = 0; a < damage_.size(); ++a) {
    for (std::size_t b = a + 1; b < damage_.size(); ++b) {
      const long cost = Area(Union(damage_[a], damage_[b])) - Area(damage_[a]) - Area(damage_[b]);
      if (cheapest < 0 || cost < cheapest) std::tie(cheapest, best[0], best[1]) = std::tuple(cost, a, b);
    }
  }
  const PixelRect merged = Union(damage_[best[0]], damage_[best[1]]);
  damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(best[1]));
  damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(best[0]));
  Add(merged);
}

}  // namespace ladle::engine
