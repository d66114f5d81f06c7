/*
 * Shows the amount of the compensation and, on btOkay, clears its pending mark, plays the gem
 * effect and sound, and closes.
 */
#include "progression/notices/notice_window.h"

#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/numbers/device_format.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"

namespace ladle::progression {

void NoticeWindow::Initialized() {
  SetText("tBuChangNum", core::GroupedText(core::DataMgr::equipBuChangNum()));
  OnClick("btOkay", &NoticeWindow::Click_Okay);
}

void NoticeWindow::Click_Okay() {
  core::DataMgr::SetEquipBuChang(false);
  shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem);
  shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
  // Comes after the mark is cleared, so a listener that looks at it finds the new state.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
  CloseWindow();
}

}  // namespace ladle::progression
