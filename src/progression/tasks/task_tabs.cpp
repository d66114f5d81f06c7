/*
 * Switches a task window between its daily and weekly pages, by tap through the toggles' signal or
 * directly as the window opens.
 */
#include "progression/tasks/task_tabs.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::progression {

void WireTaskTabs(engine::Node& window, engine::Host& owner) {
  for (const bool isDaily : {true, false}) {
    auto& tab = window.Find<engine::Toggle>(isDaily ? "tgDaily" : "tgWeekly");
    // The callback holds the window by reference, so the window must live as long as the owner
    // keeps the connection.
    owner.Keep(tab.onChanged.Connect([&window, isDaily](bool on) {
      // A toggle reports being switched off too; acting on that would bring its page back.
      if (!on) return;
      shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
      ShowTaskTab(window, isDaily);
    }));
  }
}

void ShowTaskTab(engine::Node& window, bool isDaily) {
  window.Find("viewDaily").SetActive(isDaily);
  window.Find("viewWeekly").SetActive(!isDaily);
}

void OpenTaskTabs(engine::Node& window, bool dailyHasNews, bool weeklyHasNews) {
  for (const char* page : {"srDaily", "srWeekly"}) {
    auto& scroll = window.Find<engine::ScrollView>(page);
    scroll.SetAxes(false, false);
    scroll.Content().SetAnchoredPosition({});
  }
  if (!dailyHasNews && !weeklyHasNews) return;
  // Set silently to avoid the tap's sound, which is why the page is switched by hand below.
  window.Find<engine::Toggle>(dailyHasNews ? "tgDaily" : "tgWeekly").SetOnSilently(true);
  window.Find<engine::Toggle>(dailyHasNews ? "tgWeekly" : "tgDaily").SetOnSilently(false);
  ShowTaskTab(window, dailyHasNews);
}

}  // namespace ladle::progression
