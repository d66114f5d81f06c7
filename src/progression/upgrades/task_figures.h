// The figures in a task's description, such as "+1", "x2", "2x" or "25 %", stand out in green.
#pragma once

#include <string>
#include <string_view>

namespace ladle::progression {

// Wraps each figure in a colour tag. The text is the table's, in any language.
std::string HighlightFigures(std::string_view info);

}  // namespace ladle::progression
