// A picture is drawn alike however often, at however many sizes and on whichever thread it is rasterised,
// though what was parsed or decoded for one size is kept for the next.
#include "engine/gfx/picture.h"

#include <fstream>
#include <future>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ladle::engine {
namespace {

constexpr PixelSize kSmall{10, 10};
constexpr PixelSize kLarge{24, 16};

void WriteSquare(const std::filesystem::path& file, const char* color) {
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                      << R"(<rect class="a-base" width="10" height="10" fill=")" << color << R"("/></svg>)";
}

Bitmap OnAnotherThread(const Picture& picture, PixelSize size) {
  return std::async(std::launch::async, [&] { return picture.Rasterise(size, 1); }).get();
}

TEST(PictureTest, EachPictureKeepsItsOwnFileAndColoursAtEverySize) {
  const test::TempFolder folder;
  const std::string file = (folder.Path() / "square.svg").string();
  WriteSquare(file, "#FF0000");
  const Picture red = Picture::FromSvg(file, "");
  const Picture green = Picture::FromSvg(file, ".a-base{fill:#00FF00!important}");
  const Bitmap first = red.Rasterise(kSmall, 1);
  EXPECT_EQ(first.At(5, 5), 0xFFFF0000);

  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(green.Rasterise(kSmall, 1).At(5, 5), 0xFF00FF00);
    EXPECT_EQ(red.Rasterise(kLarge, 1).At(20, 12), 0xFFFF0000);
    EXPECT_EQ(OnAnotherThread(green, kLarge).At(20, 12), 0xFF00FF00);
  }
  EXPECT_EQ(red.Rasterise(kSmall, 1).pixels, first.pixels);

  // A picture read anew from a file since rewritten shows what the file holds now.
  WriteSquare(file, "#0000FF");
  EXPECT_EQ(Picture::FromSvg(file, "").Rasterise(kSmall, 1).At(5, 5), 0xFF0000FF);
}

TEST(PictureTest, AnEmojiIsDrawnAlikeAtEachSizeAgain) {
  const Picture donut = Picture::FromEmoji("🍩");
  const Bitmap first = donut.Rasterise({16, 16}, 1);
  ASSERT_NE(first.At(8, 8) >> 24, 0u) << "the emoji font draws it";
  EXPECT_EQ(OnAnotherThread(donut, {42, 42}).pixels, donut.Rasterise({42, 42}, 1).pixels);
  EXPECT_EQ(OnAnotherThread(donut, {16, 16}).pixels, first.pixels);
  EXPECT_EQ(donut.Rasterise({16, 16}, 1).pixels, first.pixels);
}

}  // namespace
}  // namespace ladle::engine
