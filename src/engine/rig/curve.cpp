/*
 * Reads curves from text and evaluates them. The text is split into words, each word becomes a
 * time with its value still as text, and a curve then turns those values into numbers. Evaluation
 * finds the two keys around a time and blends between them through the chosen ease.
 */
#include "engine/rig/curve.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <tweeny/easing.h>

#include "engine/math/vec2.h"

namespace ladle::engine {
namespace {

using EaseFunction = float (*)(float);

template <class Easing>
float Eased(float t) {
  return Easing::run(t, 0.f, 1.f);
}

EaseFunction FindCurveEase(std::string_view name) {
  using tweeny::easing;
  if (name == "linear") return Eased<easing::linearEasing>;
  if (name == "smooth") return Eased<easing::sinusoidalInOutEasing>;
  // A fraction of 0 holds each key's value until the next key is reached.
  if (name == "step") return [](float) { return 0.f; };
  if (name == "in") return Eased<easing::quadraticInEasing>;
  if (name == "out") return Eased<easing::quadraticOutEasing>;
  if (name == "back") return Eased<easing::backOutEasing>;
  throw std::runtime_error(fmt::format("there is no ease \"{}\"", name));
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

float ReadNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The second test refuses trailing characters, as in "1.5x".
  if (error != std::errc{} || end != text.end())
    throw std::runtime_error(fmt::format("\"{}\" is no number", text));
  return number;
}

std::vector<WrittenKey> ReadKeys(std::string_view text) {
  const std::vector<std::string> words = SplitWords(text);
  std::vector<WrittenKey> keys;
  for (const std::string& word : words) {
    const std::size_t colon = word.find(':');
    // Three words get the times 0, 0.5 and 1. The maximum keeps a single word from dividing by
    // zero and puts it at 0.
    const float spread = keys.size() / std::max(1.f, words.size() - 1.f);
    // Without a colon, `npos` + 1 wraps to 0, so the whole word is the value.
    keys.push_back({colon == word.npos ? spread : ReadNumber(word.substr(0, colon)), word.substr(colon + 1)});
  }
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &WrittenKey::time)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a list of keys in order of time", text));
  }
  return keys;
}

Curve::Curve(std::string_view keys, std::string_view ease) : ease_(FindCurveEase(ease)) {
  for (const WrittenKey& key : ReadKeys(keys)) keys_.push_back({key.time, ReadNumber(key.value)});
}

float Curve::At(float time) const {
  // The first key later than `time`. `ReadKeys` refuses an empty list, so there is a key to return
  // even when `time` precedes them all.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  // `next` is later than `time` and `last` is not, so the divisor is above zero even where keys
  // share a time. With "0:10 1:20" and a linear ease, time 0.25 gives 12.5.
  return Lerp(last.value, next->value, ease_((time - last.time) / (next->time - last.time)));
}

}  // namespace ladle::engine
