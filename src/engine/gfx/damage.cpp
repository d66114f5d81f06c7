#include "engine/gfx/damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace ladle::engine {
namespace {

template <class Triangle>
std::uint64_t Hash(const Triangle& triangle) {
  static_assert(sizeof(Triangle) % sizeof(std::uint64_t) == 0);
  std::array<std::uint64_t, sizeof(Triangle) / sizeof(std::uint64_t)> words;
  std::memcpy(words.data(), &triangle, sizeof(Triangle));
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const std::uint64_t word : words) hash = (hash ^ word ^ word >> 32) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 29;
}

// The pixels that the triangle's corners span.
template <class Triangle>
PixelRect Touched(const Triangle& triangle) {
  const auto& [a, b, c] = triangle.corners;
  const float left = std::min({a.position.x, b.position.x, c.position.x});
  const float right = std::max({a.position.x, b.position.x, c.position.x});
  const float top = std::min({a.position.y, b.position.y, c.position.y});
  const float bottom = std::max({a.position.y, b.position.y, c.position.y});
  const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
  return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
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
  std::size_t count = 0;
  for (const DrawList::Batch& batch : list.Batches()) count += batch.vertexCount / 3;
  triangles.resize(count);
  hashes.resize(count);
  bounds.resize(count);
  partner.assign(count, -1);
  const std::vector<DrawList::Vertex>& vertices = list.Vertices();
  const PixelRect canvas{0, 0, size.width, size.height};
  std::size_t i = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const PixelRect shown = Intersection(batch.clip, canvas);
    for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 3, ++i) {
      Triangle& triangle = triangles[i];
      triangle.texture = batch.texture;
      triangle.clip = batch.clip;
      std::copy_n(vertices.begin() + first, 3, triangle.corners);
      bounds[i] = Intersection(Touched(triangle), shown);
    }
  }
}

const std::vector<PixelRect>& DamageTracker::Compare(const DrawList& frame, PixelSize size) {
  std::swap(last_, now_);
  now_.Read(frame, size);
  damage_.Clear();
  unchanged_.assign(now_.triangles.size(), -1);
  if (std::exchange(isForgotten_, false) || size != size_) {
    size_ = size;
    rewritten_.clear();
    damage_.Add({0, 0, size.width, size.height});
    return damage_.Rects();
  }
  Match();
  for (std::size_t i = 0; i < last_.triangles.size(); ++i) {
    if (last_.partner[i] < 0) damage_.Add(last_.bounds[i]);
  }
  for (std::size_t i = 0; i < now_.triangles.size(); ++i) {
    if (now_.partner[i] < 0 || IsRewritten(now_.triangles[i]))
      damage_.Add(now_.bounds[i]);
    else
      unchanged_[i] = now_.partner[i];
  }
  rewritten_.clear();
  return damage_.Rects();
}

// The triangles that both frames begin and end with are matched as they stand. Of those between, the ones
// found once in each frame are matched next, as many of them as keep their order; then runs of equal
// triangles grow out of each match.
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
  int begin = 0, lastEnd = static_cast<int>(last_.triangles.size()),
      nowEnd = static_cast<int>(now_.triangles.size());
  for (; begin < lastEnd && begin < nowEnd && Same(last_.triangles[begin], now_.triangles[begin]); ++begin)
    pair(begin, begin);
  for (; lastEnd > begin && nowEnd > begin && Same(last_.triangles[lastEnd - 1], now_.triangles[nowEnd - 1]);
       --lastEnd, --nowEnd)
    pair(lastEnd - 1, nowEnd - 1);
  for (int i = begin; i < lastEnd; ++i) last_.hashes[i] = Hash(last_.triangles[i]);
  for (int i = begin; i < nowEnd; ++i) now_.hashes[i] = Hash(now_.triangles[i]);

  std::size_t slots = 64;
  while (slots < 2 * static_cast<std::size_t>(lastEnd - begin + 1)) slots *= 2;
  seen_.assign(slots, {});
  // Open addressing: a slot that counts nothing is free.
  const auto slotOf = [this](std::uint64_t hash) -> Seen& {
    for (std::size_t slot = hash & (seen_.size() - 1);; slot = (slot + 1) & (seen_.size() - 1)) {
      Seen& seen = seen_[slot];
      if (seen.lastCount == 0 || seen.hash == hash) return seen;
    }
  };
  // Counting stops at two, which is as good as many.
  const auto count = [](std::uint8_t& counter) { counter = std::min(counter + 1, 2); };
  for (int i = begin; i < lastEnd; ++i) {
    Seen& seen = slotOf(last_.hashes[i]);
    seen.hash = last_.hashes[i];
    count(seen.lastCount);
    seen.lastAt = i;
  }
  for (int i = begin; i < nowEnd; ++i) {
    if (Seen& seen = slotOf(now_.hashes[i]); seen.lastCount > 0) count(seen.nowCount);
  }
  anchors_.clear();
  for (int i = begin; i < nowEnd; ++i) {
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

}  // namespace ladle::engine
