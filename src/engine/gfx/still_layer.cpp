/*
 * Decides anew in each frame which triangles the still picture holds. Follow carries membership
 * and age over from the triangles' places in the frame before, then walks this frame in drawing
 * order, marking in a coarse grid of bits what non-members cover. A triangle whose area meets
 * marked cells cannot be a member. Wherever membership changed, the area goes into the stale
 * region.
 */
#include "engine/gfx/still_layer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ladle::engine {
namespace {

constexpr int kCellPixels = 4;
constexpr int kWordCells = 64;

// The bits of `word` for cells `first` to `last` of a row, as far as they fall in it.
std::uint64_t CellsOf(int word, int first, int last) {
  // Cells 60 to 70 are bits 60 to 63 of word 0 and bits 0 to 6 of word 1.
  const int from = std::max(first - word * kWordCells, 0);
  const int to = std::min(last - word * kWordCells, kWordCells - 1);
  if (from > to) return 0;
  // Shifting a 64-bit value by 64 is undefined, so a range that reaches the last bit is made
  // apart.
  const std::uint64_t upTo = to == kWordCells - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
  return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

void StillLayer::Follow(const DamageTracker& damage, PixelSize size, bool drawsAnything) {
  const std::vector<int>& unchanged = damage.Unchanged();
  const std::vector<PixelRect>& bounds = damage.TriangleBounds();
  const std::vector<PixelRect>& lastBounds = damage.LastBounds();
  const PixelRect canvas{0, 0, size.width, size.height};
  std::swap(members_, lastMembers_);
  std::swap(ages_, lastAges_);
  // After Forget these are empty, and the zeros added here mean that nothing was a member.
  lastMembers_.resize(lastBounds.size());
  lastAges_.resize(lastBounds.size());
  staleRegion_.Clear();

  carried_.assign(lastMembers_.size(), 0);
  for (const int last : unchanged) {
    if (last >= 0) carried_[last] = 1;
  }
  // A member that no triangle of this frame continues has left its pixels in the still picture, so
  // its old place is stale.
  for (std::size_t last = 0; last < lastMembers_.size(); ++last) {
    if (lastMembers_[last] && !carried_[last]) staleRegion_.Add(Intersection(lastBounds[last], canvas));
  }

  framesSinceJoining_ = std::min(framesSinceJoining_ + 1, kSettlingFrames);
  // Settled once for the whole frame, so that all triangles that are ready join together; the
  // first to join sets the count back to 0 for the next group.
  const bool joins = drawsAnything && framesSinceJoining_ == kSettlingFrames;
  Uncover(size);
  members_.assign(unchanged.size(), 0);
  ages_.assign(unchanged.size(), 0);
  memberCount_ = 0;
  for (std::size_t i = 0; i < unchanged.size(); ++i) {
    const int last = unchanged[i];
    const bool was = last >= 0 && lastMembers_[last];
    if (last >= 0)
      ages_[i] = static_cast<std::uint16_t>(
          std::min<int>(lastAges_[last] + 1, std::numeric_limits<std::uint16_t>::max()));
    const bool mayBelong = was || (joins && ages_[i] >= kSettlingFrames);
    const PixelRect& area = bounds[i];
    bool member = mayBelong;
    // A triangle with an empty area touches no pixels, so it neither covers anything nor makes
    // anything stale.
    if (!engine::IsEmpty(area)) {
      member = mayBelong && !IsCovered(area);
      // Only triangles earlier in the order have been marked by now, which is why the walk must
      // keep the drawing order.
      if (!member) Cover(area);
      if (member != was) staleRegion_.Add(area);
    }
    if (member && !was) framesSinceJoining_ = 0;
    members_[i] = member;
    memberCount_ += member;
  }
  stale_ = staleRegion_.Rects();
}

void StillLayer::Forget() {
  members_.clear();
  ages_.clear();
  memberCount_ = 0;
  framesSinceJoining_ = 0;
  stale_.clear();
}

void StillLayer::Uncover(PixelSize size) {
  // Both divisions round up: a width of 1281 takes 321 columns and so 6 words.
  const int columns = (size.width + kCellPixels - 1) / kCellPixels;
  wordsPerRow_ = (columns + kWordCells - 1) / kWordCells;
  cellRows_ = (size.height + kCellPixels - 1) / kCellPixels;
  covered_.assign(static_cast<std::size_t>(wordsPerRow_) * cellRows_, 0);
}

bool StillLayer::IsCovered(const PixelRect& area) const {
  // Whole cells are compared, so two areas that share a cell but no pixel still count as touching.
  // That can only keep a triangle out of the layer, never let a wrong one in. The area must not be
  // empty.
  const int first = area.x / kCellPixels, last = (Right(area) - 1) / kCellPixels;
  const int top = area.y / kCellPixels, bottom = std::min((Bottom(area) - 1) / kCellPixels, cellRows_ - 1);
  for (int word = first / kWordCells; word <= last / kWordCells && word < wordsPerRow_; ++word) {
    const std::uint64_t cells = CellsOf(word, first, last);
    for (int row = top; row <= bottom; ++row) {
      if (covered_[static_cast<std::size_t>(row) * wordsPerRow_ + word] & cells) return true;
    }
  }
  return false;
}

void StillLayer::Cover(const PixelRect& area) {
  const int first = area.x / kCellPixels, last = (Right(area) - 1) / kCellPixels;
  const int top = area.y / kCellPixels, bottom = std::min((Bottom(area) - 1) / kCellPixels, cellRows_ - 1);
  for (int word = first / kWordCells; word <= last / kWordCells && word < wordsPerRow_; ++word) {
    const std::uint64_t cells = CellsOf(word, first, last);
    for (int row = top; row <= bottom; ++row)
      covered_[static_cast<std::size_t>(row) * wordsPerRow_ + word] |= cells;
  }
}

}  // namespace ladle::engine
