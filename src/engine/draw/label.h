// A text that wraps and shrinks to fit its node's rectangle. A node without a size takes the text's own.
// Attributes: text, style, fontSize, minFontSize, outline, outlineColor, align, valign, wrap, literal, icons.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/ink.h"
#include "engine/text/text_layout.h"
#include "engine/view/graphic.h"

namespace ladle::engine {

// The first two are white with an ink outline, for use on colour; the others are plain ink.
enum class TextStyle { Title, Button, Heading, Body, Small };

class Label : public Graphic {
 public:
  Label() { SetColor(kInk); }

  // It may carry the tags of engine/text/markup.h. Setting it costs nothing until it is measured or drawn.
  const std::string& Text() const { return look_.text; }
  void SetText(std::string_view text);
  // Without its tags.
  std::string PlainText() const;

  // Sets the size, colour and outline together.
  void SetStyle(TextStyle style);
  float FontSize() const { return look_.format.size; }
  void SetFontSize(float size);
  void SetOutline(float width, Color color = kInk);
  // For what players write: tags are shown, not obeyed.
  void SetLiteral(bool literal);
  const TextFormat& Format() const { return look_.format; }
  void SetFormat(const TextFormat& format);
  // The pictures that <sprite=0>, <sprite=1>... stand for.
  void SetIcons(std::vector<std::string> icons) { look_.icons = std::move(icons); }

  // Whether it leaves its box even at its smallest size.
  bool Overflows() { return Fitted().overflows; }

  // For text fields, in the node's space: the caret before a byte of the text, and the byte nearest a point.
  Rect CaretRect(std::size_t byte);
  std::size_t ByteAt(Vec2 point);

  void Draw(Painter& painter) override;
  std::optional<Vec2> Measure(float maxWidth) override;

  // How its text was last set. A text set again for a box that only closed in on it stays as it was, so a
  // label that was set only to look ahead is given back its setting from before.
  struct Setting {
    TextLayout layout;
    std::optional<Vec2> box;
  };
  Setting CurrentSetting() const { return {layout_, layoutBox_}; }
  void PutBack(Setting setting) {
    layout_ = std::move(setting.layout);
    layoutBox_ = setting.box;
  }

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  struct Look {
    std::string text;
    TextFormat format;
    float verticalAlign = kAlignCenter;
    float outline = 0;
    Color outlineColor = kInk;
    std::vector<std::string> icons;
  };

  const TextLayout& Fitted() { return SetIn(GetNode().Size()); }
  const TextLayout& SetIn(Vec2 box);
  Vec2 Corner();
  std::string_view IconSprite(std::string_view name) const;
  void Invalidate();

  Look look_;
  TextLayout layout_;
  std::optional<Vec2> layoutBox_;  // The box that `layout_` is good for, if any.
};

}  // namespace ladle::engine
