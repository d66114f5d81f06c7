/*
 * Splits marked-up text into plain text and spans in a single pass. The reader keeps a stack of
 * colours and one of scales; a tag changes a stack or adds a picture, and then a span begins with
 * the top of both. The first span always begins at byte 0, so SpanAt finds one for every byte.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>

namespace ladle::engine {
namespace {

constexpr float kLargestSpanScale = 8;

std::optional<float> ParseSpanScale(std::string_view value, float fontSize) {
  float number = 0;
  const auto [rest, error] = std::from_chars(value.begin(), value.end(), number);
  const std::string_view unit(rest, value.end());
  // Written as !(number > 0) to refuse NaN as well.
  if (error != std::errc{} || !(number > 0) || !(unit.empty() || unit == "%")) return std::nullopt;
  // In a text of size 30, "45" gives 1.5 and "80%" gives 0.8.
  return std::min(number / (unit.empty() ? fontSize : 100), kLargestSpanScale);
}

class MarkupReader {
 public:
  explicit MarkupReader(float fontSize) : fontSize_(fontSize) {}

  StyledText Read(std::string_view markup) {
    while (!markup.empty()) {
      const std::size_t close = markup.starts_with('<') ? markup.find('>') : markup.npos;
      if (close != markup.npos && Apply(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
      } else {
        // Only this character is taken as text, so a real tag further on is still found.
        result_.text += markup.front();
        markup.remove_prefix(markup.starts_with("<<") ? 2 : 1);
      }
    }
    return std::move(result_);
  }

 private:
  // False if it is no tag.
  bool Apply(std::string_view tag) {
    // Without a "=", npos + 1 is 0 and the value is the whole tag, "#" included.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool isColor = tag.starts_with("color=") || tag.starts_with('#');
    if (const auto color = isColor ? Color::Parse(value) : std::nullopt) {
      colors_.push_back(color);
    } else if (const auto scale =
                   tag.starts_with("size=") ? ParseSpanScale(value, fontSize_) : std::nullopt) {
      scales_.push_back(*scale);
    } else if (tag == "/color") {
      // The bottom entry is the text's own style; a closing tag too many changes nothing.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (tag == "/size") {
      if (scales_.size() > 1) scales_.pop_back();
    } else if (tag.starts_with("sprite=") && !value.empty()) {
      BeginSpan(value);
      result_.text += kSpriteCharacter;
    } else {
      return false;
    }
    BeginSpan({});
    return true;
  }

  void BeginSpan(std::string_view sprite) {
    // A span that covers no text is replaced, so no two begin at the same byte.
    if (result_.spans.back().begin == result_.text.size()) result_.spans.pop_back();
    result_.spans.push_back({result_.text.size(), colors_.back(), scales_.back(), std::string(sprite)});
  }

  float fontSize_;
  StyledText result_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<float> scales_{1.f};
};

}  // namespace

const TextSpan& StyledText::SpanAt(std::size_t byte) const {
  return *std::prev(std::ranges::upper_bound(spans, byte, {}, &TextSpan::begin));
}

StyledText ParseMarkup(std::string_view markup, float fontSize) {
  return MarkupReader(fontSize).Read(markup);
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) escaped.append(c == '<' ? 2 : 1, c);
  return escaped;
}

}  // namespace ladle::engine
