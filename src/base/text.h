// Trimming and splitting texts, and reading numbers from them whatever the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle::base {

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one finite number that fits, with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

}  // namespace ladle::base
