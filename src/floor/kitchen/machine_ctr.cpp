/*
 * Shows a food machine as the player's records have it, and passes taps on to the unlock and
 * upgrade rules. The nodes are looked up in Bind, and OnStart prepares the stations before the
 * first refresh. From then on data changes drive the display: the purchase methods do not redraw
 * the stations, which follow when the matching notification arrives. Cooks come in by another
 * path, as the order book asks FreeTable for a station.
 */
#include "floor/kitchen/machine_ctr.h"

#include <algorithm>
#include <ranges>

#include "core/guide/guide_flags.h"
#include "core/records/bean_chapter.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/pop_in.h"
#include "floor/effects/taps.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/map/map_mgr.h"

namespace ladle::floor {
namespace {

constexpr float kSecondsToEmpty = 1;
// The pill stands just in front of the stations, and behind whoever walks past them.
constexpr Vec2 kInFront{0, -0.02f};
constexpr Vec2 kAboveTheMachine{0, 1.5f};
// The arrow that offers an upgrade stands at the top right of the last station in use.
constexpr Vec2 kTopRight{0.5f, 1.35f};
// The bar that promises a second station shows over these levels.
constexpr int kFirstPromiseLevel = 6;
constexpr int kSecondStationLevel = 10;

}  // namespace

void MachineCtr::Load(const Attributes& attributes) {
  groupId_ = attributes.Int("groupId");
  isSelfMake_ = attributes.Bool("isSelfMake");
  cookType_ =
      attributes.Choice("cookType", {{"Chef", PlayerType::Chef}, {"Waiter", PlayerType::Waiter}}, cookType_);
  rig_ = attributes.Text("rig");
  skin_ = attributes.Text("skin");
  // Left empty when the attribute is missing, in which case RefreshPill centres the pill between
  // the stations.
  if (attributes.Has("pillPos")) pillPos_ = attributes.Vector("pillPos");
  GetNode().SetName("Machine_" + std::to_string(groupId_));
}

void MachineCtr::Bind() {
  cookTableCtrs_ = GetNode().GetAll<CookTableCtr>();
  objLock_ = &Find("objLock");
  objUnlock_ = &Find("objUnlock");
  canUnlockMark_ = &Find("canUnlockMark");
  canUpgradeMark_ = &Find("canUpgradeMark");
  OnTap(*this, "btLock", [this] { ClickShowUnlock(); });
  OnTap(*this, "btLevel", [this] { ClickShowUpgrade(); });
}

void MachineCtr::OnStart() {
  // Stations the records already grant count as open from the start; those earned later arrive
  // boxed.
  const int stations = DataMgr::beanChapter().GetMachineNum(groupId_);
  for (int i = 0; i < std::ssize(cookTableCtrs_); ++i)
    cookTableCtrs_[i]->SetData(*this, rig_, skin_, i < stations);
  Find<engine::Sprite>("foodIcon/picture").SetSprite(FoodIcon());
  RefreshMachineState();
  Keep(ChangeNotify::Subscribe([this](ChangeNotifys kind) { OnDataModifyHandleSingle(kind); }));
}

void MachineCtr::OnDataModifyHandleSingle(ChangeNotifys kind) {
  switch (kind) {
    using enum ChangeNotifys;
    // Gold affects what can be afforded but neither stations nor prices, so the marks alone are
    // refreshed.
    case GoldChange:
      return RefreshCanUpgradeMark();
    // The last three change the discounts.
    case FirstFood:
    case UnlockMachine:
    case UpgradeMachine:
    case EquipChange:
    case HireHelper:
    case HelperTimeUp:
      return RefreshMachineState();
    default:
      return;
  }
}

int MachineCtr::Level() const { return DataMgr::beanChapter().GetMachineLv(groupId_); }

const std::string& MachineCtr::FoodIcon() const { return DataMgr::beanChapter().GetFoodIconName(groupId_); }

float MachineCtr::GetCookingTime(bool isIncome) const {
  // A self-making machine has two times: with isIncome the full making time, and otherwise the 1
  // second a cook spends emptying it. For other machines both are the making time.
  return isSelfMake_ && !isIncome ? kSecondsToEmpty : GetMakeTime(groupId_);
}

CookTableCtr* MachineCtr::FreeTable(PlayerType cook) const {
  // An Almighty cook passes at any machine, while others must match its cook type. A Chef gets
  // null at a Waiter machine even if a station is free.
  if (cook != cookType_ && cook != PlayerType::Almighty) return nullptr;
  const auto found = std::ranges::find_if(cookTableCtrs_, &CookTableCtr::IsFree);
  return found == cookTableCtrs_.end() ? nullptr : *found;
}

void MachineCtr::RefreshMachineState() {
  // Capped at the stations the map has, because RefreshPill uses this number to index
  // cookTableCtrs_.
  const int stations =
      std::min(DataMgr::beanChapter().GetMachineNum(groupId_), static_cast<int>(cookTableCtrs_.size()));
  // The order of these steps matters. RefreshPill asks the stations whether they are boxed, so
  // they are updated first, and the marks come last because they read whether the lock and the
  // pill are active.
  for (int i = 0; i < std::ssize(cookTableCtrs_); ++i) cookTableCtrs_[i]->ShowMachine(i < stations);
  RefreshUnlockState();
  RefreshPill(stations);
  RefreshCanUpgradeMark();
}

// The first machine is offered only once a guest has asked for its dish.
bool MachineCtr::IsLockShown() const {
  // isFirstOrder turns true with the first order and stays true. The FirstFood notification sent
  // at that moment brings the refresh that reveals this lock.
  return IsMachineOnOffer(groupId_) && (groupId_ != 0 || MapMgr::Instance()->Orders().isFirstOrder());
}

void MachineCtr::RefreshUnlockState() {
  // The price and arrow below are left alone while the lock is hidden, and are filled in by the
  // refresh that shows it.
  objLock_->SetActive(IsLockShown());
  if (!objLock_->IsActive()) return;
  objLock_->Find<engine::Label>("tLockCost").SetText(GetUpgradeCost(groupId_).ToFormatString());
  objLock_->Find("guideLockArrow").SetActive(groupId_ == 0 && core::guide::GuideUnlockMachine.Get() == 0);
}

void MachineCtr::RefreshPill(int stations) {
  // A machine that is still all in boxes has nothing to wear the pill.
  objUnlock_->SetActive(stations > 0 &&
                        !std::all_of(cookTableCtrs_.begin(), cookTableCtrs_.begin() + stations,
                                     [](const CookTableCtr* table) { return table->IsBoxed(); }));
  if (!objUnlock_->IsActive()) return;

  // From here on stations is at least 1, so front() and the index stations - 1 are valid.
  const Vec2 first = cookTableCtrs_.front()->GetNode().Position();
  const Vec2 last = cookTableCtrs_[stations - 1]->GetNode().Position();
  // Without a position of its own the pill goes midway: stations at x 2 and x 4 put it at x 3.
  objUnlock_->SetPosition(pillPos_.value_or(Lerp(first, last, 0.5f)) + kInFront);
  const int level = Level();
  objUnlock_->Find<engine::Label>("tPillLevel").SetText(std::to_string(level));
  objUnlock_->Find("maxStar").SetActive(DataMgr::beanChapter().IsMachineMaxLv(groupId_));

  // With one station of two granted, the bar shows from level 6 to level 9, filled from 0.6 to
  // 0.9. At level 10 the promise ends, and it also ends as soon as no station is left to add.
  const bool isStationNear =
      level >= kFirstPromiseLevel && level < kSecondStationLevel && stations < std::ssize(cookTableCtrs_);
  objUnlock_->Find("viewNewMachineProgress")
      .SetActive(isStationNear && DataMgr::gameMode() != core::GameMode::Endless);
  objUnlock_->Find<engine::Image>("iNewMachineProgress")
      .SetFillAmount(static_cast<float>(level) / kSecondStationLevel);
}

void MachineCtr::RefreshCanUpgradeMark() {
  // Reads the active state set by RefreshUnlockState and RefreshPill. An open bubble suppresses
  // the marks whatever the player can afford.
  const bool isInView = objLock_->IsActive() || objUnlock_->IsActive();
  const bool isAffordable = isInView && !isBubbleOpen_ && CanAffordMachine(groupId_);
  canUnlockMark_->SetActive(isAffordable);
  canUpgradeMark_->SetActive(isAffordable && objUnlock_->IsActive());
  if (!canUpgradeMark_->IsActive()) return;
  // Searches from the back, so boxed stations are skipped: with two in use and a third in its box,
  // the arrow stands at the second. If none is in use it keeps its place.
  const auto last = std::ranges::find_if(cookTableCtrs_ | std::views::reverse, &CookTableCtr::IsInUse);
  if (last != cookTableCtrs_.rend()) canUpgradeMark_->SetPosition((*last)->GetNode().Position() + kTopRight);
}

void MachineCtr::ClickShowUnlock() {
  // Set before the refresh, which reads this flag to decide whether the guide arrow still shows.
  if (core::guide::GuideUnlockMachine.Get() == 0) core::guide::GuideUnlockMachine.Set(1);
  RefreshUnlockState();
  ClickShowUpgrade();
}

void MachineCtr::ClickShowUpgrade() {
  // The sound depends on the request being accepted, so a tap that opens nothing stays silent.
  if (core::Open(core::MachineBubbleRequest{groupId_})) FloorEffects::PlaySound(shell::SoundName::TouchUp);
}

Vec2 MachineCtr::BubblePos() const {
  // With no pill showing, as on a locked machine, the bubble points above the machine's own node
  // instead.
  return (objUnlock_->IsActive() ? *objUnlock_ : GetNode()).Position() + kAboveTheMachine;
}

std::optional<Vec2> MachineCtr::PillPos() const {
  if (!objUnlock_->IsActive()) return std::nullopt;
  return objUnlock_->Position();
}

void MachineCtr::SetBubbleOpen(bool isOpen) {
  isBubbleOpen_ = isOpen;
  objLock_->Find("priceTag").SetActive(!isOpen);
  RefreshCanUpgradeMark();
}

bool MachineCtr::ClickUnlock() {
  if (!UnlockMachine(groupId_)) return false;
  // Queued once the purchase has gone through, so that OrderBook draws the new dish ahead of its
  // random choices.
  MapMgr::Instance()->Orders().AddNewDish(groupId_);
  return true;
}

std::optional<MachineUpgrade> MachineCtr::ClickUpgrade() {
  constexpr float kPulseScale = 1.05f;
  constexpr float kPulseSeconds = 0.2f;
  const std::optional<MachineUpgrade> upgrade = UpgradeMachine(groupId_);
  // A refused upgrade leaves here, before the pulse and the effect.
  if (!upgrade) return std::nullopt;
  Node& icon = Find("foodIcon");
  Pulse(icon, kPulseScale, kPulseSeconds);
  FloorEffects::ShowEffUpgradeMachine(icon.Position());
  return upgrade;
}

}  // namespace ladle::floor
