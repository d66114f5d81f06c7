/*
 * Keeps an element's attributes as text and converts them when a getter asks. The getters reach an
 * entry through Lookup, which marks it as read, so RejectUnread makes sense only after the last
 * getter has run. A missing attribute yields the fallback or an empty list, while malformed text
 * goes through Reject to Fail, which puts the origin in front of the message.
 */
#include "engine/scene/attributes.h"

#include <charconv>

#include <fmt/core.h>

namespace ladle::engine {
namespace {

std::vector<std::string_view> SplitAt(std::string_view separators, std::string_view text) {
  std::vector<std::string_view> words;
  // Runs of separators count as one and leave no empty words. After a word that reaches the end of
  // the text, end is npos: substr takes the rest and the next search finds nothing, which ends the
  // loop.
  for (auto begin = text.find_first_not_of(separators); begin != text.npos;) {
    const auto end = text.find_first_of(separators, begin);
    words.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return words;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops without an error at the first character that it cannot use, so "12px" would
  // read as 12 but for the check on end.
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

const std::string* Attributes::Lookup(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name != name) continue;
    entry.read = true;
    return &entry.value;
  }
  return nullptr;
}

void Attributes::Set(std::string_view name, std::string value) {
  // The old entry goes, so a name stays unique and its new value counts as unread again.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
  entries_.push_back({std::string(name), std::move(value)});
}

std::string Attributes::Text(std::string_view name, std::string_view fallback) const {
  const std::string* text = Lookup(name);
  return text ? *text : std::string(fallback);
}

bool Attributes::Bool(std::string_view name, bool fallback) const {
  return Choice(name, {{"true", true}, {"false", false}}, fallback);
}

int Attributes::Int(std::string_view name, int fallback) const {
  const std::string* text = Lookup(name);
  // The parameter doubles as the output: it keeps the fallback if there is no attribute, and takes
  // the parsed number otherwise.
  if (text && !ReadNumber(*text, fallback)) Reject(name);
  return fallback;
}

float Attributes::Float(std::string_view name, float fallback) const {
  const std::string* text = Lookup(name);
  if (text && !ReadNumber(*text, fallback)) Reject(name);
  return fallback;
}

Color Attributes::Colour(std::string_view name, Color fallback) const {
  const std::string* text = Lookup(name);
  if (!text) return fallback;
  const std::optional<Color> color = Color::Parse(*text);
  if (!color) Reject(name);
  // Reject never returns, so there is a colour here.
  return *color;
}

Vec2 Attributes::Vector(std::string_view name, Vec2 fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = Floats(name);
  // A lone number is both front and back, so "5" gives {5, 5}. An attribute that is present but
  // blank is rejected and does not fall back.
  if (numbers.empty() || numbers.size() > 2) Reject(name);
  return {numbers.front(), numbers.back()};
}

Insets Attributes::Edges(std::string_view name, Insets fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = Floats(name);
  if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
  // Vector reads the short forms: "4 8" becomes {4, 8, 4, 8} and "4" becomes 4 on every side. It
  // also rejects three numbers, or none.
  const Vec2 both = Vector(name);
  return {both.x, both.y, both.x, both.y};
}

std::vector<std::string> Attributes::Words(std::string_view name) const {
  const std::string* text = Lookup(name);
  if (!text) return {};
  const auto words = SplitAt(" \t\n", *text);
  return {words.begin(), words.end()};
}

std::vector<float> Attributes::Floats(std::string_view name) const {
  std::vector<float> numbers;
  if (const std::string* text = Lookup(name)) {
    for (const std::string_view word : SplitAt(" \t\n,", *text)) {
      if (!ReadNumber(word, numbers.emplace_back())) Reject(name);
    }
  }
  return numbers;
}

std::vector<Vec2> Attributes::Points(std::string_view name) const {
  const std::vector<float> numbers = Floats(name);
  if (numbers.size() % 2 != 0) Reject(name);
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  return points;
}

void Attributes::Reject(std::string_view name) const {
  Fail(fmt::format("{}=\"{}\" cannot be read", name, Text(name)));
}

void Attributes::Fail(std::string_view why) const {
  throw TemplateError(fmt::format("{}: {}", origin_, why));
}

void Attributes::RejectUnread() const {
  for (const Entry& entry : entries_) {
    if (!entry.read) Fail(fmt::format("nothing here has an attribute \"{}\"", entry.name));
  }
}

}  // namespace ladle::engine
