/*
 * Sets a label's text in its node's box and draws it, icons included. The look holds what was
 * asked for, and layout_ is the text as last set, good only while layoutBox_ has a value. Changes
 * to text or format go through Invalidate, and SetIn sets the text again when it is next needed.
 * Draw, CaretRect and ByteAt call Corner first, which brings layout_ up to date.
 */
#include "engine/draw/label.h"

#include <array>
#include <charconv>

#include "engine/draw/mesh_effect.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/picture_library.h"
#include "engine/runtime/service.h"
#include "engine/text/glyph_mesh.h"
#include "engine/text/markup.h"
#include "engine/text/typesetter.h"

namespace ladle::engine {
namespace {

struct StyleRule {
  float size;
  float outline;
};

// By TextStyle.
constexpr std::array<StyleRule, 5> kStyleRules{{{56, 6}, {38, 4}, {38, 0}, {28, 0}, {22, 0}}};

constexpr float kCaretWidth = 3;

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == look_.text) return;
  look_.text = text;
  Invalidate();
}

std::string Label::PlainText() const {
  if (look_.format.literal) return look_.text;
  StyledText styled = ParseMarkup(look_.text, FontSize());
  for (auto span = styled.spans.rbegin(); span != styled.spans.rend(); ++span) {
    if (!span->sprite.empty()) styled.text.erase(span->begin, kSpriteCharacter.size());
  }
  return styled.text;
}

void Label::SetStyle(TextStyle style) {
  // The table needs a row for each TextStyle, in the same order. Title gives size 56, outline 6
  // and white; Body gives 28, no outline and ink.
  const StyleRule rule = kStyleRules[static_cast<int>(style)];
  SetFontSize(rule.size);
  SetOutline(rule.outline);
  SetColor(rule.outline > 0 ? kWhite : kInk);
}

void Label::SetFontSize(float size) {
  TextFormat format = look_.format;
  format.size = size;
  SetFormat(format);
}

void Label::SetLiteral(bool literal) {
  TextFormat format = look_.format;
  format.literal = literal;
  SetFormat(format);
}

void Label::SetFormat(const TextFormat& format) {
  if (format == look_.format) return;
  look_.format = format;
  Invalidate();
}

// Needs no Invalidate: the outline is handed over when glyphs are drawn and is no part of the
// layout.
void Label::SetOutline(float width, Color color) {
  look_.outline = width;
  look_.outlineColor = color;
}

void Label::Invalidate() {
  layoutBox_.reset();
  GetNode().InvalidateLayout();
}

std::optional<Vec2> Label::Measure(float maxWidth) {
  // In a box, 0 stands for no limit, so the height is left open here.
  return SetIn({maxWidth == kUnbounded ? 0 : maxWidth, 0}).size;
}

const TextLayout& Label::SetIn(Vec2 box) {
  // A box that has only closed in on the text changes nothing; so it is with every label that sizes itself.
  const auto stillHolds = [&](int axis) {
    // Text set with no limit that came out 120 wide still holds in a box of 120, but is set again
    // for one of 80. A box wider than the last is also set again, as lines may then wrap later.
    // When the layout holds, layoutBox_ keeps the box it was really set for.
    const float before = (*layoutBox_)[axis];
    const bool isTighter = box[axis] > 0 && (before == 0 || box[axis] < before);
    return box[axis] == before || (isTighter && box[axis] + kFitTolerance >= layout_.size[axis]);
  };
  if (!layoutBox_ || !stillHolds(0) || !stillHolds(1)) {
    layout_ = Service<Typesetter>().Set(look_.text, look_.format, box);
    layoutBox_ = box;
  }
  return layout_;
}

// The top left corner of the text, from which layout positions are measured with y upwards. A text
// of 120 in a box of 200 leaves 80 to spare, so an align of 0.5 starts it 40 in. Text larger than
// its box has negative spare and sticks out.
Vec2 Label::Corner() {
  const Rect box = GetNode().LocalRect();
  const Vec2 spare = box.Size() - SetIn(box.Size()).size;
  return {box.min.x + spare.x * look_.format.align, box.max.y - spare.y * look_.verticalAlign};
}

Rect Label::CaretRect(std::size_t byte) {
  const Vec2 corner = Corner();
  // Where a line was wrapped, the same byte ends one line and begins the next; the caret takes the next.
  Vec2 position;
  // The last stop at or before the byte wins, which relies on stops being in text order. With
  // stops at 0, 3 and 6, byte 4 gets the one at 3.
  for (const TextLayout::Stop& stop : layout_.stops) {
    if (stop.byte <= byte) position = stop.position;
  }
  return Rect::Centered(corner + position, {kCaretWidth, layout_.fontSize * kLinePitch});
}

std::size_t Label::ByteAt(Vec2 point) {
  point -= Corner();
  // Height is compared before width, so a point beyond the end of a short line finds that line's
  // end, not a closer stop on another line.
  return std::ranges::min(layout_.stops, {},
                          [point](const TextLayout::Stop& stop) {
                            return std::pair(std::abs(stop.position.y - point.y),
                                             std::abs(stop.position.x - point.x));
                          })
      .byte;
}

void Label::Draw(Painter& painter) {
  if (look_.text.empty() || Alpha() <= 0) return;
  const Vec2 corner = Corner();
  if (!painter.Sees({corner - Vec2{0, layout_.size.y}, corner + Vec2{layout_.size.x, 0}})) return;

  Mesh& mesh = painter.NewMesh();
  AddGlyphs(mesh, painter, layout_, corner, {GetColor(), look_.outline, look_.outlineColor});
  ApplyMeshEffects(GetNode(), mesh);
  painter.Draw(mesh);

  // Icons are drawn over the glyphs and past the mesh effects. They keep their own colours and
  // take only the label's alpha.
  for (const TextLayout::Icon& icon : layout_.icons) {
    const Picture* picture = FindPicture(IconSprite(icon.name));
    if (!picture) continue;
    const Rect area{corner + icon.area.min, corner + icon.area.max};
    painter.Draw(*picture, picture->FittedIn(area), kWhite.WithAlpha(Alpha()));
  }
}

std::string_view Label::IconSprite(std::string_view name) const {
  std::size_t index = 0;
  // With two icons, "1" gives the second, while "5" is out of range and is used as a picture name
  // itself.
  const bool isNumber = std::from_chars(name.begin(), name.end(), index).ec == std::errc{};
  return isNumber && index < look_.icons.size() ? look_.icons[index] : name;
}

void Label::Load(const Attributes& attributes) {
  // The style comes first because the size and outline it sets are the defaults for the attributes
  // read below.
  SetStyle(attributes.Choice("style",
                             {{"title", TextStyle::Title},
                              {"button", TextStyle::Button},
                              {"heading", TextStyle::Heading},
                              {"body", TextStyle::Body},
                              {"small", TextStyle::Small}},
                             TextStyle::Body));
  Graphic::Load(attributes);
  SetOutline(attributes.Float("outline", look_.outline), attributes.Colour("outlineColor", kInk));
  SetFormat(
      {.size = attributes.Float("fontSize", FontSize()),
       .minSize = attributes.Float("minFontSize", look_.format.minSize),
       .align = attributes.Choice(
           "align", {{"left", kAlignStart}, {"center", kAlignCenter}, {"right", kAlignEnd}}, kAlignCenter),
       .wrap = attributes.Bool("wrap", true),
       .literal = attributes.Bool("literal")});
  // Written as a negation so that NaN fails too.
  if (!(FontSize() >= 1 && look_.format.minSize >= 1)) attributes.Fail("a font size must be 1 or more");
  look_.verticalAlign = attributes.Choice(
      "valign", {{"top", kAlignStart}, {"middle", kAlignCenter}, {"bottom", kAlignEnd}}, kAlignCenter);
  SetIcons(attributes.Words("icons"));
  SetText(attributes.Text("text"));
}

void Label::CopyFrom(const Component& original, const CloneMap& clones) {
  Graphic::CopyFrom(original, clones);
  // The layout is not copied, as SetIn can work it out from the look.
  look_ = static_cast<const Label&>(original).look_;
}

}  // namespace ladle::engine
