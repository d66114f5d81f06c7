/*
 * Sells boosts, coins and boxes for gems, and gives a free box for watching an ad. GemRow holds
 * the common path: Click_Buy checks the price, takes the gems, calls the row's own Bought, saves,
 * and then announces GemChange, which redraws the enabled rows. The rows differ in what Bought
 * grants, and box rows also pick their shop row by Box(). The free box stays off that path: its
 * button leads to Click_Ads, and its state is the counter, cooldown and level kept in BeanPlayer.
 */
#include "store/rows/gem_rows.h"

#include <cmath>

#include "base/format.h"
#include "core/analytics/ork_mgr.h"
#include "core/boxes/box_opening.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_free_box.h"
#include "core/tables/data_shop.h"
#include "core/utils/time_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "floor/map/game_mgr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/price_button.h"
#include "store/rows/package_rows.h"

namespace ladle::store {
namespace {

using core::DataMgr;

// The one id that means the 5x boost; a boost row with any other id is treated as 2x.
constexpr int kBoost5XRow = 102;
constexpr int kGoldWhileIdle = 135;
constexpr int kGoldIncomeFactor = 280;
// The event boxes, by the index of the weekly event.
constexpr core::BoxType kEventBoxes[] = {core::BoxType::DoomsdayBox, core::BoxType::FarmBox,
                                         core::BoxType::MagicBox, core::BoxType::FleurineBox};
// A value of AdsFreeBoxTimes that marks the next box as free of an ad. It is not a count.
constexpr int kAdsOpenedFreeBox = -1;
// The event box's previews: its hat, clothes and hand item.
constexpr const char* kPreviewSlots[] = {"iEquipHat", "iEquipClothes", "iEquipHand"};

std::string ItemCount(core::BoxType box) {
  const core::GameDatas::EquipBox* row = DataMgr::dataEquip().GetEquipBox(box);
  return shell::ItemCount(row ? row->Num : 0);
}

}  // namespace

// A template without the attribute keeps the id the row already has. This has to run before
// OnCreate, which looks up the shop row by that id.
void GemRow::Load(const engine::Attributes& attributes) {
  purchaseId_ = attributes.Int("purchaseId", purchaseId_);
}

void GemRow::OnCreate() {
  shopData_ = DataMgr::dataShop().GetShop(purchaseId_);
  OnClick("btBuy", &GemRow::Click_Buy);
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    // The subscription outlasts disabling, so the check keeps a hidden row from redrawing.
    if (kind == core::ChangeNotifys::GemChange && IsActiveAndEnabled()) UpdateHud();
  }));
}

// False without a shop row, which is why Click_Buy and the Bought methods can use shopData_
// unchecked. A price equal to the balance is affordable.
bool GemRow::IsAffordable() const {
  return shopData_ && shopData_->SellPrice <= static_cast<double>(DataMgr::PlayerGems());
}

void GemRow::UpdateHud() {
  if (!shopData_) return;
  Find<shell::PriceButton>("btBuy").SetPrice(base::Format("{0}", shopData_->SellPrice), IsAffordable());
}

// The check is repeated at the click because the balance may have changed since the button was
// drawn. Box rows override it, so a box that cannot be opened costs nothing. GemChange goes out
// last, when the balance and the goods are both final.
void GemRow::Click_Buy() {
  if (!IsAffordable()) return;
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() - static_cast<std::int64_t>(shopData_->SellPrice));
  Bought();
  // The price with the goods, in the frame that shows them.
  DataMgr::beanPlayer().Save();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
}

void ItemShopBoostCtr::OnCreate() {
  GemRow::OnCreate();
  if (!shopData_) return;
  // The profit is captured by value, so the text function does not depend on this row.
  Find<shell::MyText>("tTitle1").SetT([profit = shopData_->ProfitBoostNum](shell::MyText& text) {
    text.SetText(shell::Text("k_profitboost", profit));
  });
  SetText("tTitle2", base::Format("{0}m", shopData_->ProfitBoostTime));
}

void ItemShopBoostCtr::OnEnable() {
  GemRow::OnEnable();
  StartRoutine(RunTimer());
}

// Despite the names of the getters, both give the moment the boost ends, not the time that
// remains.
base::DateTime ItemShopBoostCtr::EndTime() const {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  return purchaseId_ == kBoost5XRow ? player.Pur5XBoostTimeLeft() : player.Pur2XBoostTimeLeft();
}

// Makes the same test as RunTimer, so a purchase swaps the buttons at once and does not wait up to
// half a second for the next pass.
void ItemShopBoostCtr::UpdateHud() {
  GemRow::UpdateHud();
  const bool isRunning = EndTime() > core::NativeBridge::Now();
  SetShown("btBuy", !isRunning);
  SetShown("btActive", isRunning);
}

// Whole minutes, however many: a boost that pass rewards have lengthened may run for hours.
engine::Routine ItemShopBoostCtr::RunTimer() {
  SetText("tTime", "00m00s");
  // Does not stop when the boost ends, because another may be bought while the row is showing.
  while (true) {
    const base::TimeSpan left = EndTime() - core::NativeBridge::Now();
    const bool isRunning = left > base::TimeSpan();
    SetShown("btBuy", !isRunning);
    SetShown("btActive", isRunning);
    // Total minutes are paired with the seconds part alone: 2 hours, 5 minutes and 9 seconds left
    // reads "125m09s".
    const int minutes = isRunning ? static_cast<int>(std::floor(left.TotalMinutes())) : 0;
    SetText("tTime", isRunning ? base::Format("{0:00}m{1:00}s", minutes, left.Seconds()) : "00m00s");
    co_await engine::Seconds(0.5f);
  }
}

void ItemShopBoostCtr::Bought() {
  core::BeanPlayer& player = DataMgr::beanPlayer();
  if (purchaseId_ == kBoost5XRow) {
    core::OrkMgr::Event_gem_use(core::OrkGemType::buy_5xBoost, shopData_->SellPrice);
    player.SetPur5XBoostTime();
  } else {
    core::OrkMgr::Event_gem_use(core::OrkGemType::buy_2xBoost, shopData_->SellPrice);
    player.SetPur2XBoostTime();
  }
  shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
  UpdateHud();
}

// The amount is kept in num_, and Bought grants that same value, so the player gets what the row
// showed. An income of 10 with a multiplier of 2 gives 10 * 280 * 2 = 5600; no income at all gives
// the flat 135.
void ItemShopCashCtr::UpdateHud() {
  GemRow::UpdateHud();
  const core::Long3 income = DataMgr::beanChapter().GetAllFoodIncome();
  num_ = income == core::Long3() ? core::Long3(kGoldWhileIdle)
                                 : income * kGoldIncomeFactor * static_cast<double>(DataMgr::GetProfitMult());
  SetText("tNum", num_.ToDisplayString());
}

void ItemShopCashCtr::Bought() {
  core::OrkMgr::Event_gem_use(core::OrkGemType::buy_coin, shopData_->SellPrice);
  DataMgr::GrantPlayerGold(num_);
  shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
  shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gold);
}

void ItemShopBoxCtr::OnCreate() {
  GemRow::OnCreate();
  // Box() is asked at the click and not here, so the help follows a change of the event box.
  OnClick("btHelp", [this] { core::Open(core::BoxHelpRequest{Box()}); });
}

void ItemShopBoxCtr::OnEnable() {
  // The shop in the home has no box window, so no box is sold there.
  if (!core::CanOpen<core::OpenBoxRequest>()) return SetActive(false);
  GemRow::OnEnable();
}

void ItemShopBoxCtr::UpdateHud() {
  // Replaces the row found in OnCreate. A box's enum value is also its purchase id, and the event
  // box can change between redraws, so the lookup is done each time.
  shopData_ = DataMgr::dataShop().GetShop(static_cast<int>(Box()));
  GemRow::UpdateHud();
  if (!shopData_) return;
  Find<shell::MyText>("tName").SetKey(shopData_->NameKey);
  Find<shell::MyText>("tNum").SetT([box = Box()](shell::MyText& text) { text.SetText(ItemCount(box)); });
}

bool ItemShopBoxCtr::IsAffordable() const { return GemRow::IsAffordable() && core::CanOpenBox(Box()); }

// The box is rolled and stored with the gems that paid for it, before its window shows what it held.
void ItemShopBoxCtr::Bought() {
  core::OrkMgr::Event_gem_use(core::OrkGemType::buy_box, shopData_->SellPrice);
  shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
  // Moves the guide on from its first state only; later states stay as they are.
  if (core::guide::GuideOpenBox.Get() == 0) core::guide::GuideOpenBox.Set(1);
  core::OpenBox(Box(), core::BoxFrom::AtOnce);
}

// An index of 2 gives MagicBox, while -1 or 4 falls back to the first box. Callers thus always get
// a valid box, and CheckShow hides the card when the index is out of range.
core::BoxType ItemShopEventBoxCtr::Box() const {
  const int index = core::GameEventMgr::EventIndex();
  return index >= 0 && index < static_cast<int>(std::size(kEventBoxes)) ? kEventBoxes[index] : kEventBoxes[0];
}

void ItemShopEventBoxCtr::CheckShow() const {
  const int index = core::GameEventMgr::EventIndex();
  const bool isWeekly = index >= 0 && index < static_cast<int>(std::size(kEventBoxes));
  const bool isOpen = core::GameEventMgr::IsEventOpen() || core::SummerEventMgr::IsSummerEventOpen();
  SetShown("goParent", isWeekly && isOpen && core::CanOpen<core::OpenBoxRequest>());
}

void ItemShopEventBoxCtr::OnCreate() {
  ItemShopBoxCtr::OnCreate();
  // The slot's position is also the equipment type that Preview compares with, so the order of
  // kPreviewSlots must follow the type values.
  for (int type = 0; type < static_cast<int>(std::size(kPreviewSlots)); ++type)
    OnClick(kPreviewSlots[type], [this, type] { Click_ShowEquip(type); });
}

// Returns the first top-quality item of that type in this box, or null, in which case the slot is
// hidden and a click does nothing.
const core::GameDatas::Equip* ItemShopEventBoxCtr::Preview(int type) const {
  constexpr auto kBest = core::EquipQuality::Ultimate;
  for (const core::GameDatas::Equip* row :
       DataMgr::dataEquip().GetAllQualityEquips(kBest, static_cast<int>(Box()))) {
    if (static_cast<int>(row->Type) == type) return row;
  }
  return nullptr;
}

void ItemShopEventBoxCtr::ShowPreviews() {
  for (int type = 0; type < static_cast<int>(std::size(kPreviewSlots)); ++type) {
    const core::GameDatas::Equip* row = Preview(type);
    SetShown(kPreviewSlots[type], row != nullptr);
    if (row) SetSprite(kPreviewSlots[type], core::Settings().GetEquipIcon(row->IconName));
  }
}

void ItemShopEventBoxCtr::Click_ShowEquip(int type) const {
  if (const core::GameDatas::Equip* row = Preview(type))
    core::Open(core::EquipInfoRequest{.previewRow = row});
}

void ItemShopEventBoxCtr::OnEnable() {
  ItemShopBoxCtr::OnEnable();
  ShowPreviews();
  const auto index = static_cast<std::size_t>(core::GameEventMgr::EventIndex());
  SetSprite("iBack", EventPicture("store/event_card_", index));
  SetSprite("iBigBox", EventPicture("boxes/", index));
  const auto refresh = [this] {
    SetText("tEventTime",
            core::Utils::GetFormatTime(core::GameEventMgr::dtEventEndTime() - core::NativeBridge::Now()));
  };
  // Run once by hand, so the time is right before the first tick arrives.
  refresh();
  tick_ = floor::GameMgr::refreshHandle().Connect(refresh);
}

void ItemShopFreeBoxCtr::OnCreate() {
  OnClick("btBuy", &ItemShopFreeBoxCtr::Click_Ads);
  OnClick("btHelp", [] { core::Open(core::FreeBoxHelpRequest{}); });
  // An opened box changes the counter, the experience and the level shown here, so the row redraws
  // on that notice.
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    if (kind == core::ChangeNotifys::OpenBox && IsActiveAndEnabled()) UpdateHud();
  }));
  const core::GameDatas::Shop* shop = DataMgr::dataShop().GetShop(purchaseId_);
  if (shop) Find<shell::MyText>("tName").SetKey(shop->NameKey);
  Find<shell::MyText>("tNum").SetT(
      [](shell::MyText& text) { text.SetText(ItemCount(core::BoxType::FreeBox)); });
}

void ItemShopFreeBoxCtr::OnEnable() {
  if (!core::CanOpen<core::OpenBoxRequest>()) return SetActive(false);
  UpdateHud();
  UpdateCountDown();
  tick_ = floor::GameMgr::refreshHandle().Connect([this] { UpdateCountDown(); });
}

// While the counter holds kAdsOpenedFreeBox this is one more than the limit: with a limit of 5 it
// gives 5 - (-1) = 6. UpdateHud hides the price view in that state.
int ItemShopFreeBoxCtr::BoxesLeft() const {
  return core::Settings().adsBoxTime - DataMgr::beanPlayer().AdsFreeBoxTimes();
}

void ItemShopFreeBoxCtr::UpdateHud() {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  const core::DataFreeBox& table = DataMgr::dataFreeBox();
  SetText("tPrice", base::Format("{0}/{1}", BoxesLeft(), core::Settings().adsBoxTime));
  SetText("tBoxLv", base::Format("Lv.{0}", player.AdsFreeBoxLv() + 1));
  SetShown("goFree", player.AdsFreeBoxTimes() == kAdsOpenedFreeBox);
  auto& bar = Find<engine::Slider>("iExpProgress");
  // Levels are stored from 0 and shown from 1. With a maximum of 5, a stored 4 is shown as "Lv.5"
  // and takes the branch for the last level, so no upgrade experience is looked up for it.
  if (player.AdsFreeBoxLv() + 1 < table.GetMaxLv()) {
    const int need = table.GetUpgradeExp(player.AdsFreeBoxLv());
    SetText("tBoxExp", base::Format("{0}/{1}", player.AdsFreeBoxExp(), need));
    // A level that needs no experience shows a full bar, which also avoids dividing by zero.
    bar.SetValue(need > 0 ? static_cast<float>(player.AdsFreeBoxExp()) / static_cast<float>(need) : 1);
  } else {
    SetText("tBoxExp", shell::Text("k_max"));
    bar.SetValue(1);
  }
  const bool isCooling = player.DtFreeBoxCdTime() >= core::NativeBridge::Now();
  SetShown("viewPrice", !isCooling && player.AdsFreeBoxTimes() != kAdsOpenedFreeBox);
  SetShown("goMark", !isCooling && BoxesLeft() > 0);
}

void ItemShopFreeBoxCtr::UpdateCountDown() {
  auto& button = Find<engine::Button>("btBuy");
  // Comes before the cooldown, so once the boxes are used up the button stays off and no countdown
  // shows, even if a cooldown is still running.
  if (BoxesLeft() <= 0) {
    button.SetInteractable(false);
    SetShown("viewPrice", true);
    SetShown("goMark", false);
    SetShown("tCountDown", false);
    return;
  }
  const base::TimeSpan left = DataMgr::beanPlayer().DtFreeBoxCdTime() - core::NativeBridge::Now();
  button.SetInteractable(left <= base::TimeSpan());
  if (left >= base::TimeSpan()) {
    SetShown("tCountDown", true);
    SetText("tCountDown", base::Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
    SetShown("goFree", false);
  } else if (Find("tCountDown").IsActive()) {
    // Reached on the first tick after the cooldown. The visible countdown serves as the flag, and
    // hiding it keeps later ticks from doing this again.
    SetShown("viewPrice", true);
    SetShown("goMark", BoxesLeft() > 0);
    SetShown("tCountDown", false);
    SetText("tCountDown", "00:00");
  }
}

void ItemShopFreeBoxCtr::Click_Ads() {
  // Read before the ad starts and captured, so the box is booked the way it was offered.
  const bool isFree = DataMgr::beanPlayer().AdsFreeBoxTimes() == kAdsOpenedFreeBox;
  const auto open = [handle = engine::Handle<ItemShopFreeBoxCtr>(this), isFree] {
    // Outside the handle check, because the ad may outlast the row: the player still gets the box,
    // and only the redraw needs the row.
    DataMgr::ClickAdsFreeBox(isFree);
    if (handle) {
      handle->UpdateHud();
      handle->UpdateCountDown();
    }
  };
  if (isFree) return open();
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::free_box, open);
}

}  // namespace ladle::store
