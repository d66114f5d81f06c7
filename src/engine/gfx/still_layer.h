// Which triangles of a frame a still picture of their own stands in for, drawn once and copied into each
// rectangle that is drawn again, so that only the rest are filled there.
//
// A triangle belongs once it has been unchanged for a while and no triangle drawn before it that does not
// belong may touch its pixels. Then at every pixel the triangles that belong are the first that cover it, and
// the still picture shows what they make of it; the rest are drawn over that, in their order. A triangle that
// changes or comes to lie over one that does not belong leaves, and so do those after it that it may touch;
// where any leaves or joins, the still picture is drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/damage.h"
#include "engine/gfx/pixel_region.h"

namespace ladle::engine {

class StillLayer {
 public:
  // How long a triangle stays unchanged before it joins, and how long after some have joined others may:
  // joining costs drawing the still picture again where they lie.
  static constexpr int kSettlingFrames = 30;

  // After `damage` has compared a frame on a canvas of `size`. Triangles join only in a frame that
  // `drawsAnything`, as a frame that draws nothing new has no use for the still picture.
  void Follow(const DamageTracker& damage, PixelSize size, bool drawsAnything);
  // The still picture is blank again, with nothing in it.
  void Forget();

  // For each triangle of the frame, whether the still picture stands in for it.
  const std::vector<std::uint8_t>& Members() const { return members_; }
  bool IsEmpty() const { return memberCount_ == 0; }
  // Where the still picture must be drawn again, from blank, with this frame's members, before it is used.
  const std::vector<PixelRect>& Stale() const { return stale_; }

 private:
  // Cells of a few pixels each that a triangle not in the layer may touch, in rows of bits.
  void Uncover(PixelSize size);
  bool IsCovered(const PixelRect& area) const;
  void Cover(const PixelRect& area);

  std::vector<std::uint8_t> members_;
  std::vector<std::uint8_t> lastMembers_;
  std::vector<std::uint8_t> carried_;  // For each member of the frame before, whether this one has it.
  std::vector<std::uint16_t> ages_;    // How many frames each triangle has been unchanged.
  std::vector<std::uint16_t> lastAges_;
  std::size_t memberCount_ = 0;
  int framesSinceJoining_ = 0;
  PixelRegion staleRegion_;
  std::vector<PixelRect> stale_;
  std::vector<std::uint64_t> covered_;
  int wordsPerRow_ = 0;
  int cellRows_ = 0;
};

}  // namespace ladle::engine
