// The list of languages.
#pragma once

#include "core/codes/game_language.h"
#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

// One language, named in its own words and font.
class ItemLanguageCtr : public shell::View {
 public:
  // Gives the row its language and then makes it active.
  void SetData(core::GameLanguage language);

 protected:
  void OnCreate() override;
  // Places the mark whenever the row becomes active, without waiting for a change of language.
  void OnEnable() override { UpdateState(); }

 private:
  void UpdateState();
  void Click();

  // A placeholder until SetData names the row's language.
  core::GameLanguage language_ = core::GameLanguage::English;
};

class LanguageSelectWindow : public shell::BaseWindow<LanguageSelectWindow, core::LanguageSelectRequest> {
 protected:
  void Initialized() override;
  // The list stays still while the window opens; WindowShowed lets it scroll.
  void OnShowSetData(const Request&) override { AllowScrolling(false); }
  void WindowShowed() override { AllowScrolling(true); }

 private:
  void AllowScrolling(bool allow);
};

}  // namespace ladle::progression
