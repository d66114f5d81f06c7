/*
 * Lets the player choose unworn equipment to give to the club and previews the club's bar with the
 * gift added. CreateEquipItems builds the cells; taps and the quality toggles change
 * consumeEquip_, and ShowSelection redraws from it. A changed total starts two animations: the
 * bar, which steps addLv_ level by level, and the count from tempExp_ to allHasExp_ on a label in
 * the parent view. Click_Salvage sends the choice, and the grid is rebuilt once the gift is taken.
 * While a gift is on its way, changes to the choice are turned back.
 */
#include "clubs/windows/view_salvage_ctr.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "base/format.h"
#include "clubs/donation.h"
#include "clubs/guild_mgr.h"
#include "core/codes/equip_codes.h"
#include "core/data/data_mgr.h"
#include "core/equip/forging.h"
#include "core/notify/change_notify.h"
#include "engine/draw/label.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_toggle.h"

namespace ladle::clubs {
namespace {

using inventory::EquipItem;
using inventory::EquipShowType;

std::string ToggleName(int quality) { return fmt::format("toggleSelectEquips_{}", quality); }

}  // namespace

void ViewSalvageCtr::Bind() {
  OnClick("btSalvage", &ViewSalvageCtr::Click_Salvage);
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    auto& toggle = Find<shell::MyToggle>(ToggleName(quality));
    Keep(toggle.onClickDown.Connect([this, quality] { SelectAllQuality(quality, true); }));
    Keep(toggle.onClickUp.Connect([this, quality] { SelectAllQuality(quality, false); }));
  }
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    // An opened box may bring new items, so the grid is rebuilt, which also drops the current
    // choice. A hidden view is left alone.
    if (kind == core::ChangeNotifys::OpenBox && GetNode().IsActive()) CreateEquipItems();
  }));
}

// Also the first step of CreateEquipItems. Cells and choice go together, so that consumeEquip_
// holds no record whose cell has been taken away.
void ViewSalvageCtr::OnDisable() {
  for (const auto& cell : cells_) {
    if (cell) cell->GetNode().Destroy();
  }
  cells_.clear();
  consumeEquip_.clear();
}

void ViewSalvageCtr::CreateEquipItems() {
  OnDisable();
  engine::Node& grid = Find("svSalvageEquips/content/cards");
  grid.DestroyChildrenNow();
  core::EquipItems records = core::DataMgr::beanEquip().GetAllUnEquips();
  // What a held blueprint is forged from is marked, so that it is not given away unawares.
  std::vector<int> needed;
  for (const core::EquipItem& record : records) {
    // Only blueprints add to the list; the needs of several blueprints are simply joined, and an
    // id may occur twice.
    if (record->lv != core::kBlueprintLv) continue;
    for (const core::ForgeNeed& need : core::GetForgeNeeds(record->id)) needed.push_back(need.id);
  }
  // Pets are not offered here, so they go before the sort and get neither a cell nor a number.
  std::erase_if(records, [](const core::EquipItem& item) { return item->type == core::EquipType::EquipPet; });
  std::ranges::sort(records, [](const auto& a, const auto& b) { return core::ShownBefore(*a, *b); });
  int index = 0;
  for (const core::EquipItem& record : records) {
    engine::Node& node = engine::Instantiate("EquipItem", grid);
    node.SetName(fmt::format("equipCell_{}", ++index));
    EquipItem& cell = *node.Get<EquipItem>();
    cell.SetData(record, EquipShowType::Donation);
    cell.SetForgeGoState(needed);
    cell.SetSelectionListener(
        [this](EquipItem& selected, bool isSelected) { OnSelection(selected, isSelected); });
    cells_.emplace_back(&cell);
  }
  // Runs last because it unselects the new cells and draws the bar and texts for an empty choice.
  ResetSalvageState();
}

void ViewSalvageCtr::OnSelection(EquipItem& cell, bool isSelected) {
  // What is on its way to the club stays as it is.
  if (IsDonating()) {
    // The cell is put back to the state it had before the tap.
    isSelected ? cell.UnselectItemAll() : cell.SelectItemAll();
    return;
  }
  if (isSelected) {
    consumeEquip_.push_back(cell.Attr());
  } else {
    std::erase(consumeEquip_, cell.Attr());
  }
  ShowSelection();
}

// Works for a whole quality at once. The choice is changed only for cells that report success, and
// ShowSelection runs once after the loop, so the bar moves to the final total and not through each
// item.
void ViewSalvageCtr::SelectAllQuality(int quality, bool select) {
  if (IsDonating()) {
    // The toggle has already turned by the time its handler runs, so it is set back to match the
    // unchanged choice.
    Find<shell::MyToggle>(ToggleName(quality)).SetState(!select);
    return;
  }
  for (const auto& cell : cells_) {
    if (!cell) continue;
    const core::EquipItem& record = cell->Attr();
    // Worn items and eggs are passed over in both directions. OnSelection has no such test, so an
    // egg tapped by itself stays chosen when its quality is toggled off.
    if (static_cast<int>(record->quality) != quality || record->IsWorn() ||
        record->type == core::EquipType::EquipEgg) {
      continue;
    }
    if (select && cell->SelectItemAll()) consumeEquip_.push_back(record);
    if (!select && cell->UnselectItemAll()) std::erase(consumeEquip_, record);
  }
  ShowSelection();
}

void ViewSalvageCtr::ResetSalvageState() {
  for (const auto& cell : cells_) {
    if (cell) cell->UnselectItemAll();
  }
  consumeEquip_.clear();
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    Find<shell::MyToggle>(ToggleName(quality)).TurnOff();
  }
  // Both animations stop before the figures are zeroed; a bar step finishing later would otherwise
  // change addLv_ again.
  countTween_.Kill();
  engine::KillTweens(Find<engine::Slider>("sExpNext"));
  // With the total at 0, an empty choice worth 0 counts as unchanged in ShowSelection, so the bar
  // set below stays put instead of animating.
  allHasExp_ = tempExp_ = addLv_ = 0;
  if (const auto mgr = GuildMgr::Instance()) {
    Find<engine::Slider>("sExpNext").SetValue(mgr->myClubInfo.clubExpProgress);
    if (engine::Label* shown = ClubExpLabel()) shown->SetText(mgr->myClubInfo.GetClubExpProgress());
  }
  ShowSelection();
}

// The selection line, and the club's bar as the selection would leave it.
void ViewSalvageCtr::ShowSelection() {
  const auto mgr = GuildMgr::Instance();
  const bool any = !consumeEquip_.empty();
  SetText("tStaticInfo",
          any ? shell::Text("k_clubDonateSelect", consumeEquip_.size()) : shell::Text("k_clubDonateNone"));
  const bool isMax = mgr && mgr->myClubInfo.IsClubMax();
  SetShown("btSalvage", !isMax);
  SetShown("btMax", isMax);
  // Needs a choice, a manager that allows donating, and no gift on its way. ShowSelection
  // therefore has to run again whenever one of these changes.
  Find<engine::Button>("btSalvage").SetInteractable(any && mgr && mgr->CanDonate() && !IsDonating());
  if (!mgr) return;
  const MyClubInfo& club = mgr->myClubInfo;
  const int exp = ClubExpOf(consumeEquip_);
  const SalvagePreview preview = club.AddGuildSalvageLv(exp);
  const bool gains = any && preview.levels > 0;
  // The figure starts afresh once a level is gained. With clubExp 40 and a preview.exp of 30, it
  // reads 70 without a new level and 30 with one.
  SetText("sExpNext/tValue",
          !any ? club.GetClubExpProgress()
               : fmt::format("{}/{} xp", gains ? preview.exp : club.clubExp + preview.exp, preview.needExp));
  // An unchanged total leaves running animations alone; only the level text is refreshed.
  if (exp == allHasExp_) {
    UpdateInfo();
    return;
  }
  // The old total is kept as the start of the count. Going from 50 to 80 counts up from 50, and
  // going back to 0 counts down from 80.
  tempExp_ = allHasExp_;
  allHasExp_ = exp;
  DoProgressAnim(any ? preview.levels : 0, any ? std::min(preview.progress, 1.0F) : club.clubExpProgress,
                 allHasExp_ > tempExp_);
}

// The preview bar runs through each level that it gains or gives back, and the gain counts up beside it.
void ViewSalvageCtr::DoProgressAnim(int levels, float fill, bool isPlus) {
  isPlus ? PlusProgress(levels, fill) : SubProgress(levels, fill);
  // The count gets one kDuration for each level still to cross and one for the last stretch. From
  // addLv_ 0 to 2 levels, that is three.
  UpdateExpState(kDuration * static_cast<float>(std::abs(levels - addLv_) + 1));
}

// Each call runs one stretch of the bar, and its completion starts the next. For 2 levels and a
// fill of 0.3 from addLv_ 0, the bar fills twice, restarting from 0 each time, and then moves
// slowly to 0.3. Since addLv_ counts only finished levels, a choice changed midway goes on from
// what the bar shows.
void ViewSalvageCtr::PlusProgress(int levels, float fill) {
  auto& bar = Find<engine::Slider>("sExpNext");
  engine::KillTweens(bar);
  if (addLv_ < levels) {
    BarTo(1, kDuration).OnComplete([this, levels, fill] {
      ++addLv_;
      UpdateInfo();
      // At the top level there is no further level to fill, so the bar stays full.
      if (!IsTopLevel()) Find<engine::Slider>("sExpNext").SetValue(0);
      PlusProgress(levels, fill);
    });
  } else if (levels < addLv_) {
    // The direction was picked by the total, but the steps go by addLv_, which may lag behind. If
    // the choice drops from 3 levels to 2 while the bar has finished only 1, SubProgress hands
    // over to PlusProgress. Both test strictly, so equal counts end the exchange.
    SubProgress(levels, fill);
  } else {
    BarTo(fill, kDurationSlow).OnComplete([this] { UpdateInfo(); });
  }
  UpdateInfo();
}

void ViewSalvageCtr::SubProgress(int levels, float fill) {
  auto& bar = Find<engine::Slider>("sExpNext");
  engine::KillTweens(bar);
  if (levels < addLv_) {
    BarTo(0, kDuration).OnComplete([this, levels, fill] {
      --addLv_;
      UpdateInfo();
      // Stepping back enters the lower level from its full end, the reverse of PlusProgress.
      Find<engine::Slider>("sExpNext").SetValue(1);
      SubProgress(levels, fill);
    });
  } else if (addLv_ < levels) {
    PlusProgress(levels, fill);
  } else {
    BarTo(fill, kDurationSlow).OnComplete([this] { UpdateInfo(); });
  }
  UpdateInfo();
}

engine::Tween ViewSalvageCtr::BarTo(float value, float seconds) {
  auto& bar = Find<engine::Slider>("sExpNext");
  return engine::ValueTo(
      bar, [&bar] { return bar.Value(); }, [&bar](float now) { bar.SetValue(now); }, value, seconds);
}

// Counts the levels that the bar has finished, not the whole preview: a club at 9 of 10 reaches
// the top once addLv_ is 1. Without a manager it answers true.
bool ViewSalvageCtr::IsTopLevel() const {
  const auto mgr = GuildMgr::Instance();
  return !mgr || mgr->myClubInfo.clubLv + addLv_ >= core::DataMgr::clubLvMax();
}

// The club's level with the levels that the bar shows gained so far.
void ViewSalvageCtr::UpdateInfo() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  const int clubLv = mgr->myClubInfo.clubLv;
  // With nothing gained on the bar, the plain level is shown. Level 4 with 2 gained reads as 4 +2,
  // and the mark for the maximum follows when that reaches the top.
  if (addLv_ <= 0) {
    SetText("tPreview", shell::Text("k_Level", clubLv));
    return;
  }
  const std::string top = IsTopLevel() ? fmt::format(" ({})", shell::Text("k_max")) : "";
  SetText("tPreview",
          shell::Text("k_Level", base::Format("{0} <color=#57C617>+{1}{2}</color>", clubLv, addLv_, top)));
}

// The club's bar above counts the gain up, or down, and shows the club's own figure once nothing is chosen.
void ViewSalvageCtr::UpdateExpState(float seconds) {
  // The earlier count stops first, so that two of them don't write to the same label.
  countTween_.Kill();
  engine::Label* shown = ClubExpLabel();
  if (!shown) return;
  const int from = tempExp_;
  const int to = allHasExp_;
  countTween_ = engine::NumberTo(*shown, from, to, seconds, [shown](double value) {
                  shown->SetText(fmt::format("+{} xp", static_cast<int>(value)));
                }).SetEase(engine::Ease::OutExpo);
  if (consumeEquip_.empty()) {
    countTween_.OnComplete([shown] {
      if (const auto mgr = GuildMgr::Instance()) shown->SetText(mgr->myClubInfo.GetClubExpProgress());
    });
  }
}

// The label lies outside this view, under its parent node. It is null where there is no parent or
// no such label, and callers then skip the count.
engine::Label* ViewSalvageCtr::ClubExpLabel() {
  engine::Node* view = GetNode().Parent();
  return view ? view->TryFind<engine::Label>("sExpProgress/tValue") : nullptr;
}

void ViewSalvageCtr::Click_Salvage() {
  if (consumeEquip_.empty() || IsDonating()) return;
  Find<engine::Button>("btSalvage").SetInteractable(false);
  // The answer may come after this view is gone, hence the handle. A taken gift calls for a new
  // grid, since the given items have left the inventory; otherwise the choice stays and only the
  // display is refreshed.
  DonateItems(consumeEquip_, [self = engine::Handle<ViewSalvageCtr>(this)](bool taken) {
    if (!self) return;
    if (taken) {
      self->CreateEquipItems();
    } else {
      self->ShowSelection();
    }
  });
  // Sets the button by the state after the call, so it stays off while the gift is under way.
  ShowSelection();
}

}  // namespace ladle::clubs
