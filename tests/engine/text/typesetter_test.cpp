/*
 * Checks the path from marked-up text to placed glyphs. ParseMarkup turns tags into spans over
 * plain text, and Typesetter::Set breaks that text into lines, shrinks it if allowed and reports
 * size, glyphs, icons and caret stops. Several tests feed a measured size back into Set, or set
 * one text in two ways, and compare the layouts instead of relying on fixed coordinates.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/text/markup.h"

namespace ladle::engine {
namespace {

TEST(MarkupTest, ObeysKnownTagsAndShowsTheRest) {
  // The base size is 20, so size=40 gives scale 2. The sprite occupies one character, U+FFFC, at
  // index 4, which keeps span indices in step with the text.
  const StyledText styled = ParseMarkup("a<color=#FF0000>b<size=40>c</size></color>d<sprite=2>", 20);
  EXPECT_EQ(styled.text, "abcd\uFFFC");
  EXPECT_EQ(styled.SpanAt(0).color, std::nullopt);
  EXPECT_EQ(styled.SpanAt(2).color, Color::Rgb(0xFF0000));
  EXPECT_EQ(styled.SpanAt(2).scale, 2);
  EXPECT_EQ(styled.SpanAt(3).color, std::nullopt);
  EXPECT_EQ(styled.SpanAt(3).scale, 1);
  EXPECT_EQ(styled.SpanAt(4).sprite, "2");

  // Unknown, unclosed or malformed tags are ordinary text and come back character for character.
  for (const char* text : {"1 < 2 > 0", "<b>x", "<color=red>", "<size=-1>", "<size=", "<>"}) {
    EXPECT_EQ(ParseMarkup(text, 20).text, text);
  }
  // Unescaped, the </color> inside this name would end the colour around it.
  const std::string name = "<<size=99></color><";
  EXPECT_EQ(ParseMarkup("<color=#00FF00>" + EscapeMarkup(name) + "</color>", 20).text, name);
}

TEST(TypesetterTest, WrapsThenShrinksThenReportsOverflow) {
  struct Case {
    const char* text;
    Vec2 box;
    bool wrap;
    int lines;
    bool shrunk;
    bool overflows;
  };
  // All cases start at size 40 and may shrink to 18. A 0 in the box leaves that axis unlimited.
  // The long word is broken over two lines at width 110, whereas the number stays on one line and
  // overflows at width 60.
  const Case cases[] = {
      {"Soup of the day", {0, 0}, true, 1, false, false},
      {"Soup of the day", {200, 0}, true, 2, false, false},
      {"Soup of the day", {220, 40}, true, 1, true, false},
      {"Soup of the day", {220, 400}, false, 1, true, false},
      {"Geschwindigkeit", {220, 400}, true, 1, true, false},
      {"Geschwindigkeit", {110, 400}, true, 2, true, false},
      {"Geschwindigkeit", {110, 24}, true, 2, true, true},
      {"本日のスープです", {220, 0}, true, 2, false, false},
      {"123456.78ab", {60, 400}, true, 1, true, true},
  };
  Typesetter typesetter;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.box.x << " x " << c.box.y);
    const TextLayout layout = typesetter.Set(c.text, {.size = 40, .minSize = 18, .wrap = c.wrap}, c.box);
    // Dividing the height by font size and line pitch gives the number of lines at whatever size
    // was chosen.
    EXPECT_EQ(std::lround(layout.size.y / layout.fontSize / kLinePitch), c.lines);
    EXPECT_EQ(layout.fontSize < 40, c.shrunk);
    EXPECT_GE(layout.fontSize, 18);
    EXPECT_EQ(layout.overflows, c.overflows);
    EXPECT_TRUE(c.overflows || c.box.x == 0 || layout.size.x <= c.box.x + 1);
  }
}

TEST(TypesetterTest, ATextFitsTheBoxThatWasMeasuredForIt) {
  Typesetter typesetter;
  for (const char* text : {"Not enough gold to buy a stove", "本日のスープです、どうぞ"}) {
    // The odd step tries many fractional widths. If the measured width came out slightly too
    // small, setting the text in it would wrap once more and change the height.
    for (float width = 160; width < 500; width += 0.7f) {
      const TextLayout measured = typesetter.Set(text, {.size = 32}, {width, 0});
      ASSERT_EQ(measured.fontSize, 32) << text << " in " << width;
      ASSERT_EQ(typesetter.Set(text, {.size = 32}, {measured.size.x, 0}).size.y, measured.size.y)
          << text << " in " << width;
    }
  }
}

TEST(TypesetterTest, AWrappedTextLeavesNoWordAloneOnItsLastLine) {
  Typesetter typesetter;
  for (const char* text : {"Coconut Water: ready 2x faster", "Every upgrade adds gems to your piggy bank."}) {
    const TextLayout layout = typesetter.Set(text, {.size = 28, .align = kAlignStart}, {440, 0});
    // Maps the height of each line to its furthest caret stop; with lines aligned to the start,
    // that is where the line ends.
    std::map<float, float> lineEnds;
    for (const auto& stop : layout.stops) {
      float& end = lineEnds[stop.position.y];
      end = std::max(end, stop.position.x);
    }
    ASSERT_EQ(lineEnds.size(), 2u) << text;
    const auto [shorter, longer] = std::minmax(lineEnds.begin()->second, lineEnds.rbegin()->second);
    // With a longer line of 400, the shorter must exceed 240, which a single short word would not
    // reach.
    EXPECT_GT(shorter, longer * 0.6f) << text;
    EXPECT_EQ(typesetter.Set(text, {.size = 28, .align = kAlignStart}, {layout.size.x, 0}).size.y,
              layout.size.y);
  }
}

TEST(TypesetterTest, ACounterIsSetExactlyAsAnyOtherText) {
  Typesetter typesetter;
  for (const std::string text : {"7.41AV", "11:07", "+1,470%"}) {
    const TextLayout quick = typesetter.Set(text, {.size = 100}, {});
    // The stray closing tag adds no glyph, so both layouts must agree in glyphs and, within 0.1,
    // in positions.
    const TextLayout shaped = typesetter.Set("</size>" + text, {.size = 100}, {});
    ASSERT_EQ(quick.glyphs.size(), shaped.glyphs.size());
    EXPECT_NEAR(quick.size.x, shaped.size.x, 0.1);
    for (std::size_t i = 0; i < quick.glyphs.size(); ++i) {
      EXPECT_EQ(quick.glyphs[i].id, shaped.glyphs[i].id);
      EXPECT_LT(Distance(quick.glyphs[i].position, shaped.glyphs[i].position), 0.1) << text << " at " << i;
    }
  }
}

TEST(TypesetterTest, EveryScriptHasGlyphsAndPlayersCannotInjectAnything) {
  Typesetter typesetter;
  const TextLayout mixed = typesetter.Set("éßЖ厨廚キ주🍕", {}, {});
  EXPECT_EQ(mixed.glyphs.size(), 7u);
  // By font convention glyph 0 is the one drawn for a missing character. The emoji is no glyph but
  // an icon.
  for (const auto& glyph : mixed.glyphs) EXPECT_NE(glyph.id, 0u);
  ASSERT_EQ(mixed.icons.size(), 1u);
  EXPECT_EQ(mixed.icons[0].name, "emoji:🍕");

  EXPECT_EQ(typesetter.Set("<sprite=x>", {.literal = true}, {}).glyphs.size(), 10u);
  // The explicit length keeps the zero byte in the text; it and the invalid byte 0xFF each still
  // yield a glyph.
  EXPECT_EQ(typesetter.Set(std::string_view("a\xFF\0z", 4), {.literal = true}, {}).glyphs.size(), 4u);
  // Five letters have six caret stops: one before each and one at the end.
  EXPECT_EQ(typesetter.Set("مرحبا", {}, {}).stops.size(), 6u);
}

}  // namespace
}  // namespace ladle::engine
