/*
 * Draws one entry of the merchant's stock and handles its purchase. The card holds an index, not
 * the goods: Bean looks the entry up in MerchantMgr's list on each use, so price and bought mark
 * are read fresh. SetData picks the view for the kind of goods and fills it once, while UpdateHud
 * redraws only what a purchase or a changed balance affects. A click on the buy button goes
 * through MerchantMgr::Buy, then ShowBought for the effects, then UpdateHud.
 */
#include "progression/merchant/item_merchant_stock_ctr.h"

#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/numbers/device_format.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::MerchantGoods;

constexpr int kFlyingIcons = 15;

const char* ViewOf(MerchantGoods type) {
  switch (type) {
    case MerchantGoods::Gems:
      return "viewGems";
    case MerchantGoods::SmallBoxes:
    case MerchantGoods::BigBoxes:
      return "viewBox";
    case MerchantGoods::Equip1:
    case MerchantGoods::Equip2:
    case MerchantGoods::Equip3:
      return "viewEquip";
    case MerchantGoods::FurnitureTickets:
      return "viewFurTicket";
    case MerchantGoods::PetFood:
      return "viewPetFood";
  }
  // Reached only by a value outside the listed kinds; SetData then leaves all the views hidden.
  return nullptr;
}

const char* BoxKey(MerchantGoods type, int count) {
  // The wording follows size and number: one big box gives k_bigBox, three give k_bigBoxes, and
  // three small ones k_boxes.
  if (type == MerchantGoods::BigBoxes) return count == 1 ? "k_bigBox" : "k_bigBoxes";
  return count == 1 ? "k_box" : "k_boxes";
}

}  // namespace

void ItemMerchantStockCtr::Bind() {
  OnClick("btBuy", &ItemMerchantStockCtr::Click_Buy);
  OnClick("iEquipBack", [this] { Click_Equip(); });
}

// Null for an index outside the stock, including the -1 of a card not yet filled. The pointer
// leads into the manager's own list, so it is fetched anew and not stored.
core::BeanMerchant* ItemMerchantStockCtr::Bean() const {
  auto& stock = core::MerchantMgr::GetMerchantBeans();
  return index_ >= 0 && index_ < static_cast<int>(stock.size()) ? &stock[index_] : nullptr;
}

void ItemMerchantStockCtr::SetData(int index) {
  index_ = index;
  GetNode().SetName("ItemMerchantStock_" + std::to_string(index));
  // Dereferenced without a check, so the caller must pass an index that is inside the current
  // stock.
  const core::BeanMerchant& goods = *Bean();
  // All views go off first, so a card filled a second time does not keep the view of its former
  // goods.
  for (const char* view : {"viewGems", "viewBox", "viewEquip", "viewFurTicket", "viewPetFood"})
    SetShown(view, false);
  GetNode().SetActive(true);
  if (const char* view = ViewOf(goods.type)) SetShown(view, true);
  const std::string count = core::GroupedText(goods.num);
  switch (goods.type) {
    case MerchantGoods::Gems:
      SetText("tGemsNum", count);
      break;
    case MerchantGoods::SmallBoxes:
    case MerchantGoods::BigBoxes: {
      SetSprite("iBoxIcon", goods.type == MerchantGoods::BigBoxes ? "boxes/big" : "boxes/small");
      const char* key = BoxKey(goods.type, goods.num);
      // Copied out so that the text callback holds plain values and no reference into the stock
      // list.
      const int num = goods.num;
      Find<shell::MyText>("tBoxName").SetT([key, num](shell::MyText& text) {
        text.SetText(shell::Text(key, num));
      });
      break;
    }
    case MerchantGoods::Equip1:
    case MerchantGoods::Equip2:
    case MerchantGoods::Equip3:
      // For equipment num is the id of a table row, not a quantity. If the row is missing, the
      // icon, quality and sellEquip_ stay as they were.
      if (const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(goods.num)) {
        const auto& look = core::Settings().GetEquipQualitySprites(row->Quality);
        SetSprite("iEquipIcon", core::Settings().GetEquipIcon(row->IconName));
        SetSprite("iEquipBack", look.equipBg);
        Find<shell::MyText>("tQuality").SetT([key = look.qualityKey](shell::MyText& text) {
          text.SetText(shell::Text(key));
        });
        Find<engine::Label>("tQuality").SetColor(look.cQuality);
        // Kept for later clicks: both the info window and the window shown after buying take the
        // item from here.
        sellEquip_ = {.id = row->Group, .quality = row->Quality, .type = row->Type};
      }
      break;
    case MerchantGoods::FurnitureTickets:
      SetText("tFurTicketNum", count);
      break;
    case MerchantGoods::PetFood:
      SetText("tPetFoodNum", count);
      // Pet food means nothing before the first pet.
      GetNode().SetActive(core::guide::GuidePet1Unlock.Get() == 1);
      break;
  }
  SetText("tPrice", std::to_string(goods.price));
  UpdateHud();
}

void ItemMerchantStockCtr::OnEnable() {
  // Buying one card lowers the balance that the others are measured against, so each enabled card
  // listens for the change. OnDisable drops the subscription, and the redraw below catches up on
  // what was missed meanwhile.
  merchantGems_ =
      core::ChangeNotify::Subscribe(core::ChangeNotifys::MerchantGemChange, [this] { UpdateHud(); });
  UpdateHud();
}

void ItemMerchantStockCtr::UpdateHud() {
  const core::BeanMerchant* goods = Bean();
  // A card enabled before SetData has no goods yet and is left undrawn.
  if (!goods) return;
  // A balance equal to the price is enough: 50 merchant gems afford a price of 50, 49 do not.
  const bool affordable = DataMgr::PlayerMerchantGems() >= goods->price;
  Find<engine::Button>("btBuy").SetInteractable(affordable);
  Find<engine::Label>("tPrice").SetColor(affordable ? core::Settings().cResEnough
                                                    : core::Settings().cResNotEnough);
  SetShown("btBuy", goods->isBuy == 0);
  SetShown("objBuy", goods->isBuy != 0);
}

void ItemMerchantStockCtr::Click_Buy() {
  core::BeanMerchant* goods = Bean();
  // Buy decides whether the purchase goes through; on refusal there is neither effect nor redraw.
  if (!goods || !core::MerchantMgr::Buy(*goods)) return;
  ShowBought(*goods);
  UpdateHud();
}

void ItemMerchantStockCtr::ShowBought(const core::BeanMerchant& goods) {
  const engine::Vec2 from = Find("btBuy").Position();
  switch (goods.type) {
    case MerchantGoods::Gems:
      shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem, from, kFlyingIcons);
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
      shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
      break;
    case MerchantGoods::FurnitureTickets:
      shell::UIFlyMgr::CreatFlyRes(shell::ResType::FurnitureTicket, from, kFlyingIcons);
      shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
      break;
    case MerchantGoods::PetFood:
      shell::UIFlyMgr::CreatFlyRes(shell::ResType::PetFood, from, kFlyingIcons);
      shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
      break;
    case MerchantGoods::Equip1:
    case MerchantGoods::Equip2:
    case MerchantGoods::Equip3:
      core::Open(core::GetEquipRequest{.equipId = sellEquip_.id, .item = sellEquip_});
      shell::AudioMgr::PlaySound(shell::SoundName::ForgeEquip);
      break;
    // Boxes end up here and get no flying icons or sound from the card.
    default:
      break;
  }
}

void ItemMerchantStockCtr::Click_Equip() const {
  const core::BeanMerchant* goods = Bean();
  if (!goods || !goods->IsEquip()) return;
  // The window gets its own shared copy of the item, so it does not depend on this card staying
  // alive.
  core::Open(core::EquipInfoRequest{.item = std::make_shared<core::EquipAttr>(sellEquip_)});
}

}  // namespace ladle::progression
