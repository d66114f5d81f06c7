// What really reaches the screen, read back pixel by pixel.
#include <chrono>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/mesh_effect.h"
#include "engine/draw/paint_scene.h"
#include "engine/draw/raster_ahead.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/raster_cache.h"
#include "engine/sdl/sdl_screen.h"
#include "support/engine_test.h"
#include "support/fake_textures.h"
#include "support/same_picture.h"
#include "support/temp_folder.h"

namespace ladle::engine {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kPaper = 0xFFFFFF;

class ScreenTest : public testing::Test {
 protected:
  ScreenTest() {
    RegisterComponents();
    std::filesystem::create_directories(folder.Path() / "art");
    std::ofstream(folder.Path() / "art/palette.json") << R"({"green": ["#FFFFFF", "#00FF00", "#000000"]})";
    // A blue frame, 20 wide, round a red middle. It stands on its origin.
    std::ofstream(folder.Path() / "art/frame.svg") << R"(
      <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -100 100 100" data-slice="20 20 20 20">
        <style>.a-base{fill:#FF0000}</style>
        <rect y="-100" width="100" height="100" fill="#0000FF"/>
        <rect class="a-base" x="20" y="-80" width="60" height="60"/>
      </svg>)";
    // A white sheet that its low order keeps behind what the tests add. Where a point reads
    // kPaper, nothing covers the sheet.
    InstantiateText("<SortingGroup order='-9'><Image size='100'/></SortingGroup>", StageRoot());
  }

  Bitmap Shoot() {
    screen.Draw(PaintScene(painter, {screen.Canvas().width, screen.Canvas().height}));
    return screen.Capture();
  }

  // Points are in canvas units, with the origin in the middle and y upwards. 1080 by 1920 units
  // fill 540 by 960 pixels, so a pixel spans two units: x = 199 becomes 30 + 270 + 99.5 = 399.5,
  // cut to 399, the last pixel of a picture that ends at 200.
  std::uint32_t ColorAt(const Bitmap& shot, Vec2 point) const {
    const Vec2 pixel = screen.ToWindow(point);
    return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & 0xFFFFFF;
  }

  // Built in this order and destroyed in reverse: the runtime needs the folder's path and the
  // painter needs the screen, so neither pair may be swapped.
  test::TempFolder folder;
  test::LogCapture log;
  Runtime runtime{{.assetFolder = folder.Path()}};
  // Wider than the canvas, so that every case also goes through the letterbox.
  SdlScreen screen{{.size = {600, 960}, .offscreen = true}};
  Painter painter{screen};
};

// The frame's border tells the image modes apart. Sliced, the default here, keeps it 20 wide: at
// size 400 the right edge is at 200 and blue starts at 180, so 181 is blue and 177 red. Simple
// stretches the whole picture four times, so blue starts at 120. With preserveAspect, 400 by 200
// shrinks to a square of 200 that ends at 100.
TEST_F(ScreenTest, PicturesLandWhereAndAsTheyShould) {
  // Tiled repeats the whole picture from the left edge. At 250 wide the tiles start at -125, -25
  // and 75, so -25 is on a blue seam, 120 is in the red middle of the third tile, and 130 is past
  // the end at 125.
  struct Case {
    std::string xml;
    std::vector<std::pair<Vec2, std::uint32_t>> pixels;
  };
  // A partial horizontal fill squeezes the sliced frame instead of cutting it: half of 400 runs
  // from -200 to 0 and keeps its right border, so -9 is blue. Radial fills turn clockwise from the
  // top. 0.125 is 45 degrees, which takes in (50, 90) at about 29 degrees but not (90, 50) at 61;
  // 0.625 is 225 degrees, which takes in (-50, -90) at 209 but not (-90, -50) at 241.
  const Case cases[] = {
      {"<Image sprite='frame' size='400'/>",
       {{{201, 0}, kPaper}, {{199, 0}, kBlue}, {{181, 0}, kBlue}, {{177, 0}, kRed}}},
      {"<Image sprite='frame' size='400' mode='simple'/>", {{{121, 0}, kBlue}, {{119, 0}, kRed}}},
      {"<Image sprite='frame' size='400 200' mode='simple' preserveAspect='true'/>",
       {{{101, 0}, kPaper}, {{99, 0}, kBlue}}},
      {"<Image sprite='frame' size='250 100' mode='tiled'/>",
       {{{-25, 0}, kBlue}, {{120, 0}, kRed}, {{130, 0}, kPaper}}},
      {"<Image sprite='frame:green'/>", {{{0, 0}, kGreen}, {{45, 0}, kBlue}}},
      {"<Image sprite='frame' grey='true'/>", {{{0, 0}, 0x4C4C4C}}},
      {"<Image sprite='frame' size='400' fill='horizontal' amount='0.5'/>",
       {{{-50, 0}, kRed}, {{-9, 0}, kBlue}, {{9, 0}, kPaper}}},
      {"<Image color='#FF0000' size='400' fill='vertical' amount='0.25' reverse='true'/>",
       {{{0, 110}, kRed}, {{0, 90}, kPaper}}},
      {"<Image color='#FF0000' size='400' fill='radial' amount='0.125'/>",
       {{{50, 90}, kRed}, {{90, 50}, kPaper}, {{-50, 90}, kPaper}}},
      {"<Image color='#FF0000' size='400' fill='radial' amount='0.625'/>",
       {{{90, 50}, kRed}, {{-50, -90}, kRed}, {{-90, -50}, kPaper}}},
      {"<Clip size='100' pos='100 100'><Image color='#FF0000' size='400'/></Clip>",
       {{{145, 145}, kRed}, {{155, 100}, kPaper}, {{100, 45}, kPaper}}},
      {"<CanvasGroup alpha='0.2'><Image color='#000000' size='400'/></CanvasGroup>", {{{0, 0}, 0xCCCCCC}}},
      {"<Sprite sprite='frame' flip='true'/>", {{{-50, 50}, kRed}, {{50, 50}, kPaper}}},
      {"<Sprite sprite='frame' scale='4'/>", {{{79, 200}, kBlue}, {{81, 200}, kRed}}},
      {"<Label text='I' fontSize='400' color='#FF0000' outline='40' outlineColor='#0000FF'/>",
       {{{0, 0}, kRed}, {{55, 0}, kBlue}}},
  };
  // Blended colours follow from arithmetic: red turned grey is 0.299 * 255, about 76 or 0x4C, and
  // black at alpha 0.2 over white is 0.8 * 255 = 204 or 0xCC. A flipped Sprite mirrors about its
  // origin and so covers -100 to 0, whereas an Image is centred on its position.
  for (const Case& c : cases) {
    Node& canvas = InstantiateText("<Canvas>" + c.xml + "</Canvas>", StageRoot());
    const Bitmap shot = Shoot();
    for (const auto& [point, color] : c.pixels) {
      EXPECT_EQ(ColorAt(shot, point), color) << c.xml << " at " << point.x << ", " << point.y;
    }
    // Must take effect at once, or this case's picture would still be on the stage when the next
    // one is shot.
    canvas.DestroyNow();
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ScreenTest, ASpriteHasItsDrawnSizeInTheWorldAndInWorldSpaceUi) {
  InstantiateText(
      R"(<Node><Sprite sprite="frame"/><Node scale="px"><Sprite sprite="frame" pos="-300 0"/></Node></Node>)",
      StageRoot());
  const Bitmap shot = Shoot();
  // Both sprites stand on their origin and are 100 wide, so each runs from `left` to `left` + 100.
  // At height 95, `left` + 95 is in the border's blue corner and `left` + 105 is past it.
  for (const float left : {0.f, -300.f}) {
    EXPECT_EQ(ColorAt(shot, {left + 95, 95}), kBlue);
    EXPECT_EQ(ColorAt(shot, {left + 105, 95}), kPaper);
  }
  EXPECT_NE(shot.At(10, 480) & 0xFFFFFF, kPaper) << "the bar beside the canvas";
  // The window is 600 wide and the canvas 540, which leaves a bar of 30 on each side. Window pixel
  // (30, 0) is therefore the canvas's top left corner, (-540, 960) in units.
  EXPECT_LT(Distance(screen.ToScreenSpace({30, 0}), {-540, 960}), 0.01);
}

TEST_F(ScreenTest, AnEffectChangesTheMeshAndAMissingPictureIsReportedOnce) {
  struct Shift : MeshEffect {
    void ModifyMesh(Mesh& mesh) override {
      for (MeshVertex& vertex : mesh) vertex.position.x += 200;
    }
  };
  Node& canvas = InstantiateText(
      R"(<Canvas><Image name="i" sprite="frame"/><Image sprite="nope" size="50"/><Image sprite="nope"/></Canvas>)",
      StageRoot());
  canvas.Find("i").Add<Shift>();
  // The image is 100 wide round 0, so the effect puts it at 150 to 250, with red at 200 and bare
  // paper at 0. The two images with the missing sprite differ in size, yet they share one error.
  const Bitmap shot = Shoot();
  EXPECT_EQ(ColorAt(shot, {200, 0}), kRed);
  EXPECT_EQ(ColorAt(shot, {0, 0}), kPaper);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ScreenTest, PicturesKeptFromAnEarlierRunLookAsIfDrawnAgain) {
  InstantiateText(
      "<Canvas><Image sprite='frame' pos='-200 0'/><Image sprite='frame' grey='true' pos='150 0'/>"
      "<Image sprite='frame:green' size='150' pos='0 250'/><Image sprite='emoji:🍕' size='120' pos='0 -250'/>"
      "<Label text='ladle ladle ladle ladle' fontSize='37' outline='3' pos='0 -420'/></Canvas>",
      StageRoot());
  const Bitmap drawn = Shoot();
  const std::filesystem::path file = folder.Path() / "cache/pictures.cache";
  // Each call opens the cache anew and closes it at the end, as two separate runs would. The
  // Painter is new as well and holds no bitmaps, so it has to ask the cache; it is declared second
  // so that it ends before the cache it points to.
  const auto shootWithCache = [&] {
    const RasterCache cache(file, "edition");
    Painter cached(screen, {}, 0, &cache);
    screen.Draw(PaintScene(cached, {screen.Canvas().width, screen.Canvas().height}));
    return screen.Capture();
  };
  test::ExpectSamePicture(shootWithCache(), drawn);
  const auto kept = std::filesystem::file_size(file);
  EXPECT_GT(kept, 0u);
  test::ExpectSamePicture(shootWithCache(), drawn);
  EXPECT_EQ(std::filesystem::file_size(file), kept) << "everything drawn was found";
}

TEST_F(ScreenTest, APictureThatCannotBeDrawnWholeIsNotKept) {
  InstantiateText("<Canvas><Image sprite='frame'/></Canvas>", StageRoot());
  // Draws once while the art still exists. The new painter below starts without bitmaps, so it has
  // to rasterise the picture again and meets the missing file, which gives the one error.
  Shoot();
  std::filesystem::remove(folder.Path() / "art/frame.svg");
  const std::filesystem::path file = folder.Path() / "cache/pictures.cache";
  {
    const RasterCache cache(file, "edition");
    Painter cached(screen, {}, 0, &cache);
    screen.Draw(PaintScene(cached, {screen.Canvas().width, screen.Canvas().height}));
  }
  EXPECT_EQ(log.Errors().size(), 1u);
  const std::filesystem::path empty = folder.Path() / "cache/empty.cache";
  { const RasterCache cache(empty, "edition"); }
  EXPECT_EQ(std::filesystem::file_size(file), std::filesystem::file_size(empty));
}

// Makes its picture as it first shows, unless it was asked to make it ahead.
class MakesAPicture : public Component {
 public:
  void MakeAhead() override { Make(); }

 protected:
  void OnEnable() override { Make(); }

 private:
  void Make() {
    // exchange returns the old value and leaves true behind, so the first call adds the image and
    // later ones do nothing. Without it, opening a window after MakeAhead would add a second
    // image.
    if (!std::exchange(isMade_, true)) InstantiateText("<Image sprite='emoji:🍜' size='90'/>", GetNode());
  }

  bool isMade_ = false;
};

TEST_F(ScreenTest, WhatAHiddenWindowWouldShowIsKeptAheadAndLooksTheSameWhenItOpens) {
  Templates().Register<MakesAPicture>("MakesAPicture");
  // With a picture made as it opens, and a list off the screen that slides in once it is open.
  constexpr std::string_view kWindow =
      "<Node name='w' active='false'><Image sprite='frame' pos='-200 0'/>"
      "<Image sprite='emoji:🍕' size='120' pos='0 -250'/>"
      "<Label text='ladle ladle ladle' fontSize='37' outline='3' pos='0 -420'/>"
      "<MakesAPicture pos='180 -250'/><ScrollView name='slide' size='100' pos='0 -3000'>"
      "<Node size='100'><Image sprite='emoji:🥕' size='80'/></Node></ScrollView>"
      "<ScrollView size='300' pos='0 250'><Node name='rows' size='300 100' pos='0 40'>"
      "<Image sprite='frame:green' size='100'/></Node></ScrollView></Node>";
  constexpr Vec2 kSlidIn{180, 250};
  Node& canvas = InstantiateText("<Canvas/>", StageRoot());
  const PixelSize size{screen.Canvas().width, screen.Canvas().height};
  const std::filesystem::path file = folder.Path() / "cache/pictures.cache";

  // One never looked at ahead, drawn with no cache.
  Node& plain = InstantiateText(kWindow, canvas);
  plain.SetActive(true);
  plain.Find("slide").SetAnchoredPosition(kSlidIn);
  const Bitmap drawn = Shoot();
  plain.DestroyNow();

  Node& window = InstantiateText(kWindow, canvas);
  {
    const RasterCache cache(file, "edition");
    // The window stays inactive throughout this block. `ahead` is declared after the cache it
    // fills and so ends first; the cache then closes, which frees the file for the next
    // RasterCache.
    RasterAhead ahead(painter, screen, {}, cache);
    // The work is spread over many steps, so the loop polls; the limit turns a hang into a failure
    // at the ASSERT.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ahead.IsDone() && std::chrono::steady_clock::now() < giveUp) {
      ahead.Step(size);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ahead.IsDone());
  }
  EXPECT_EQ(window.Find("rows").AnchoredPosition(), (Vec2{0, 40})) << "what is only looked at is not moved";
  EXPECT_FALSE(window.GetAll<Label>().at(0)->CurrentSetting().box) << "nor its text set";
  const auto kept = std::filesystem::file_size(file);

  // Opened and slid in just as `plain` was, or the two pictures could not be compared.
  window.SetActive(true);
  window.Find("slide").SetAnchoredPosition(kSlidIn);
  {
    const RasterCache cache(file, "edition");
    Painter cached(screen, {}, 0, &cache);
    screen.Draw(PaintScene(cached, size));
    test::ExpectSamePicture(screen.Capture(), drawn);
  }
  EXPECT_EQ(std::filesystem::file_size(file), kept) << "all that the window shows was kept ahead";
}

using LabelTest = test::EngineTest;

TEST_F(LabelTest, ACounterSoonRasterisesNothingAndWhatIsOffScreenNeverDoes) {
  test::FakeTextures textures;
  Painter painter(textures);
  // The canvas reaches 540 units to each side and 960 up and down, so both graphics lie outside
  // it. They stay on the stage and add nothing to the batches counted later.
  Make("<Canvas><Image sprite='emoji:🍕' pos='0 2000'/><Label text='far' pos='900 0'/></Canvas>");
  EXPECT_THAT(PaintScene(painter, {540, 960}).Batches(), testing::IsEmpty());
  EXPECT_EQ(textures.writes, 0);

  Label& label = Make("<Canvas><Label name='l' style='button'/></Canvas>").Find<Label>("l");
  // Each number is a new text, but once the ten digits are in the atlas it needs no new bitmaps.
  for (int number = 0; number < 2000; ++number) {
    label.SetText(std::to_string(number));
    ASSERT_EQ(PaintScene(painter, {540, 960}).Batches().size(), 1u);
  }
  EXPECT_LE(textures.writes, 60) << "ten digits, with and without outline, at three offsets";
}

TEST_F(LabelTest, AScaleOnItsWayToRestRasterisesOnlyForTheRestingSize) {
  // Takes a panel through `scales` with a painter and textures of its own, so that the writes of
  // one call do not mix with those of another.
  const auto writes = [](const std::vector<float>& scales, bool resting) {
    test::FakeTextures textures;
    Painter painter(textures);
    Node& canvas = Make(
        "<Canvas><Node name='p'><Image sprite='emoji:🍕' size='200'/>"
        "<Label text='Soup of the day' style='button'/></Node></Canvas>");
    Node& panel = canvas.Find("p");
    if (resting) panel.SetRestingScale(Vec2{1, 1});
    for (const float scale : scales) {
      panel.SetScale(scale);
      PaintScene(painter, {540, 960});
    }
    canvas.DestroyNow();
    return textures.writes;
  };
  // Overshoots to 1.08 before it settles at 1. With a resting scale of 1 set, these six steps cost
  // the same writes as a single paint at 1.
  const std::vector<float> popping{0.35f, 0.62f, 0.82f, 0.96f, 1.08f, 1};
  EXPECT_EQ(writes(popping, true), writes({1}, false));
  EXPECT_GT(writes(popping, false), writes({1}, false)) << "each step of the scale rasterises anew";
}

TEST_F(LabelTest, AGraphicComingIntoSightWaitsForItsRasterisingAndOneInSightNever) {
  // Each call builds a new canvas and destroys it, so its label has no earlier frame to fall back
  // on. The vertex count tells what was drawn: without the label it is that of the image alone.
  const auto vertices = [](Painter& painter, const std::string& text, bool withLabel) {
    Node& canvas = Make("<Canvas><Image sprite='emoji:🍕' size='200'/><Label name='l' text='" + text +
                        "' style='button'/></Canvas>");
    canvas.Find("l").SetActive(withLabel);
    const std::size_t count = PaintScene(painter, {540, 960}).Vertices().size();
    canvas.DestroyNow();
    return count;
  };
  test::FakeTextures textures;
  Painter inPlace(textures);
  Painter beside(textures, {}, 2);

  beside.SetFrameRasterBudget(0);
  EXPECT_EQ(vertices(beside, "ab", true), 0u);
  EXPECT_TRUE(beside.IsRasterising());
  EXPECT_EQ(beside.GraphicsLeftOut(), 2);
  beside.WaitForRasterising();
  EXPECT_EQ(vertices(beside, "ab", true), vertices(inPlace, "ab", true));
  EXPECT_FALSE(beside.IsRasterising());
  EXPECT_EQ(beside.GraphicsLeftOut(), 0);

  // One new letter holds back the whole label, and nothing else.
  EXPECT_EQ(vertices(beside, "abc", true), vertices(inPlace, "abc", false));
  EXPECT_EQ(beside.GraphicsLeftOut(), 1);
  beside.WaitForRasterising();
  EXPECT_EQ(vertices(beside, "abc", true), vertices(inPlace, "abc", true));

  // A graphic in sight has what it newly needs rasterised at once, within the frame's budget, so that it
  // never vanishes for a frame; a large picture waits for the threads, its last size stretched meanwhile.
  const auto changes = [](Painter& painter) {
    // Unlike in `vertices`, the same nodes are painted three times, so they are in sight when they
    // change.
    Node& canvas = Make(
        "<Canvas><Image name='i' sprite='emoji:🍕' size='200'/><Label name='l' text='ab' style='button'/>"
        "</Canvas>");
    std::vector<std::size_t> counts{PaintScene(painter, {540, 960}).Vertices().size()};
    canvas.Find<Label>("l").SetText("abcde");
    counts.push_back(PaintScene(painter, {540, 960}).Vertices().size());
    canvas.Find("i").SetSize({900, 900});
    counts.push_back(PaintScene(painter, {540, 960}).Vertices().size());
    canvas.DestroyNow();
    return counts;
  };
  beside.SetFrameRasterBudget(1);
  const std::vector<std::size_t> whole = changes(inPlace);
  // Of the new text only d and e are new to `beside`, and they are rasterised within the frame.
  // The image at 900 is drawn from its earlier bitmap with as many vertices, while the threads
  // still work on the large one.
  EXPECT_EQ(changes(beside), whole);
  EXPECT_TRUE(beside.IsRasterising());
  // Only f is new, yet the budget does not help it: this label was built for this call and was not
  // in sight before, so it waits as a whole.
  EXPECT_EQ(vertices(beside, "abcdef", true), vertices(inPlace, "abcdef", false)) << "coming into sight";
}

TEST_F(LabelTest, SizesItsNodeAndFollowsItsBox) {
  Node& node = Make("<Label text='Soup of the day' width='120'/>");
  Label& label = node.Find<Label>("");
  EXPECT_FLOAT_EQ(node.Size().y, 2 * 28 * kLinePitch);
  // Byte 9 is the h of "the". Its caret is on the second line, below the middle, and ByteAt leads
  // from there back to the same byte.
  EXPECT_EQ(label.ByteAt(label.CaretRect(9).Center()), 9u);
  EXPECT_LT(label.CaretRect(9).Center().y, 0);

  node.SetSize({60, 20});
  EXPECT_TRUE(label.Overflows());
  node.SetSize({600, 40});
  EXPECT_FALSE(label.Overflows());
  EXPECT_FLOAT_EQ(label.CaretRect(0).Height(), 28 * kLinePitch);
}

}  // namespace
}  // namespace ladle::engine
