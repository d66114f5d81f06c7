#include "progression/notices/notice_window.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"

namespace ladle::progression {

void NoticeWindow::Initialized() {
  SetText("tBuChangNum", base::Format("{0:N0}", core::DataMgr::equipBuChangNum()));
  OnClick("btOkay", &NoticeWindow::Click_Okay);
}

void NoticeWindow::Click_Okay() {
  core::DataMgr::SetEquipBuChang(false);
  shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem);
  shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
  CloseWindow();
}

}  // namespace ladle::progression
