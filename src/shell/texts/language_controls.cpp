/*
 * Keeps nodes in step with the language. Both controls subscribe to refreshLanguage and then
 * refresh once themselves, as the signal only tells of later changes.
 */
#include "shell/texts/language_controls.h"

#include "core/data/data_mgr.h"
#include "core/texts/language_mgr.h"
#include "engine/draw/label.h"

namespace ladle::shell {

void LanguageTextControl::OnCreate() {
  Keep(core::LanguageMgr::refreshLanguage().Connect([this] { Refresh(); }));
  Refresh();
}

void LanguageTextControl::Refresh() const {
  if (auto* label = GetNode().Get<engine::Label>()) label->SetText(core::LanguageMgr::GetText(key_));
}

void LanguageChildControl::OnStart() {
  Keep(core::LanguageMgr::refreshLanguage().Connect([this] { Refresh(); }));
  Refresh();
}

void LanguageChildControl::Refresh() const {
  const int shown = static_cast<int>(core::DataMgr::gameLanguage());
  // The children must stand in the order of the language numbers: number 2 shows the third child,
  // and a number without a child hides them all.
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(i == shown);
}

}  // namespace ladle::shell
