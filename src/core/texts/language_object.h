// The language asset: every text of the game, by key, in eleven languages.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/codes/game_language.h"

namespace ladle::core {

class LanguageObject {
 public:
  static constexpr int kColumnCount = 11;

  // Of a key that is given twice, the first row counts. Throws base::FormatError for a malformed asset.
  explicit LanguageObject(std::string_view json);

  std::string GetTxt(std::string_view key, GameLanguage language) const;
  bool HasKey(std::string_view key) const { return rows_.contains(key); }

 private:
  std::map<std::string, std::array<std::string, kColumnCount>, std::less<>> rows_;
};

}  // namespace ladle::core
