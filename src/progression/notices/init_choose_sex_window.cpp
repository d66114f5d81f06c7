/*
 * Shows two portraits and stores which one the player picks. Initialized starts from the sex in
 * the player record, a click writes the new one there and redraws through ChooseSex, and btOkay
 * saves the record and ends the question.
 */
#include "progression/notices/init_choose_sex_window.h"

#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "engine/draw/rig.h"

namespace ladle::progression {
namespace {

constexpr int kBoy = 0;
constexpr int kGirl = 1;

}  // namespace

void InitChooseSexWindow::Initialized() {
  OnClick("iBoy", [this] { Click_Sex(kBoy); });
  OnClick("iGirl", [this] { Click_Sex(kGirl); });
  OnClick("btOkay", &InitChooseSexWindow::Click_Okay);
  ChooseSex(core::DataMgr::beanPlayer().PlayerSex());
}

// Draws the choice without storing it, so Initialized can use it too. A value other than kBoy is
// drawn as the girl.
void InitChooseSexWindow::ChooseSex(int sex) {
  const bool isBoy = sex == kBoy;
  SetShown("goChooseBoy", isBoy);
  SetShown("goChooseGirl", !isBoy);
  SetSprite("iBoy", isBoy ? "ui/portrait:sky" : "ui/portrait:stone");
  SetSprite("iGirl", isBoy ? "ui/portrait:stone" : "ui/portrait:berry");
  Find<engine::Rig>("iBoy/figure").Play(isBoy ? "cheer" : "idle", true);
  Find<engine::Rig>("iGirl/figure").Play(isBoy ? "idle" : "cheer", true);
}

void InitChooseSexWindow::Click_Sex(int sex) {
  core::DataMgr::beanPlayer().SetPlayerSex(sex);
  ChooseSex(sex);
  // Goes out after the record has changed, so a listener that reads the sex finds the new one.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::ChangeSex);
}

void InitChooseSexWindow::Click_Okay() {
  // The question is never asked again, so its answer is stored with the flag.
  core::DataMgr::beanPlayer().Save();
  core::BeanPlayer::InitChooseSex.Set(1);
  CloseWindow();
}

}  // namespace ladle::progression
