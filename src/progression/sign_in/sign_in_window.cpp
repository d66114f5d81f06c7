/*
 * Draws the sign-in from the player's record and passes a tap on a card to the claim rules. The
 * window picks one of the three pages by the number of days claimed, while each card works out its
 * own look from its day number. Cards listen for changes just while they are enabled, and redraw
 * on a claim or a new day. The shared base does the subscribing and claiming; the two kinds of
 * card supply the first drawing, the state and the effect after a claim.
 */
#include "progression/sign_in/sign_in_window.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_shop.h"
#include "core/tables/data_sign_in.h"
#include "floor/map/game_mgr.h"
#include "progression/sign_in/sign_in_claims.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

constexpr int kDaysAPage = 7;
// The shop rows of the two profit boosts, whose lengths the cards show.
constexpr int kBoost2XRow = 101;
constexpr int kBoost5XRow = 102;

// Dereferences the row unchecked, so a card's dayIndex must be a day that the table has.
const core::GameDatas::SignIn& RowOf(int day) { return *DataMgr::dataSignIn().GetSignIn(day); }

const char* IconOf(SignInReward reward) {
  switch (reward) {
    case SignInReward::Gems:
      return "icons/gems";
    case SignInReward::SmallBox:
      return "boxes/small";
    case SignInReward::BigBox:
      return "boxes/big";
    case SignInReward::Boost2X:
      return "icons/bolt";
    case SignInReward::Boost5X:
      return "emoji:🚀";
    default:
      return "icons/gift";
  }
}

std::string AmountOf(const core::GameDatas::SignIn& row) {
  switch (RewardOf(row)) {
    case SignInReward::None:
    case SignInReward::Gems:
      return std::to_string(row.RewardValue);
    case SignInReward::SmallBox:
    case SignInReward::BigBox:
      return base::Format("x{0}", row.RewardValue);
    case SignInReward::Boost2X:
      // A boost's length comes from the shop's row; the sign-in row's RewardValue plays no part.
      return base::Format("{0}m", DataMgr::dataShop().GetProfitBoostTime(kBoost2XRow));
    case SignInReward::Boost5X:
      return base::Format("{0}m", DataMgr::dataShop().GetProfitBoostTime(kBoost5XRow));
    default:
      return {};
  }
}

}  // namespace

void SignInWindow::RefreshHud() {
  // The page follows the days claimed, not the day open now: 6 shows the first page, 7 the second,
  // and 14 or more the third.
  const int claimed = DataMgr::beanPlayer().SignInDay();
  SetShown("viewDay7", claimed < kDaysAPage);
  SetShown("viewDay14", claimed >= kDaysAPage && claimed < 2 * kDaysAPage);
  SetShown("viewDay21", claimed >= 2 * kDaysAPage);
}

void SignInWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::SignIn) RefreshHud();
}

void SignInCard::Bind() {
  GetNode().SetName("ItemSignIn_" + std::to_string(dayIndex_));
  OnClick("btGetRewards", &SignInCard::Click_Rewards);
}

void SignInCard::OnEnable() {
  // Enabling can happen many times, but a day's title and reward stay the same, so they are drawn
  // just the first time.
  if (!std::exchange(isShown_, true)) {
    Find<shell::MyText>("tDay").SetT(
        [day = dayIndex_](shell::MyText& text) { text.SetText(shell::Text("k_day", day)); });
    FirstShow();
  }
  signIn_ = core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    if (kind == core::ChangeNotifys::SignIn || kind == core::ChangeNotifys::SignNewDay) UpdateState();
  });
  tick_ = floor::GameMgr::refreshHandle().Connect([this] { OnTick(); });
  // Draws the state now: changes that came while the card was disabled did not reach it.
  UpdateState();
  OnTick();
}

void SignInCard::OnDisable() {
  // Assigning an empty subscription drops the old one, so a disabled card gets no more calls.
  signIn_ = {};
  tick_ = {};
}

bool SignInCard::IsToday() const { return ClaimableSignInDay() == dayIndex_; }

bool SignInCard::IsClaimed() const { return dayIndex_ <= DataMgr::beanPlayer().SignInDay(); }

void SignInCard::Click_Rewards() {
  // The rules check the day again, so a tap on a card that is out of date gets no effect and no
  // sound.
  if (!ClaimSignIn(dayIndex_)) return;
  ShowClaim();
  shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
}

void ItemSignInCtr::FirstShow() {
  const core::GameDatas::SignIn& row = RowOf(dayIndex_);
  SetSprite("iReward", IconOf(RewardOf(row)));
  SetText("tNum", AmountOf(row));
}

void ItemSignInCtr::UpdateState() {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  // Suppose three days are claimed, the third of them today. Cards 1 to 3 are ticked, card 4
  // counts down, and cards 5 onwards show goFace. When the new day comes, card 4 swaps its
  // countdown for the claim button, provided that its reward can be given.
  const int next = player.SignInDay() + 1;
  const bool isToday = IsToday() && CanGrantSignIn(dayIndex_);
  // Only a day taken is ticked: today's card, waiting to be claimed, shows its button alone.
  SetShown("goDuihao", IsClaimed());
  SetShown("btGetRewards", isToday);
  SetShown("goMark", isToday);
  SetShown("goFace", dayIndex_ > next);
  SetShown("viewCountDown", dayIndex_ == next && player.IsSignInToDay());
}

void ItemSignInCtr::RefreshCdTime() {
  // UpdateState shows the countdown on the next day's card alone, so the other cards leave here on
  // every tick.
  if (!Find("viewCountDown").IsActive()) return;
  const base::TimeSpan left = TimeToNextSignIn();
  // Midnight: the next day may be taken. The day check, which would find it within the second, finds it now.
  if (left <= base::TimeSpan()) {
    // Hiding the countdown first also ends this branch: later ticks return at the top until
    // UpdateState shows it again.
    SetShown("viewCountDown", false);
    DataMgr::beanPlayer().CheckSignInNewDay();
    return;
  }
  // An hour or more reads like "01h 05m"; below that the seconds matter and it reads like "59m
  // 30s".
  if (left.Hours() <= 0) {
    SetText("tCountDown", base::Format("{0:00}m {1:00}s", left.Minutes(), left.Seconds()));
  } else {
    SetText("tCountDown", base::Format("{0:00}h {1:00}m", left.Hours(), left.Minutes()));
  }
}

void ItemSignInCtr::ShowClaim() {
  // Gems and boosts fly from the card's icon. Boxes have no effect here, because the box window
  // shows them.
  switch (RewardOf(RowOf(dayIndex_))) {
    case SignInReward::Gems:
      shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem, Find("iReward").Position());
      break;
    case SignInReward::Boost2X:
      shell::UIFlyMgr::CreatFlyPurBoostIcon(shell::ResType::Pur2X, Find("iReward"));
      break;
    case SignInReward::Boost5X:
      shell::UIFlyMgr::CreatFlyPurBoostIcon(shell::ResType::Pur5X, Find("iReward"));
      break;
    default:
      break;
  }
}

void ItemSignInEquipCtr::FirstShow() {
  const int equipId = RowOf(dayIndex_).RewardValue;
  // An item that the equipment table lacks leaves the icon and cell as the template has them.
  if (const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(equipId)) {
    SetSprite("iIcon", core::Settings().GetEquipIcon(row->IconName));
    SetSprite("iCell", core::Settings().GetEquipQualitySprites(row->Quality).equipBg);
  }
  Find<shell::MyText>("tEquipName").SetT([equipId](shell::MyText& text) {
    text.SetText(DataMgr::dataEquip().GetEquipName(equipId));
  });
  OnClick("goHelp", [equipId] {
    // Looks the row up by id at the click, so the handler holds no pointer into the table.
    const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(equipId);
    if (row) core::Open(core::EquipInfoRequest{.previewRow = row});
  });
}

void ItemSignInEquipCtr::UpdateState() {
  const bool isToday = IsToday() && CanGrantSignIn(dayIndex_);
  // The item's tick shows only on the day that it was claimed.
  SetShown("goDuihao", IsClaimed() && DataMgr::beanPlayer().IsSignInToDay());
  SetShown("btGetRewards", isToday);
  SetShown("goMark", isToday);
  // The help button gives way to the claim button, so exactly one of them is shown.
  SetShown("goHelp", !isToday);
}

// Nothing is flown from here, as granting the item already sends its card flying; the tick and
// buttons are just redrawn.
void ItemSignInEquipCtr::ShowClaim() { UpdateState(); }

}  // namespace ladle::progression
