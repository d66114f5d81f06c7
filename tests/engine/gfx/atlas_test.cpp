/*
 * Checks an atlas that packs small bitmaps into shared texture pages and gives large ones a
 * texture of their own. Bitmaps go in through Add under a key and come back as tiles through Find,
 * and BeginFrame separates the frames, so that what has gone unused can make room. The fake
 * textures show how many are live, and so whether memory is given back.
 */
#include "engine/gfx/atlas.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "support/fake_textures.h"

namespace ladle::engine {
namespace {

class AtlasTest : public testing::Test {
 protected:
  static TileKey Key(int number) { return {nullptr, static_cast<std::uint32_t>(number)}; }

  test::FakeTextures textures;
  Atlas atlas{textures, {.pageSide = 128, .plotSide = 64, .largePixels = 25'000}};
};

TEST_F(AtlasTest, TilesOfOneFrameNeverOverlapEvenWhenThePageIsFull) {
  // No BeginFrame comes between these adds, so all 80 tiles must stay. Together they are far
  // larger than one page of 128 by 128, which forces further pages.
  for (int i = 0; i < 80; ++i) atlas.Add(Key(i), Bitmap({5 + i * 7 % 50, 3 + i * 11 % 55}));

  EXPECT_GT(textures.live.size(), 1u);
  for (int i = 0; i < 80; ++i) {
    const Tile* tile = atlas.Find(Key(i));
    ASSERT_TRUE(tile);
    EXPECT_LT(std::max(tile->uvBottomRight.x, tile->uvBottomRight.y), 1);
    for (int j = 0; j < i; ++j) {
      const Tile& other = *atlas.Find(Key(j));
      const bool overlap =
          Rect{tile->uvTopLeft, tile->uvBottomRight}.Overlaps({other.uvTopLeft, other.uvBottomRight});
      EXPECT_FALSE(tile->texture == other.texture && overlap) << i << " and " << j;
    }
  }
}

TEST_F(AtlasTest, MemoryStaysBoundedAndWhatIsStillDrawnIsKept) {
  const Bitmap small({30, 30});
  const Bitmap large({100, 100});
  atlas.Add(Key(-1), small);
  atlas.Add(Key(-2), large);
  for (int frame = 0; frame < 100; ++frame) {
    atlas.BeginFrame();
    // Finding a tile counts as using it, so these two outlast the others. Two large bitmaps make
    // 20,000 pixels, within the limit of 25,000; a third would make 30,000, so older ones have to
    // go.
    ASSERT_TRUE(atlas.Find(Key(-1)) && atlas.Find(Key(-2)));
    atlas.Add(Key(2 * frame), small);
    atlas.Add(Key(2 * frame + 1), large);
  }
  EXPECT_EQ(textures.live.size(), 3u) << "one page and two large pictures";
  EXPECT_FALSE(atlas.Find(Key(20)));
  EXPECT_FALSE(atlas.Find(Key(21)));
}

}  // namespace
TEST(AtlasLimits, ShrinkWithTheCanvasInProportion) {
  const AtlasLimits full;
  for (const auto& [canvas, pageSide] : {std::pair(PixelSize{1080, 1920}, 4096),
                                         {PixelSize{2160, 3840}, 4096},
                                         {PixelSize{540, 960}, 2048},
                                         {PixelSize{960, 540}, 2048},
                                         {PixelSize{100, 120}, 512},
                                         {PixelSize{0, 0}, 4096}}) {
    const AtlasLimits limits = AtlasLimitsFor(canvas);
    EXPECT_EQ(limits.pageSide, pageSide) << canvas.width << "x" << canvas.height;
    // Multiplied out to avoid rounding: half the page side means half the plot side and, below, a
    // quarter of largePixels.
    EXPECT_EQ(limits.plotSide * full.pageSide, full.plotSide * pageSide);
    EXPECT_EQ(limits.largePixels * full.pageSide * full.pageSide, full.largePixels * pageSide * pageSide);
  }
}

}  // namespace ladle::engine
