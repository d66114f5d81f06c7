/*
 * Builds one row per selectable language and keeps the mark on the current one. A click on a row
 * changes the language and saves; the mark is set again when the refreshLanguage signal fires,
 * which each row listens to.
 */
#include "progression/settings/language_select_window.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/texts/language_mgr.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "shell/texts/my_text.h"

namespace ladle::progression {

void ItemLanguageCtr::SetData(core::GameLanguage language) {
  language_ = language;
  auto& tText = Find<shell::MyText>("tText");
  tText.PinFont(language);
  tText.SetText(core::LanguageMgr::GetText(language, "k_languageName"));
  // Goes last: OnEnable places the mark by language_, which must be set by then.
  SetActive(true);
}

void ItemLanguageCtr::OnCreate() {
  OnClick("", &ItemLanguageCtr::Click);
  Keep(core::LanguageMgr::refreshLanguage().Connect([this] { UpdateState(); }));
}

void ItemLanguageCtr::UpdateState() { SetShown("goMark", language_ == core::DataMgr::gameLanguage()); }

void ItemLanguageCtr::Click() {
  // A click on the current language ends here, so it costs no save.
  if (language_ == core::DataMgr::gameLanguage()) return;
  core::DataMgr::SetGameLanguage(language_);
  core::NativeBridge::SaveData();
}

void LanguageSelectWindow::Initialized() {
  for (const core::GameLanguage language : core::kSelectableLanguages) {
    engine::Node& row = engine::Instantiate("ItemLanguageCtr", Find("content"), false);
    row.SetName(base::Format("language{0}", static_cast<int>(language)));
    row.Get<ItemLanguageCtr>()->SetData(language);
  }
}

void LanguageSelectWindow::AllowScrolling(bool allow) {
  // The first axis stays off; `allow` switches the second alone.
  Find<engine::ScrollView>("list").SetAxes(false, allow);
}

}  // namespace ladle::progression
