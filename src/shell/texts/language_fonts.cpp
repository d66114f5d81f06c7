#include "shell/texts/language_fonts.h"

#include "core/settings/game_setting.h"
#include "core/texts/language_mgr.h"
#include "engine/runtime/service.h"
#include "engine/text/typesetter.h"

namespace ladle::shell {

void OpenLanguageFonts() {
  for (const core::GameLanguage language : core::kSelectableLanguages) {
    engine::TextFormat format;
    format.font = core::Settings().GetFont(language);
    engine::Service<engine::Typesetter>().Set(core::LanguageMgr::GetText(language, "k_languageName"), format,
                                              {});
  }
}

}  // namespace ladle::shell
