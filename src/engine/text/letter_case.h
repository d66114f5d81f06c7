// Letter case in any script, for a word that sits inside a sentence.
#pragma once

#include <string>
#include <string_view>

namespace ladle::engine {

// "Épique" becomes "épique" and "Редкий" "редкий"; scripts without case stay as they are.
std::string LowerCase(std::string_view text);

}  // namespace ladle::engine
