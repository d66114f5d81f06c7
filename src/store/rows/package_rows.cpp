/*
 * Fills the labels, pictures and countdowns of the buy rows from the shop table's row for their
 * product. The base row calls SetData whenever the product is set; each override here runs the
 * base's version first and stops early when the table has no row. The contents of a pack come from
 * the ItemNum and OtherCurrency columns, split into entries of a code and a count. Countdowns
 * start in OnEnable and run on the base's tick until the row is disabled. Payment and delivery
 * stay in the base, which calls PurchaseSucc at the end.
 */
#include "store/rows/package_rows.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "core/billing/purchase_reward.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/requests/store_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/utils/time_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/motions.h"
#include "engine/ui/button.h"
#include "shell/feedback/fly_target.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/windows/base_window.h"

namespace ladle::store {
namespace {

using core::ProductType;

// The purchase id of the one equipment pack that counts down.
constexpr int kStarterPack = 10;
// In ItemNum this code changes the meaning of the entry's count: it is then the id of an equipment
// row, not a quantity. An entry of -1 and 2034 means the item with id 2034.
constexpr int kEquipmentEntry = -1;
constexpr auto kStarterWarning = base::TimeSpan::FromHours(4);
constexpr float kCardFlightScale = 0.3f;
constexpr float kCardFlightSeconds = 1;

// The events' names in their pictures, by event index.
constexpr const char* kEventNames[] = {"mori", "farm", "magic", "fleurine", "summer"};

// The cast drops a fraction, so 2.9 gives "x2".
std::string Times(double count) { return base::Format("x{0}", static_cast<std::int64_t>(count)); }

// The count of the last entry that is no item.
std::optional<int> LastBoxCount(const core::GameDatas::Shop& shop) {
  // Stays empty when there is no entry but equipment, and the callers then leave their label
  // alone. Counts are not added up: box entries of 3 and then 5 give 5.
  std::optional<int> count;
  for (const core::PurchaseEntry& entry : core::PurchaseEntries(shop.ItemNum)) {
    if (entry.code != kEquipmentEntry) count = entry.count;
  }
  return count;
}

}  // namespace

std::string EventPicture(std::string_view folder, std::size_t eventIndex) {
  // An index past the end takes the last name, so 9 gives "summer". A negative index cast to
  // size_t is huge and ends there too.
  return std::string(folder) + kEventNames[std::min(eventIndex, std::size(kEventNames) - 1)];
}

void ItemPurchaseCtr::SetData() {
  PurchaseRow::SetData();
  const core::GameDatas::Shop* shop = ShopData();
  if (!shop) return;
  const ProductType type = core::TypeOf(*shop);
  // For these three types GemsNum holds the amount sold, be it gems, tickets or keys. Other
  // products show their name, looked up by its text key.
  if (type == ProductType::Gems || type == ProductType::FurnitureTickets || type == ProductType::GoldKeys) {
    SetIfThere("tName", base::Format("{0:N0}", static_cast<std::int64_t>(shop->GemsNum)));
  } else if (auto* name = GetNode().TryFind<shell::MyText>("tName")) {
    name->SetKey(shop->NameKey);
  }
}

void ItemPackagePurchaseCtr::Load(const engine::Attributes& attributes) {
  PurchaseRow::Load(attributes);
  isEventPurchase_ = attributes.Bool("isEventPurchase", isEventPurchase_);
}

void ItemPackagePurchaseCtr::OnEnable() {
  PurchaseRow::OnEnable();
  // Has to follow the base's OnEnable only by custom of the class; the step itself runs at once,
  // so the label is right before the first tick comes.
  if (isEventPurchase_) TickWhileEnabled([this] { RefreshTimer(); });
}

void ItemPackagePurchaseCtr::SetData() {
  PurchaseRow::SetData();
  const core::GameDatas::Shop* shop = ShopData();
  if (!shop) return;
  if (engine::Node* gems = GetNode().TryFind("tGems")) gems->SetActive(shop->GemsNum > 0);
  if (shop->GemsNum > 0) SetIfThere("tGems", Times(shop->GemsNum));
  const std::vector<core::PurchaseEntry> currencies = core::PurchaseEntries(shop->OtherCurrency);
  // Only the first currency entry is looked at, so tickets show here only when they lead the
  // column.
  if (!currencies.empty() &&
      currencies.front().code == static_cast<int>(core::PurchaseCurrency::FurnitureTickets))
    SetIfThere("tTickets", Times(currencies.front().count));
  const std::vector<core::PurchaseEntry> items = core::PurchaseEntries(shop->ItemNum);
  // The label's number is the entry's position in the column, not its code: the second entry goes
  // to tItem1. Entries without a label are passed over.
  for (std::size_t i = 0; i < items.size(); ++i)
    SetIfThere(base::Format("tItem{0}", i), Times(items[i].count));
  if (const auto boxes = LastBoxCount(*shop)) SetIfThere("tBoxNum", Times(*boxes));
}

void ItemPackagePurchaseCtr::RefreshTimer() {
  // Worked out from the clock at each tick instead of being counted down, so a late or missed tick
  // leaves no error behind.
  SetIfThere("tEventTime",
             core::Utils::GetFormatTime(core::GameEventMgr::dtEventEndTime() - core::NativeBridge::Now()));
}

void ItemEventPackagePurchaseCtr::Load(const engine::Attributes& attributes) {
  ItemPackagePurchaseCtr::Load(attributes);
  // The two lists are matched by position, which is the event index. std::stoi throws on a word
  // that does not start with a number.
  for (const std::string& id : attributes.Words("purchaseIds")) purchaseIds_.push_back(std::stoi(id));
  skus_ = attributes.Words("skus");
}

void ItemEventPackagePurchaseCtr::OnEnable() {
  const auto index = static_cast<std::size_t>(core::GameEventMgr::EventIndex());
  // A negative index has become a huge one by the cast and fails the same test. Returning here
  // also skips the base's OnEnable, so the row neither listens for payments nor ticks.
  if (index >= purchaseIds_.size() || core::GameEventMgr::IsSummerWeek()) return;
  // Done at each enable, as another event may be running by now. When skus has no entry for the
  // event, the empty text makes SetProduct take the catalogue's sku.
  SetProduct(purchaseIds_[index], index < skus_.size() ? skus_[index] : "");
  if (GetNode().TryFind("iPackBack")) SetSprite("iPackBack", EventPicture("store/event_card_", index));
  if (GetNode().TryFind("iBigBox")) SetSprite("iBigBox", EventPicture("boxes/", index));
  ItemPackagePurchaseCtr::OnEnable();
}

void ItemNoadsPackagePurchaseCtr::SetData() {
  PurchaseRow::SetData();
  const core::GameDatas::Shop* shop = ShopData();
  if (!shop) return;
  SetIfThere("tGems", Times(shop->GemsNum));
  if (const auto boxes = LastBoxCount(*shop)) SetIfThere("tBoxNum", Times(*boxes));
}

bool ItemNoadsPackagePurchaseCtr::IsBuyable() const {
  // reusePurchase wins over both other tests. Without it, either this pack's own purchase or the
  // player's no-ads state from elsewhere closes the row.
  return ReusePurchase() ||
         (!core::DataMgr::IsPurchaseBuy(PurchaseId()) && !core::DataMgr::beanPlayer().IsNoAds());
}

void ItemEquipPackagePurchaseCtr::OnEnable() {
  PurchaseRow::OnEnable();
  // RefreshTimer uses tTime without looking for it first, so the node is checked here.
  if (PurchaseId() == kStarterPack && GetNode().TryFind("tTime"))
    TickWhileEnabled([this] { RefreshTimer(); });
}

void ItemEquipPackagePurchaseCtr::SetData() {
  PurchaseRow::SetData();
  const core::GameDatas::Shop* shop = ShopData();
  if (!shop) return;
  SetIfThere("tGems", Times(shop->GemsNum));
  if (const auto boxes = LastBoxCount(*shop)) SetIfThere("tBoxNum", Times(*boxes));
  for (const core::PurchaseEntry& entry : core::PurchaseEntries(shop->ItemNum)) {
    if (entry.code != kEquipmentEntry) continue;
    const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(entry.count);
    if (!row || !GetNode().TryFind("iEquipIcon")) continue;
    const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(row->Quality);
    SetSprite("iEquipBack", look.equipBg);
    SetSprite("iEquipIcon", core::Settings().GetEquipIcon(row->IconName));
    Find<shell::MyText>("tQuality").SetKey(look.qualityKey);
    // The old value is null only the first time, so the tap is hooked up once however often
    // SetData runs. The handler reads rewardEquip_ when tapped and so opens the latest item.
    if (!std::exchange(rewardEquip_, row) && GetNode().TryFind<engine::Button>("iEquipBack"))
      OnClick("iEquipBack", [this] { Click_Equip(); });
  }
}

void ItemEquipPackagePurchaseCtr::RefreshTimer() {
  // Before the shop has opened there is no offer yet, and so no end to it.
  if (core::DataMgr::dtNoobPackEndTime() == base::DateTime()) return;
  const base::TimeSpan left = core::DataMgr::dtNoobPackEndTime() - core::NativeBridge::Now();
  SetText("tTime", core::Utils::GetFormatTime(left));
  // Exactly four hours left still has the normal colour; anything less takes the warning one.
  Find<engine::Label>("tTime").SetColor(left < kStarterWarning ? core::Settings().cResNotEnough
                                                               : core::Settings().cResEnough);
  if (left > base::TimeSpan()) return;
  // Not within the step that is showing the window.
  Invoke(0, [] { shell::Close<core::StarterPackageRequest>(); });
  SetActive(false);
  // Nothing was bought, but the shop window answers this kind by refreshing its cards and counting
  // the carousel's pages again, which drops a card that has been hidden.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OkPurchaseSuccess);
}

// The card's copy flies to the equipment button, where the item now is.
void ItemEquipPackagePurchaseCtr::PurchaseSucc() {
  engine::Node* card = GetNode().TryFind("iEquipBack");
  const auto uiFly = shell::UIFlyMgr::Instance();
  // At is dereferenced below without a test, so IsShown must come first. If any condition fails
  // there is no flight, only the redraw at the end.
  if (ShopData() && core::TypeOf(*ShopData()) == ProductType::Pack && card && uiFly &&
      shell::FlyTarget::IsShown(shell::FlyPlace::Equip)) {
    // The copy hangs under the fly layer and not under this row, so hiding the row does not hide
    // it.
    engine::Node& copy = card->Clone(&uiFly->GetNode(), true);
    copy.SetPosition(card->Position());
    // The clone may carry the card's button; it must not take taps on its way.
    if (auto* button = copy.Get<engine::Button>()) button->SetInteractable(false);
    const engine::Vec2 target = shell::FlyTarget::At(shell::FlyPlace::Equip)->GetNode().Position();
    engine::ScaleTo(copy, kCardFlightScale, kCardFlightSeconds);
    engine::MoveTo(copy, target, kCardFlightSeconds)
        .OnComplete([handle = engine::Handle<engine::Node>(&copy)] {
          // The copy may have been destroyed before the flight ends, so it is reached through a
          // handle.
          if (handle) handle->Destroy();
        });
  }
  // Comes after the cloning because it can hide viewParent once the pack is bought; the copy
  // already has its place by then.
  UpdateHud();
}

// A plain view of the item, with nothing to do to it.
void ItemEquipPackagePurchaseCtr::Click_Equip() const {
  if (rewardEquip_) core::Open(core::EquipInfoRequest{.previewRow = rewardEquip_});
}

void ItemUpgradeWorkerPurchaseCtr::UpdateHud() {
  PurchaseRow::UpdateHud();
  // The base's SetData sets this badge by the discount alone. SetProduct calls UpdateHud after
  // SetData, so this stricter rule has the last word.
  if (engine::Node* badge = GetNode().TryFind("goDiscount"))
    badge->SetActive(IsBuyable() && ShopData() && ShopData()->Discount > 0);
}

void ItemUpgradeWorkerPurchaseCtr::PurchaseSucc() {
  UpdateHud();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::UpgradeWorker);
}

}  // namespace ladle::store
