/*
 * Checks how a DamageTracker compares the triangles of one frame with those of the frame before
 * and returns the rectangles to draw again. Each Compare also becomes the baseline for the next,
 * so the order of calls matters. Rewritten reports changed texels between two frames, and
 * Unchanged describes the latest Compare. Expected areas are checked pixel by pixel, which leaves
 * the tracker free in how it divides them.
 */
#include "engine/gfx/damage.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/quad_list.h"

namespace ladle::engine {
namespace {

using test::kGround;
using test::kLamp;
using test::kOtherPage;
using test::kPage;
using test::kTable;
using test::ListOf;
using test::Quad;

constexpr PixelSize kSize = test::kQuadCanvas;
constexpr PixelRect kAll = test::kWholeQuadCanvas;

bool Covers(const std::vector<PixelRect>& rects, int x, int y) {
  for (const PixelRect& rect : rects) {
    // Half open: a rectangle at 0 with width 50 covers 49 but not 50, so neighbours share no
    // pixel.
    if (x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height) return true;
  }
  return false;
}

// Every pixel of `changed` is damaged, and none of `kept`.
void ExpectDamage(const std::vector<PixelRect>& damage, const std::vector<PixelRect>& changed,
                  const std::vector<PixelRect>& kept) {
  // Pixels in neither list may go either way, so the tracker may round outwards or merge
  // rectangles. A failed ASSERT leaves this function but not the test that called it.
  for (const PixelRect& area : changed) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) ASSERT_TRUE(Covers(damage, x, y)) << x << " " << y;
    }
  }
  for (const PixelRect& area : kept) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) ASSERT_FALSE(Covers(damage, x, y)) << x << " " << y;
    }
  }
}

TEST(DamageTracker, TheFirstFrameAndANewSizeAreWhole) {
  DamageTracker damage;
  const DrawList list = ListOf({kGround});
  EXPECT_EQ(damage.Compare(list, kSize), std::vector{kAll});
  EXPECT_TRUE(damage.Compare(list, kSize).empty()) << "nothing changed";
  EXPECT_EQ(damage.Compare(list, {50, 60}), (std::vector<PixelRect>{{0, 0, 50, 60}}));
  // Drops the baseline, so the same list at the same size counts as a first frame again.
  damage.Forget();
  EXPECT_EQ(damage.Compare(list, {50, 60}), (std::vector<PixelRect>{{0, 0, 50, 60}}));
}

TEST(DamageTracker, FindsWhatChangedBetweenTwoFrames) {
  struct Case {
    const char* what;
    std::vector<Quad> before, after;
    std::vector<PixelRect> changed, kept;
  };
  // A moved quad damages its old and its new place: 10 to 30 and 12 to 32 make one span of 22 from
  // 10. Quads that swap their order change only where they overlap, here from 20 to 30 both ways.
  // Equal quads must be matched one to one, or the loss of the second would go unseen.
  const Case cases[] = {
      {"moved",
       {kGround, kTable, kLamp},
       {kGround, {12, 10, 32, 30}, kLamp},
       {{10, 10, 22, 20}},
       {{0, 40, 100, 60}, {60, 10, 20, 20}}},
      {"recoloured",
       {kGround, kTable, kLamp},
       {kGround, kTable, {60, 10, 80, 30, 0x80}},
       {{60, 10, 20, 20}},
       {{10, 10, 20, 20}, {0, 40, 100, 60}}},
      {"gone", {kGround, kTable, kLamp}, {kGround, kLamp}, {{10, 10, 20, 20}}, {{60, 10, 20, 20}}},
      {"come", {kGround, kLamp}, {kGround, kTable, kLamp}, {{10, 10, 20, 20}}, {{60, 10, 20, 20}}},
      {"drawn in another order",
       {kGround, kTable, {20, 20, 40, 40}},
       {kGround, {20, 20, 40, 40}, kTable},
       {{20, 20, 10, 10}},
       {{50, 50, 50, 50}}},
      {"another texture",
       {kGround, kTable},
       {kGround, {10, 10, 30, 30, 0xFF, kOtherPage}},
       {{10, 10, 20, 20}},
       {{40, 40, 60, 60}}},
      {"clipped otherwise",
       {kGround, kTable},
       {kGround, {10, 10, 30, 30, 0xFF, kPage, {0, 0, 20, 100}}},
       {{10, 10, 20, 20}},
       {{40, 40, 60, 60}}},
      {"the same twice, once gone",
       {kGround, kTable, kTable, kLamp},
       {kGround, kTable, kLamp},
       {{10, 10, 20, 20}},
       {{60, 10, 20, 20}, {40, 40, 60, 60}}},
      {"off the canvas", {kGround, {200, 0, 300, 50}}, {kGround}, {}, {kAll}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    DamageTracker damage;
    damage.Compare(ListOf(each.before), kSize);
    ExpectDamage(damage.Compare(ListOf(each.after), kSize), each.changed, each.kept);
  }
}

TEST(DamageTracker, RewrittenTexelsChangeWhatSamplesThem) {
  DamageTracker damage;
  const DrawList list = ListOf({kGround, kTable, {60, 10, 80, 30, 0xFF, kOtherPage}});
  damage.Compare(list, kSize);
  // The list stays the same, so the damage comes from the texels alone: the quad on kOtherPage
  // samples this region and is damaged whole.
  damage.Rewritten(kOtherPage, {{0.25f, 0.25f}, {0.3f, 0.3f}});
  damage.Rewritten(kPage, {{0.75f, 0.75f}, {1, 1}});  // sampled by none
  ExpectDamage(damage.Compare(list, kSize), {{60, 10, 20, 20}}, {{10, 10, 20, 20}, {40, 40, 60, 60}});
  EXPECT_TRUE(damage.Compare(list, kSize).empty()) << "a rewrite counts once";
}

TEST(DamageTracker, TellsWhichTrianglesAreUnchangedSinceTheFrameBefore) {
  DamageTracker damage;
  damage.Compare(ListOf({kGround, kTable, kLamp}), kSize);
  // One entry for each triangle, two for a quad: its index in the frame before, or -1. Once the
  // table is gone, the lamp's triangles are 2 and 3 but were 4 and 5, so they must be matched by
  // content and not by position.
  EXPECT_EQ(damage.Unchanged(), std::vector(6, -1)) << "a first frame has nothing before it";
  damage.Compare(ListOf({kGround, kTable, kLamp}), kSize);
  EXPECT_EQ(damage.Unchanged(), (std::vector{0, 1, 2, 3, 4, 5}));
  damage.Compare(ListOf({kGround, kLamp}), kSize);
  EXPECT_EQ(damage.Unchanged(), (std::vector{0, 1, 4, 5})) << "the lamp is the one drawn last before";
  damage.Rewritten(kPage, {{0, 0}, {0.1f, 0.1f}});
  damage.Compare(ListOf({kGround, kLamp}), kSize);
  EXPECT_EQ(damage.Unchanged(), std::vector(4, -1)) << "both sample the rewritten texels";
}

TEST(DamageTracker, ManyChangesComeInAFewRectangles) {
  std::vector<Quad> before{kGround}, after{kGround};
  std::vector<PixelRect> changed;
  for (int i = 0; i < 20; ++i) {
    // The division i / 10 is between integers, so the quads form two rows at y 0 and 50. Quad 13
    // stands at (15, 50) and moves down by one, which changes 2 by 3 pixels.
    const float x = 5.f * (i % 10), y = 50.f * (i / 10);
    before.push_back({x, y, x + 2, y + 2});
    after.push_back({x, y + 1, x + 2, y + 3});
    changed.push_back({static_cast<int>(x), static_cast<int>(y), 2, 3});
  }
  DamageTracker damage;
  damage.Compare(ListOf(before), kSize);
  const std::vector<PixelRect>& rects = damage.Compare(ListOf(after), kSize);
  EXPECT_LE(rects.size(), DamageTracker::kMostRectangles);
  // The bands below each row must stay undamaged, so a single rectangle round everything would
  // fail.
  ExpectDamage(rects, changed, {{0, 10, 100, 30}, {0, 60, 100, 40}});
}

}  // namespace
}  // namespace ladle::engine
