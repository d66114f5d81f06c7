/*
 * Runs a visitor who comes and goes by a counter and offers a gift of either gems or gold. Check
 * drives it, turning to Show or Leave when the current wait is over, and both restart the counter.
 * The visit counts as over once Leave begins: the button goes and clicks do nothing, though the
 * visitor is still walking out. Disable then takes the visitor off the floor.
 */
#include "floor/visitors/lnvestor_ctr.h"

#include <array>
#include <utility>

#include "core/records/bean_chapter.h"
#include "core/records/bean_vault.h"
#include "core/requests/requests.h"
#include "core/tables/data_advert.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/taps.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/chance.h"
#include "floor/rules/prices.h"
#include "shell/windows/hud.h"

namespace ladle::floor {
namespace {

constexpr std::array kSecondsToFirstVisits = {50, 52, 55};
constexpr int kUsualStaySeconds = 15;
constexpr int kGiftGems = 6;
constexpr int kSmallStaff = 5;
constexpr float kInvestorSpeed = 3;

void ShowInvestorButton(bool isShow) {
  if (const auto hud = shell::Hud::Instance()) hud->ShowInvestorButton(isShow);
}

}  // namespace

void LnvestorCtr::Load(const Attributes& attributes) {
  PlayerBase::Load(attributes);
  groupId_ = attributes.Int("groupId");
  standPos_ = attributes.Vector("pos");
  enterPos_ = attributes.Vector("enterPos", standPos_);
}

void LnvestorCtr::Bind() {
  PlayerBase::Bind();
  OnTap(*this, "btInvestorGift", [this] { Click(); });
}

float LnvestorCtr::CurrentSpeed() const { return kInvestorSpeed; }

// showCount values of 0, 1 and 2 give 50, 52 and 55. Later visits use the table's interval, or 55
// if the group has no entry.
int LnvestorCtr::GetShowTime() const {
  const auto visits = static_cast<std::size_t>(showCount.Get());
  if (visits < kSecondsToFirstVisits.size()) return kSecondsToFirstVisits[visits];
  const core::GameDatas::Advert* advert = DataMgr::dataAdvert().GetAdvertData(groupId_);
  return advert ? advert->TimeInterval : kSecondsToFirstVisits.back();
}

int LnvestorCtr::GetLeaveTime() const {
  const core::GameDatas::Advert* advert = DataMgr::dataAdvert().GetAdvertData(groupId_);
  return advert ? advert->LeftTime : kUsualStaySeconds;
}

void LnvestorCtr::Check() {
  if (DataMgr::beanChapter().GetAllFoodIncome().IsZero()) return;
  // The counter rises by one a call and stands still while there is no food income. With a wait of
  // 50, the fiftieth call acts.
  if (++timer_ < (isShow_ ? GetLeaveTime() : GetShowTime())) return;
  isShow_ ? Leave() : Show();
}

void LnvestorCtr::Show() {
  showCount.Set(showCount.Get() + 1);
  isShow_ = true;
  timer_ = 0;
  // Cleared first, so nothing of the last visit's gift is left beside the new one.
  gift_ = {};
  if (Chance(DataMgr::beanVault().GetVaultVal(core::VaultGroup::InvestorGemChance))) {
    gift_.gems = kGiftGems;
  } else {
    gift_.gold = GetInvestorProfit(MapMgr::ActivePetBonus());
  }

  // A visitor still walking out is active, and turns back from where they are instead of jumping
  // to the entrance.
  if (!GetNode().IsActive()) SetPosition(enterPos_);
  SetActive(true);
  Find("objGift").SetActive(true);
  GoTo(standPos_, [this] {
    SetFace(Face::Viewer);
    SetSkeletonAnim(PlayerAnimEnum::WaitLock);
  });
  FloorEffects::PlaySound(shell::SoundName::ShowLnvestor);
  ShowInvestorButton(true);
}

void LnvestorCtr::Click() {
  if (isShow_) core::Open(gift_);
}

void LnvestorCtr::Leave() {
  timer_ = 0;
  isShow_ = false;
  if (MapMgr::EmployeeCount() > kSmallStaff) ++leaveCount_;
  ShowInvestorButton(false);
  // An inactive visitor has no way out to walk, but the state and the button are already reset by
  // now.
  if (!GetNode().IsActive()) return;
  Find("objGift").SetActive(false);
  GoTo(enterPos_, [this] { Disable(); });
}

void LnvestorCtr::Disable() {
  timer_ = 0;
  // After Leave the flag is already false and only the node is switched off; in the middle of a
  // visit the button is hidden as well.
  if (std::exchange(isShow_, false)) ShowInvestorButton(false);
  SetActive(false);
}

}  // namespace ladle::floor
