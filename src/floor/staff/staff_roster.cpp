/*
 * Places the avatar, creates the hired waiters and chefs from a template, and switches the invited
 * helper on. Load reads the points and skins that the later steps use. Hires already on record are
 * created at once and ready to work; those announced later start locked. Start points are handed
 * out by index, so a role never has more workers on the floor than points.
 */
#include "floor/staff/staff_roster.h"

#include <algorithm>

#include "core/records/bean_chapter.h"
#include "core/staff/helper_mgr.h"
#include "engine/templates/templates.h"
#include "floor/actors/outfits.h"
#include "floor/effects/floor_effects.h"
#include "floor/staff/player_ctr.h"

namespace ladle::floor {

void StaffRoster::Load(const Attributes& attributes) {
  waiters_ = {PlayerType::Waiter, "Waiter_", attributes.Points("waiterInitPos"),
              SkinDeck(attributes.Words("waiterSkins"))};
  chefs_ = {PlayerType::Chef, "Chef_", attributes.Points("chefInitPos"),
            SkinDeck(attributes.Words("chefSkins"))};
  playerPos_ = attributes.Vector("playerPos");
  // The avatar's place is the fallback, so it must be read first.
  helperPos_ = attributes.Vector("helperPos", playerPos_);
}

void StaffRoster::Bind() {
  myPlayer_ = &Find<PlayerCtr>("myPlayer");
  playerHelper_ = &Find<PlayerCtr>("playerHelper");
  myPlayer_->SetPosition(playerPos_);
}

void StaffRoster::OnCreate() {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  CreateWorkers(waiters_, chapter.WaiterNum(), chapter.WaiterNum(), false);
  CreateWorkers(chefs_, chapter.ChefNum(), chapter.ChefNum(), false);
  ActivateHelper();
  Keep(ChangeNotify::SubscribeCounted([this](ChangeNotifys kind, int count) { OnHired(kind, count); }));
  Keep(ChangeNotify::Subscribe(ChangeNotifys::HireHelper, [this] { ActivateHelper(); }));
}

void StaffRoster::OnHired(ChangeNotifys kind, int count) {
  if (kind == ChangeNotifys::CreateWaiter) {
    CreateWorkers(waiters_, count, DataMgr::beanChapter().WaiterNum(), true);
  } else if (kind == ChangeNotifys::CreateChef) {
    CreateWorkers(chefs_, count, DataMgr::beanChapter().ChefNum(), true);
  } else {
    return;
  }
  // Sent once the new workers exist; PetTeam answers it by having the active pets set up their
  // skills again.
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpdatePetSkill);
}

void StaffRoster::CreateWorkers(Role& role, int count, int total, bool isNew) {
  const int end = std::min(total, static_cast<int>(role.initPos.size()));
  // The total must already include the new hires. With a total of 5 and a count of 2, indexes 3
  // and 4 are filled, named with 4 and 5; with only four start points, just index 3 is. A count
  // above the total starts at 0.
  for (int index = std::max(total - count, 0); index < end; ++index) {
    Node& node = engine::Instantiate("PlayerCtr", GetNode(), false);
    node.SetName(role.name + std::to_string(index + 1));
    PlayerCtr& worker = *employeeList_.emplace_back(node.Get<PlayerCtr>());
    worker.SetPlayerType(role.type);
    role.skins.Dress(worker.skeletonAnim());
    worker.SetPosition(role.initPos[index]);
    if (isNew) worker.SetNew();
    // Switched on last, because Behave takes its home place and its lock from what is set above.
    node.SetActive(true);
  }
}

void StaffRoster::ActivateHelper() {
  if (DataMgr::gameMode() == core::GameMode::Adventure || !core::HelperMgr::IsWorking()) return;
  // The skin comes before the test for an active node, so a helper hired again while still on the
  // floor is dressed anew too.
  if (const core::BeanHelper* helper = DataMgr::helperMgr().inviteHelperBean()) {
    playerHelper_->GetNode().Get<HelperEquipCtr>()->SetSkin(*helper);
  }
  // One who is hired again may still be busy with the last job.
  if (playerHelper_->GetNode().IsActive()) return;
  playerHelper_->SetPosition(helperPos_);
  playerHelper_->SetActive(true);
  if (core::HelperMgr::HelperState() == core::HireState::Hired) FloorEffects::ShowEffSpawnYan(helperPos_);
}

}  // namespace ladle::floor
