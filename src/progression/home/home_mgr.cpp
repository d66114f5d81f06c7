/*
 * Runs the home scene, where furniture is previewed, bought, picked and confirmed. A group button
 * opens the bar of variants for its spot and slides the room there; a slot in the bar changes the
 * shared Selection and sends SelectAdorn, on which spots and slots redraw themselves. A pick is
 * stored only by the confirm button, while cancelling drops it along with the preview. GuideHome
 * steps the tutorial from 1 to 3 along the same path.
 */
#include "progression/home/home_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_home.h"
#include "core/records/bean_player.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/requests/store_requests.h"
#include "core/tables/data_home.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/runtime/service.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "progression/home/home_purchases.h"
#include "progression/offline/offline_earnings.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/startup/load_scene.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::guide::GuideHome;

constexpr float kSelectScale = 1.25f;
constexpr float kTweenTime = 0.055f;
constexpr float kBarFadeSeconds = 0.075f;
constexpr float kCameraSeconds = 0.3f;
constexpr engine::Vec2 kCameraReach{60, 240};
// The furniture pack of the store.
constexpr int kFurniturePack = 33;

struct CurrentHome {
  engine::Handle<HomeMgr> home;
};

void OpenShop(core::ShopEntrance entrance) {
  core::OrkMgr::Event_shopclick(core::ShopSource::res_button);
  core::Open(core::ShopRequest{entrance});
}

}  // namespace

// Set when the home is created. Callers test the handle before use, as there may be no home.
engine::Handle<HomeMgr> CurrentHomeMgr() { return engine::Service<CurrentHome>().home; }

// HomeMgr calls this on every button with the index now open. Only the matching button grows, and
// -1 shrinks them all; a matching button that is already selected is switched off.
void SelectAdornTypeCtr::SelectAdornType(int sType) {
  if (sType != type_ || isSelect_) {
    DisSelect();
  } else {
    OnSelect();
  }
}

void SelectAdornTypeCtr::OnSelect() {
  isSelect_ = true;
  SetSprite("", "ui/cell:carrot");
  // A scale still running from an earlier click is stopped, so that two tweens do not pull at the
  // same node.
  engine::KillTweens(GetNode());
  engine::ScaleTo(GetNode(), kSelectScale, kTweenTime);
}

void SelectAdornTypeCtr::DisSelect() {
  isSelect_ = false;
  SetSprite("", "ui/cell:sky");
  engine::KillTweens(GetNode());
  engine::ScaleTo(GetNode(), 1, kTweenTime);
}

void ItemSelectAdornCtr::Bind() {
  OnClick("btSelect", &ItemSelectAdornCtr::Click_Select);
  OnClick("btUnlock", &ItemSelectAdornCtr::Click_Buy);
}

// The slots are reused for every group. A group with fewer variants than there are slots has no
// piece for some ids, and those slots are hidden.
void ItemSelectAdornCtr::SetData(AdornMgr& adornMgr) {
  adornMgr_ = &adornMgr;
  const core::GameDatas::HomeAdorn* piece =
      DataMgr::dataHome().GetHomeAdorn(adornMgr.group(), id_, adornMgr.region());
  GetNode().SetActive(piece != nullptr);
  if (!piece) return;
  GetNode().SetName("ItemSelectAdorn_" + std::to_string(id_));
  SetSprite("iIcon", piece->iconName);
  if (engine::Node* arrow = GetNode().TryFind("guideArrow")) {
    arrow->SetActive(id_ == 0 && adornMgr.group() == 0 && GuideHome.Get() == 1);
  }
  UpdateHud();
}

void ItemSelectAdornCtr::UpdateHud() {
  // SelectAdorn and purchase refreshes reach slots that may not have been given a spot yet.
  if (!adornMgr_) return;
  const int group = adornMgr_->group();
  const core::GameDatas::HomeAdorn* piece = DataMgr::dataHome().GetHomeAdorn(group, id_, adornMgr_->region());
  const core::HomeAdornAttr* owned = DataMgr::beanHome().GetHomeAdornAttr(group, id_, adornMgr_->region());
  if (!piece || !owned) return;
  // State 0 means not owned; any other value counts as owned.
  const bool isOwned = owned->state != 0;
  const AdornPrice price = PriceOf(*piece);
  SetShown("viewGem", !isOwned && price.currency == AdornCurrency::Gems);
  SetShown("viewStar", !isOwned && price.currency == AdornCurrency::Tickets);
  SetText("tGemCost", base::Format("x{0}", piece->gemCost));
  SetText("tStarCost", base::Format("x{0}", piece->starCost));
  SetShown("objBuy", isOwned);
  SetShown("btUnlock", !isOwned);
  SetShown("objSelect", Selection().ShownIn(group) == id_);
}

// An owned piece becomes the pick and ends any preview. One not owned becomes the preview and
// leaves the pick alone, so with variant 1 picked and 3 previewed the room shows 3, and 1 again
// once the preview is dropped.
void ItemSelectAdornCtr::Click_Select() {
  if (!adornMgr_) return;
  HomeSelection& selection = Selection();
  const int group = adornMgr_->group();
  const core::HomeAdornAttr* owned = DataMgr::beanHome().GetHomeAdornAttr(group, id_, adornMgr_->region());
  if (owned && owned->state != 0) {
    selection.previewState = {.group = core::kNoAdorn};
    selection.selectState = {.group = group, .selectId = id_};
    DataMgr::beanHome().Save();
  } else {
    selection.previewState = {.group = group, .selectId = id_};
  }
  // Without this notice neither the room nor the marks on the slots would follow the change.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SelectAdorn);
}

void ItemSelectAdornCtr::Click_Buy() {
  if (!adornMgr_) return;
  const core::GameDatas::HomeAdorn* piece =
      DataMgr::dataHome().GetHomeAdorn(adornMgr_->group(), id_, adornMgr_->region());
  if (!piece) return;
  switch (BuyAdorn(*piece)) {
    case AdornPurchase::ShortOfGems:
      shell::TipsMgr::CreateTips(shell::Text("k_resNotenough"));
      OpenShop(core::ShopEntrance::Gems);
      return;
    case AdornPurchase::ShortOfTickets:
      core::OrkMgr::Event_shopclick(core::ShopSource::res_button);
      shell::TipsMgr::CreateTips(shell::Text("k_resNotenough"));
      // False marks this as the player's own request, so the offer opens even if it has already
      // shown itself once.
      if (const auto home = CurrentHomeMgr()) home->AutoShowFurTicketPack(false);
      return;
    case AdornPurchase::Bought:
      break;
    default:
      return;
  }
  // From here on the piece has been bought, so it must no longer flash as a preview.
  Selection().previewState = {.group = core::kNoAdorn};
  shell::AudioMgr::PlaySound(shell::SoundName::ForgeEquip);
  UpdateHud();
  if (GuideHome.Get() == 2) {
    GuideHome.Set(3);
    if (engine::Node* arrow = GetNode().TryFind("guideArrow")) arrow->SetActive(false);
  }
  CreatEff();
  // Runs the ordinary selection again, which now finds the piece owned and makes it the pick. It
  // is still not stored until the player confirms.
  Click_Select();
}

void ItemSelectAdornCtr::CreatEff() const {
  const auto home = CurrentHomeMgr();
  if (!adornMgr_ || !home) return;
  if (const AdornCtr* variant = adornMgr_->Variant(id_)) home->CreatEffYan(variant->GetNode().Position());
}

void HomeMgr::OnCreate() {
  engine::Service<CurrentHome>().home = this;
  // The selection is a shared service object and not part of this scene, so what an earlier visit
  // left in it is cleared.
  Selection() = {};
}

void HomeMgr::Bind() {
  // By group, which the group buttons' `type` names; the room stands them from the back to the front.
  adornMgrs_ = GetNode().GetAll<AdornMgr>();
  // SelectAdornType uses a button's type as an index into this list, so the groups must run from 0
  // without gaps or repeats. With groups 0, 1 and 3, type 2 would open group 3.
  std::ranges::sort(adornMgrs_, {}, &AdornMgr::group);
  selectAdornTypeCtrs_ = GetNode().GetAll<SelectAdornTypeCtr>();
  itemSelectAdornCtrs_ = GetNode().GetAll<ItemSelectAdornCtr>();
  for (SelectAdornTypeCtr* button : selectAdornTypeCtrs_) {
    OnClick(button->GetNode().Name(), [this, type = button->type()] { SelectAdornType(type); });
  }
  OnClick("btConfirm", &HomeMgr::Click_Select);
  OnClick("btCancel", &HomeMgr::Click_CancelSelectAdorn);
  OnClick("btBack", &HomeMgr::Click_Back);
  OnClick("btGems", [] { OpenShop(core::ShopEntrance::Gems); });
  OnClick("btTicket", [] { OpenShop(core::ShopEntrance::Ticket); });
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    if (kind == core::ChangeNotifys::GemChange || kind == core::ChangeNotifys::FurTicketChange)
      ShowCurrencies();
    if (kind == core::ChangeNotifys::SelectAdorn) RefreshItemSelectAdornCtrs();
  }));
}

void HomeMgr::OnStart() {
  // Taken before the first slide, as every later slide is measured from this position.
  roomHome_ = Find("room").AnchoredPosition();
  SetShown("viewSelect", false);
  ShowCurrencies();
  AutoShowFurTicketPack(true);
  SetShown("guideArrowSelect", GuideHome.Get() == 1);
}

void HomeMgr::OnDestroy() {
  // The time away counts from here, in the mode that the player left, so the visit itself earns nothing.
  SaveOfflineTime();
  DataMgr::SaveGame();
}

void HomeMgr::ShowCurrencies() {
  SetText("tStar", core::GroupedText(DataMgr::PlayerFurnitureTicket()));
  SetText("tGem", core::GroupedText(DataMgr::PlayerGems()));
}

// Nothing opens during guide steps 1 and 2. The automatic offer is made only while the pack is
// unbought and its flag is set, and clears the flag. On request, the pack opens if it is unbought,
// and the shop's tickets if it is bought.
void HomeMgr::AutoShowFurTicketPack(bool isAuto) {
  if (GuideHome.Get() <= 2) return;
  const bool isBought = DataMgr::IsPurchaseBuy(kFurniturePack);
  if (isAuto) {
    core::BeanPlayer& player = DataMgr::beanPlayer();
    if (isBought || !player.isAutoShowFurTicketPack) return;
    player.isAutoShowFurTicketPack = false;
    core::Open(core::FurTicketPackageRequest{});
  } else if (isBought) {
    OpenShop(core::ShopEntrance::Ticket);
  } else {
    core::Open(core::FurTicketPackageRequest{});
  }
}

void HomeMgr::SelectAdornType(int type) {
  HomeSelection& selection = Selection();
  // A click on the open group fails this test and closes the bar, as do -1 and a type beyond the
  // list. With group 2 open, another click on 2 sets the index to -1; a click on 3 switches over
  // directly.
  if (type >= 0 && type != selectAdornIndex_ && type < static_cast<int>(adornMgrs_.size())) {
    selection.previewState = {.group = core::kNoAdorn};
    // The index must be set before ShowSelectAdorn, which uses it to find the spot for the slots.
    selectAdornIndex_ = type;
    ShowSelectAdorn(true);
    SetCameraFollow(adornMgrs_[type]->GetNode().AnchoredPosition());
  } else {
    selectAdornIndex_ = -1;
    ShowSelectAdorn(false);
    selection.previewState = {.group = core::kNoAdorn};
  }
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SelectAdorn);
  for (SelectAdornTypeCtr* button : selectAdornTypeCtrs_) button->SelectAdornType(selectAdornIndex_);
  if (type == 0 && GuideHome.Get() == 1) {
    // The step advances only after ShowSelectAdorn above, because SetData shows a slot's arrow
    // while the step is still 1. Selecting the first slot then gives the player a piece to buy in
    // step 2.
    GuideHome.Set(2);
    SetShown("guideArrowSelect", false);
    if (!itemSelectAdornCtrs_.empty()) itemSelectAdornCtrs_.front()->Click_Select();
  }
}

void HomeMgr::ShowSelectAdorn(bool isShow) {
  engine::Node& bar = Find("viewSelect");
  auto& fade = *bar.Get<engine::CanvasGroup>();
  engine::KillTweens(fade);
  if (!isShow) {
    // The bar is switched off only after it has faded, and by then its node may be gone, hence the
    // handle.
    engine::FadeTo(fade, 0, kBarFadeSeconds).OnComplete([bar = engine::Handle<engine::Node>(&bar)] {
      if (bar) bar->SetActive(false);
    });
    return;
  }
  if (!bar.IsActive()) {
    bar.SetActive(true);
    fade.SetAlpha(0);
    engine::FadeTo(fade, 1, kBarFadeSeconds);
  }
  // Runs also when the bar is already open, since changing groups gives the same slots another
  // spot.
  for (ItemSelectAdornCtr* slot : itemSelectAdornCtrs_) slot->SetData(*adornMgrs_[selectAdornIndex_]);
}

// The room slides towards the group's spot. Sideways and down it goes only as far as it is larger than the
// screen, so that it never bares a strip at a side or at the top; up it may rise clear of the furniture bar.
void HomeMgr::SetCameraFollow(engine::Vec2 target) {
  engine::Node& room = Find("room");
  engine::KillTweens(room);
  // Half the surplus is what the room can move before an edge shows. A room of 1200 by 2000 on a
  // screen of 1080 by 1920 spares 60 and 40, so a spot at (200, -300) gives a slide of (-60, 240).
  // A room smaller than the screen gets a reach of 0 sideways and down.
  const engine::Vec2 spare = (room.Size() - GetNode().Size()) / 2;
  const float reachX = std::clamp(spare.x, 0.f, kCameraReach.x);
  const float reachDown = std::clamp(spare.y, 0.f, kCameraReach.y);
  const engine::Vec2 slide{std::clamp(-target.x, -reachX, reachX),
                           std::clamp(-target.y, -reachDown, kCameraReach.y)};
  // Added to the resting position and not to the present one, so slides from group to group do not
  // add up.
  engine::AnchoredMoveTo(room, roomHome_ + slide, kCameraSeconds);
}

void HomeMgr::CreatEffYan(engine::Vec2 position) {
  engine::Node& original = Find("effYan");
  // A copy is played, so the original remains for the next purchase and puffs can overlap.
  engine::Node& puff = original.Clone(original.Parent(), true);
  puff.SetPosition(position);
  puff.Get<engine::Particles>()->Play();
}

void HomeMgr::RefreshItemSelectAdornCtrs() {
  for (ItemSelectAdornCtr* slot : itemSelectAdornCtrs_) slot->UpdateHud();
}

void HomeMgr::Click_Select() {
  HomeSelection& selection = Selection();
  // There is room for one pick only: after picking in group 1 and then in group 2, just the one in
  // group 2 is stored. A mere preview is never stored here.
  const core::AdornState pick = selection.selectState;
  if (pick.group != core::kNoAdorn && pick.selectId != core::kNoAdorn) {
    const auto spot = std::ranges::find(adornMgrs_, pick.group, &AdornMgr::group);
    if (spot != adornMgrs_.end()) ChooseAdorn(pick.group, pick.selectId, (*spot)->region());
  }
  // Cleared before SelectAdornType sends its notice, so that the room redraws from what is stored.
  selection.selectState = {.group = core::kNoAdorn};
  SelectAdornType(-1);
}

void HomeMgr::Click_CancelSelectAdorn() {
  // Drops preview and pick together, and the notice sent by the next call brings the stored pieces
  // back into the room.
  Selection() = {};
  SelectAdornType(-1);
}

void HomeMgr::Click_Back() { shell::LoadScene::LoadSceneAdd(shell::SceneName::LoadingHome); }

}  // namespace ladle::progression
