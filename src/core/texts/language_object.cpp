/*
 * Turns the JSON rows of the language asset into a map from key to an array of texts, and answers
 * lookups from that map. One table of columns sets the order of the array for the constructor and
 * for GetTxt alike, so an index means the same language in both.
 */
#include "core/texts/language_object.h"

#include <algorithm>

#include "base/json.h"

namespace ladle::core {
namespace {

struct LanguageColumn {
  GameLanguage language;
  std::string_view name;
};

// The first serves every language that is not listed.
constexpr std::array<LanguageColumn, LanguageObject::kColumnCount> kLanguageColumns = {{
    {GameLanguage::English, "EnLanguage"},
    {GameLanguage::ChineseSimplified, "CnLanguage"},
    {GameLanguage::ChineseTraditional, "CtLanguage"},
    {GameLanguage::French, "French"},
    {GameLanguage::German, "German"},
    {GameLanguage::Spanish, "Spanish"},
    {GameLanguage::Portuguese, "Portuguese"},
    {GameLanguage::Italian, "Italian"},
    {GameLanguage::Russian, "Russian"},
    {GameLanguage::Japanese, "Japanese"},
    {GameLanguage::Korean, "Korean"},
}};

}  // namespace

LanguageObject::LanguageObject(std::string_view json) {
  const base::Json asset = base::Json::Parse(json);
  for (const base::Json& row : asset["languages"].Items()) {
    const auto [entry, isNew] = rows_.try_emplace(row["Key"].AsString());
    if (!isNew) continue;
    // Fills the array in the table's order, whatever the order in the JSON: index 0 takes
    // "EnLanguage", index 3 "French".
    std::ranges::transform(kLanguageColumns, entry->second.begin(),
                           [&row](const LanguageColumn& column) { return row[column.name].AsString(); });
  }
}

std::string LanguageObject::GetTxt(std::string_view key, GameLanguage language) const {
  const auto row = rows_.find(key);
  if (row == rows_.end()) return std::string(key);
  const auto column = std::ranges::find(kLanguageColumns, language, &LanguageColumn::language);
  // Korean, the last entry, gives index 10. A language that is not found gives 0, the English
  // text.
  return row->second[column == kLanguageColumns.end() ? 0 : column - kLanguageColumns.begin()];
}

}  // namespace ladle::core
