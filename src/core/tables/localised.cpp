/*
 * Turns a language into a column position and copies that column's text; the short form takes the
 * language from DataMgr.
 */
#include "core/tables/localised.h"

#include <algorithm>

#include "core/data/data_mgr.h"

namespace ladle::core {

std::string Localised(const LanguageColumns& columns, GameLanguage language) {
  using enum GameLanguage;
  // Must match the order of LanguageColumns: French is found at 3, so columns[3], Fr, is read.
  constexpr std::array kOrder{
      English, ChineseSimplified, ChineseTraditional, French, German, Spanish, Portuguese,
      Italian, Russian,           Japanese,           Korean};
  const auto found = std::ranges::find(kOrder, language);
  return std::string(found == kOrder.end() ? columns.front() : columns[found - kOrder.begin()]);
}

std::string Localised(const LanguageColumns& columns) { return Localised(columns, DataMgr::gameLanguage()); }

}  // namespace ladle::core
