// The game's texts in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "core/texts/language_mgr.h"

namespace ladle::shell {

// Text("k_level", 3) fills the text's {0}.
template <class... Args>
std::string Text(std::string_view key, const Args&... args) {
  std::string text = core::LanguageMgr::GetText(key);
  if constexpr (sizeof...(args) > 0) text = base::Format(text, args...);
  return text;
}

// "1 item", "6 items".
inline std::string ItemCount(int count) {
  return base::Format("{0} {1}", count, Text(count == 1 ? "k_item" : "k_items"));
}

}  // namespace ladle::shell
