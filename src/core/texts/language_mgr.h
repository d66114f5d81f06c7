// Looks up the game's texts by key. The language asset is read at first use.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "core/codes/game_language.h"

namespace ladle::core {

// What the language list offers, in its order.
inline constexpr std::array kSelectableLanguages = {
    GameLanguage::English,    GameLanguage::French,  GameLanguage::German,  GameLanguage::Spanish,
    GameLanguage::Portuguese, GameLanguage::Russian, GameLanguage::Italian, GameLanguage::ChineseTraditional,
    GameLanguage::Japanese,   GameLanguage::Korean};

class LanguageMgr {
 public:
  // A key that has no text gives the key itself. A language that has no column gives English.
  static std::string GetText(std::string_view key);
  static std::string GetText(GameLanguage language, std::string_view key);
  static bool HasKey(std::string_view key);

  // Raised when the game language has changed, for every text to be read again.
  static base::Signal<>& refreshLanguage();
  static void Refresh();
  static void ReloadLanguageData();
};

}  // namespace ladle::core
