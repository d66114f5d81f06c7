// Picks a text among the language columns of a row.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/codes/game_language.h"

namespace ladle::core {

// The columns in the order of the tables: English, then Cn, Tw, Fr, De, Es, Pt, It, Ru, Ja, Ko.
using LanguageColumns = std::array<std::string_view, 11>;

// The column of `language`; English for a language that has none.
std::string Localised(const LanguageColumns& columns, GameLanguage language);

// The column of the game's language.
std::string Localised(const LanguageColumns& columns);

}  // namespace ladle::core
