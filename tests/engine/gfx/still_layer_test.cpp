/*
 * Feeds lists of quads through a DamageTracker into a StillLayer, then checks which quads the
 * layer holds and which areas of its picture are to be drawn again. A quad joins after it has
 * stayed unchanged for long enough, provided that nothing moving lies beneath it. It leaves when
 * it changes, vanishes or comes to lie over something that moves.
 */
#include "engine/gfx/still_layer.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/quad_list.h"

namespace ladle::engine {
namespace {

using test::kGround;
using test::kLamp;
using test::kTable;
using test::ListOf;
using test::Quad;

// A walker drawn after the ground and before the table and the lamp, which moves a pixel every frame.
class StillLayerTest : public testing::Test {
 protected:
  // Compare has to come first, since Follow reads what the tracker found for this very frame.
  void Frame(const std::vector<Quad>& quads, bool drawsAnything = true) {
    damage_.Compare(ListOf(quads), test::kQuadCanvas);
    still_.Follow(damage_, test::kQuadCanvas, drawsAnything);
  }
  // The ground, the table and the lamp, and the walker at `walkerX`, wobbling.
  std::vector<Quad> Scene(float walkerX) {
    // Adds 0 and 1 in turn, so a walker asked for at 55 stands at 55, 56, 55 and differs from the
    // frame before. Each call counts as a frame.
    walkerX += static_cast<float>(frame_++ % 2);
    return {kGround, {walkerX, 15, walkerX + 10, 25}, kTable, kLamp};
  }
  // Whether each quad, two triangles, is in the still picture.
  std::vector<bool> Members() const {
    std::vector<bool> quads;
    for (std::size_t triangle = 0; triangle < still_.Members().size(); triangle += 2) {
      EXPECT_EQ(still_.Members()[triangle], still_.Members()[triangle + 1]);
      quads.push_back(still_.Members()[triangle] != 0);
    }
    return quads;
  }
  // Whether every pixel of `area` is to be drawn again in the still picture.
  bool IsStale(const PixelRect& area) const {
    // Goes pixel by pixel because several stale rects may cover the area between them, with none
    // holding it whole.
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        bool found = false;
        for (const PixelRect& rect : still_.Stale())
          found |= x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
        if (!found) return false;
      }
    }
    return true;
  }

  DamageTracker damage_;
  StillLayer still_;
  int frame_ = 0;
};

TEST_F(StillLayerTest, HoldsWhatStaysUnchangedBeneathWhatMoves) {
  for (int frame = 0; frame < StillLayer::kSettlingFrames; ++frame) {
    Frame(Scene(55));
    EXPECT_TRUE(still_.IsEmpty()) << "nothing has stayed long enough at frame " << frame;
  }
  Frame(Scene(55));
  EXPECT_EQ(Members(), (std::vector{true, false, true, false})) << "the lamp lies over the walker";
  EXPECT_TRUE(IsStale({0, 0, 100, 100})) << "the ground and the table are drawn into it";
  Frame(Scene(55));
  EXPECT_TRUE(still_.Stale().empty()) << "it is drawn once";

  // The walker now spans 15 to 26 at most, which overlaps the table; the table has not changed
  // itself, but it is drawn over something that moves and has to leave.
  Frame(Scene(15));
  EXPECT_EQ(Members(), (std::vector{true, false, false, false})) << "the walker has come to the table";
  EXPECT_TRUE(IsStale({10, 10, 20, 20}));
  for (int frame = 0; frame < StillLayer::kSettlingFrames; ++frame) Frame(Scene(55));
  EXPECT_EQ(Members(), (std::vector{true, false, true, false})) << "once it has gone, the table joins again";

  // The list has three quads now, so the flags stand for ground, walker and lamp. The walker is
  // given without its wobble, but one such frame does not let it in.
  Frame({kGround, {55, 15, 65, 25}, kLamp});
  EXPECT_EQ(Members(), (std::vector{true, false, false}));
  EXPECT_TRUE(IsStale({10, 10, 20, 20})) << "the table has gone from where it was";
}

TEST_F(StillLayerTest, JoinsOnlyInAFrameThatDrawsAnything) {
  for (int frame = 0; frame < 2 * StillLayer::kSettlingFrames; ++frame) Frame({kGround, kTable}, false);
  EXPECT_TRUE(still_.IsEmpty());
  EXPECT_TRUE(still_.Stale().empty());
  // A single frame that draws is enough for both to join, so the frames that drew nothing did
  // count towards settling.
  Frame({kGround, kTable});
  EXPECT_EQ(Members(), (std::vector{true, true}));
  still_.Forget();
  EXPECT_TRUE(still_.IsEmpty());
  Frame({kGround, kTable});
  EXPECT_TRUE(still_.Stale().empty()) << "a blank picture has nothing to draw again";
}

}  // namespace
}  // namespace ladle::engine
