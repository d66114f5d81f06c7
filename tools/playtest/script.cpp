/*
 * Turns script text into steps that are ready to run. ParseScript drops comments and blank lines,
 * and ParseStep tries the commands whose usage has the same first word until Match accepts the
 * line. Match walks the usage and the line side by side, checks keywords and kinds of argument,
 * and gathers the values. A line that fits no command throws, and then no steps are returned at
 * all.
 */
#include "playtest/script.h"

#include <cctype>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "base/text.h"

namespace ladle::playtest {
namespace {

// Moves the text on to the next word: "goto 2-3" gives "goto" and leaves "2-3". Empty text gives
// an empty word.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  text = base::Trim(text.substr(word.size()));
  return word;
}

std::string_view WithoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return base::Trim(line.substr(0, i));
  }
  return base::Trim(line);
}

bool Suits(std::string_view kind, std::string_view value) {
  const auto number = base::TryParseDouble(value);
  if (kind == "N") return base::TryParseInt(value).has_value();
  if (kind == "DX" || kind == "DY") return number && std::isfinite(*number);
  if (kind.ends_with("SECONDS")) return number && std::isfinite(*number) && *number >= 0;
  return !value.empty();
}

std::optional<Arguments> Match(std::string_view usage, std::string_view line) {
  std::vector<std::string> values;
  while (!usage.empty()) {
    std::string_view kind = TakeWord(usage);
    if (kind.starts_with('[')) {
      // An argument that is left out adds no value, so Number gives its fallback for it.
      if (line.empty()) break;
      kind = kind.substr(1, kind.size() - 2);
    }
    if (kind == "TEXT" || kind == "VALUE") {
      // Takes the whole line, even an empty one, and leaves nothing over for the check at the end.
      values.emplace_back(std::exchange(line, {}));
      continue;
    }
    const std::string_view word = TakeWord(line);
    const bool isKeyword = std::islower(static_cast<unsigned char>(kind.front()));
    if (isKeyword ? word != kind : !Suits(kind, word)) return std::nullopt;
    if (!isKeyword) values.emplace_back(word);
  }
  return line.empty() ? std::optional(Arguments(std::move(values))) : std::nullopt;
}

Step ParseStep(int number, std::string_view line, const Commands& commands) {
  const auto firstWord = [](std::string_view text) { return TakeWord(text); };
  std::string forms;
  for (const Command& command : commands) {
    if (firstWord(command.usage) != firstWord(line)) continue;
    if (auto arguments = Match(command.usage, line))
      return {number, std::string(line), &command, std::move(*arguments)};
    // Gathered for the message, such as "expected set int KEY N or set text KEY TEXT".
    forms += (forms.empty() ? "expected " : " or ") + command.usage;
  }
  throw ScriptError(
      fmt::format("line {}: {}: {}", number, line, forms.empty() ? "there is no such command" : forms));
}

}  // namespace

double Arguments::Number(std::size_t index, double fallback) const {
  return base::TryParseDouble(Text(index)).value_or(fallback);
}

std::vector<Step> ParseScript(std::string_view script, const Commands& commands) {
  std::vector<Step> steps;
  int number = 0;
  for (const auto& written : base::Split(script, '\n')) {
    // Blank and comment lines count too, so the number fits the script as written.
    ++number;
    if (const std::string_view line = WithoutComment(written); !line.empty())
      steps.push_back(ParseStep(number, line, commands));
  }
  return steps;
}

}  // namespace ladle::playtest
