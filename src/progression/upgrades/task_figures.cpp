#include "progression/upgrades/task_figures.h"

#include <cctype>

namespace ladle::progression {
namespace {

constexpr std::string_view kOpen = "<color=#489A38>";
constexpr std::string_view kClose = "</color>";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A times sign belongs to the figure unless it is part of a word.
bool IsTimesAt(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] == 'x' && (at + 1 == text.size() || !IsLetter(text[at + 1]));
}

// Where the figure that starts with the digit at `at` begins.
std::size_t FigureBegin(std::string_view text, std::size_t at) {
  if (at == 0) return at;
  const char before = text[at - 1];
  if (before == '+') return at - 1;
  if (before == 'x' && (at == 1 || !IsLetter(text[at - 2]))) return at - 1;
  return at;
}

// Where it ends: after its digits and decimals, and a percent or times sign.
std::size_t FigureEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && IsDigit(text[at + 1])) {
    for (++at; at < text.size() && IsDigit(text[at]);) ++at;
  }
  for (const std::string_view percent : {"%", " %", "\u00A0%", "\u202F%"}) {
    if (text.substr(at).starts_with(percent)) return at + percent.size();
  }
  return IsTimesAt(text, at) ? at + 1 : at;
}

}  // namespace

std::string HighlightFigures(std::string_view info) {
  std::string marked;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < info.size(); ++at) {
    if (!IsDigit(info[at]) || (at > 0 && IsDigit(info[at - 1]))) continue;
    const std::size_t begin = FigureBegin(info, at);
    const std::size_t end = FigureEnd(info, at);
    marked.append(info.substr(copied, begin - copied)).append(kOpen);
    marked.append(info.substr(begin, end - begin)).append(kClose);
    copied = end;
    at = end - 1;
  }
  return marked.append(info.substr(copied));
}

}  // namespace ladle::progression
