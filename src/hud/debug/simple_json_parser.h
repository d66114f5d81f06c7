// Picks one field out of a JSON text without reading the rest, so it works on a damaged text too.
#pragma once

#include <string>
#include <string_view>

namespace ladle::hud::SimpleJsonParser {

// The first field of that name, whatever its case and depth; empty if there is none. Escapes are not read.
std::string ExtractFieldFromJson(std::string_view json, std::string_view fieldName);

// -1 without a whole number under "eventType".
int ExtractEventTypeFromJson(std::string_view json);

}  // namespace ladle::hud::SimpleJsonParser
