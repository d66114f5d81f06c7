/*
 * Enters three components and four windows of the settings area by name, so that templates and the
 * window registry know them.
 */
#include "progression/settings/register.h"

#include "progression/settings/busy_mask.h"
#include "progression/settings/choose_save_window.h"
#include "progression/settings/language_select_window.h"
#include "progression/settings/quit_window.h"
#include "progression/settings/setting_window.h"
#include "progression/settings/switch_block.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterSettings() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<BusyMask>("BusyMask");
  templates.Register<ItemLanguageCtr>("ItemLanguageCtr");
  templates.Register<SwitchBlock>("SwitchBlock");

  shell::RegisterWindow<SettingWindow>("SettingWindow");
  shell::RegisterWindow<LanguageSelectWindow>("LanguageSelectWindow");
  // Sample is passed as a function and not called here, so its copy is taken when a request is
  // needed.
  shell::RegisterWindow<ChooseSaveWindow>("ChooseSaveWindow", ChooseSaveWindow::Sample);
  shell::RegisterWindow<QuitWindow>("QuitWindow");
}

}  // namespace ladle::progression
