/*
 * Finds a quoted name followed by a colon, ignoring case, and cuts out the value behind it by
 * plain text search, without building a tree.
 */
#include "hud/debug/simple_json_parser.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace ladle::hud::SimpleJsonParser {

std::string ExtractFieldFromJson(std::string_view json, std::string_view fieldName) {
  const std::string label = '"' + std::string(fieldName) + "\":";
  const auto found = std::ranges::search(
      json, label, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  if (found.empty()) return {};

  std::string_view rest(found.end(), json.end());
  // With nothing but blanks left the search gives npos, and min brings that down to the size, as
  // remove_prefix must not pass the end.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
  const bool isQuoted = rest.starts_with('"');
  if (isQuoted) rest.remove_prefix(1);
  // In {"eventType": 12} the value ends at the brace and gives 12. A value with no end mark gives
  // an empty string.
  const std::size_t end = rest.find_first_of(isQuoted ? "\"" : ",} ");
  if (end == rest.npos) return {};
  return std::string(isQuoted ? rest.substr(0, end) : base::Trim(rest.substr(0, end)));
}

int ExtractEventTypeFromJson(std::string_view json) {
  return base::TryParseInt(ExtractFieldFromJson(json, "eventType")).value_or(-1);
}

}  // namespace ladle::hud::SimpleJsonParser
