/*
 * Opens each font by setting a short text in it once and dropping the result. Only the side effect
 * counts: the time it takes is spent here and not when the fonts are first seen.
 */
#include "shell/texts/language_fonts.h"

#include <string>

#include "core/settings/game_setting.h"
#include "core/texts/language_mgr.h"
#include "engine/runtime/service.h"
#include "engine/text/typesetter.h"

namespace ladle::shell {
namespace {

void Open(const std::string& font, const std::string& sample) {
  engine::TextFormat format;
  format.font = font;
  engine::Service<engine::Typesetter>().Set(sample, format, {});
}

// Looks the name up in the given language, not the current one, so the sample is in the script its
// font has to draw.
std::string NameOf(core::GameLanguage language) {
  return core::LanguageMgr::GetText(language, "k_languageName");
}

}  // namespace

void OpenLanguageFonts() {
  for (const core::GameLanguage language : core::kSelectableLanguages)
    Open(core::Settings().GetFont(language), NameOf(language));
  // The debug tools write Chinese in the default font.
  Open(core::Settings().GetFont(core::GameLanguage::English), NameOf(core::GameLanguage::ChineseSimplified));
}

}  // namespace ladle::shell
