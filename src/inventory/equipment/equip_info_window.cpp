/*
 * Shows one item or one table row and lets the player act on an item of their own. OnShowSetData
 * picks the view and button group by the item's type and writes what stays fixed, while
 * RefreshHud, the feed clicks and the pet's level-up go through UpdateEggInfo or UpdatePetInfo for
 * food, progress and buttons. The handlers that change an item ask IsOwn first. Wearing, hatching
 * and opening the upgrade close the window; feeding and levelling up a pet keep it open.
 */
#include "inventory/equipment/equip_info_window.h"

#include <cmath>
#include <string>

#include <fmt/core.h>

#include "core/data/data_mgr.h"
#include "core/equip/pet_food.h"
#include "core/equip/wearing.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/label.h"
#include "engine/text/letter_case.h"
#include "engine/ui/slider.h"
#include "floor/map/map_mgr.h"
#include "inventory/equipment/equip_panel_item.h"
#include "inventory/equipment/equip_window.h"
#include "inventory/equipment/skill_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/styled_button.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;
using core::EquipType;
namespace guide = core::guide;

constexpr const char* kWear = "k_wear";
constexpr const char* kTakeOff = "k_takeOff";
constexpr const char* kCarry = "k_carry";

// Turns colour parts from 0 to 1 into six hex digits for a rich-text tag, without alpha. Each part
// is rounded: (1, 0.5, 0) gives 255, 128 and 0, so FF8000.
std::string HexOf(engine::Color color) {
  const auto byte = [](float part) { return static_cast<int>(std::lround(part * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// The profit line of an item of that row: its profit, or no effect for a row without skills.
std::string ProfitLine(int equipId, int profit) {
  return DataMgr::dataEquip().GetEquipSkills(equipId).empty() ? shell::Text("k_noEffect")
                                                              : shell::Text("k_equipSkill_1", profit);
}

void RefreshPanel() {
  if (const auto window = EquipWindow::Instance()) window->RefreshEquipList();
}

}  // namespace

void EquipInfoWindow::Initialized() {
  OnClick("btLvUp", &EquipInfoWindow::OnLvUpClick);
  OnClick("btWear", &EquipInfoWindow::OnWearClick);
  OnClick("btWearPet", &EquipInfoWindow::Click_EquipPet);
  OnClick("btFeedEgg", &EquipInfoWindow::Click_FeedEgg);
  OnClick("btHatchEgg", &EquipInfoWindow::Click_HatchEgg);
  OnClick("btEggHelp", [this] { core::Open(core::EggHelpRequest{equipAttr_->quality}); });
  OnClick("btFeedPet", &EquipInfoWindow::Click_FeedPet);
  OnClick("btUpgradePet", &EquipInfoWindow::Click_UpgradePet);
  for (const char* feed : {"btFeedEgg", "btFeedPet"}) {
    auto& button = Find<shell::MyButton>(feed);
    button.SetFeedFoodTimeInterval();
  }
}

// Asks the records anew on each call, so the answer stays right if the item leaves them while the
// window shows it.
bool EquipInfoWindow::IsOwn() const {
  return GetRequest().isShowBtn && DataMgr::beanEquip().Holds(equipAttr_);
}

void EquipInfoWindow::OnShowSetData(const Request& request) {
  // Everything is hidden first, so a pet shown after an egg inherits none of the egg's parts; the
  // branches below turn on what they need.
  for (const char* part :
       {"equipBtGroup", "eggBtGroup", "petBtGroup", "viewEquipInfo", "viewEggInfo", "viewPetInfo"})
    SetShown(part, false);
  equipAttr_ = request.item;
  // A table row takes precedence over an item, and neither gives the bare equipment view. No
  // button group is turned on here.
  if (request.previewRow || !equipAttr_) {
    SetShown("viewEquipInfo", true);
    if (request.previewRow) ShowEquipBlueprintInfo(*request.previewRow);
    return;
  }
  const bool own = IsOwn();
  SetShown("QualityLv", true);
  switch (equipAttr_->type) {
    case EquipType::EquipPet:
      SetShown("petBtGroup", own);
      SetShown("viewPetInfo", true);
      break;
    case EquipType::EquipEgg: {
      // The egg help is for anyone's egg; feeding and hatching only for the player's own.
      SetShown("eggBtGroup", true);
      SetShown("viewEggInfo", true);
      const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(equipAttr_->quality);
      const std::string quality = engine::LowerCase(shell::Text(look.qualityKey));
      SetText("tEggInfo",
              shell::Text("k_petHatchInfo", "<color=#" + HexOf(look.cQuality) + ">" + quality + "</color>"));
      SetShown("QualityLv", false);
      break;
    }
    default:
      SetShown("viewEquipInfo", true);
      SetShown("equipBtGroup", own);
      break;
  }
  ShowEquipInfo(*equipAttr_, own);
}

void EquipInfoWindow::RefreshHud() {
  // The level-up button waits until GuideEquip is at 2 and GuideEquipUpgrade is not negative.
  // While GuideEquipUpgrade is 0 the arrow shows as well; OnLvUpClick moves it to 1, after which
  // the button stays and the arrow goes.
  const bool due = guide::GuideEquipUpgrade.Get() >= 0 && guide::GuideEquip.Get() == 2;
  SetShown("btLvUp", due);
  SetShown("guideUpgradeArrow", due && guide::GuideEquipUpgrade.Get() == 0);
  if (!equipAttr_) return;
  if (equipAttr_->type == EquipType::EquipEgg) UpdateEggInfo();
  if (equipAttr_->type == EquipType::EquipPet) UpdatePetInfo();
}

// No handler of this class saves by itself; both records are written here, once for all the clicks
// made while the window was open.
void EquipInfoWindow::WindowHided() {
  DataMgr::beanEquip().Save();
  DataMgr::beanPlayer().Save();
}

// shownLv is the number as the player reads it, counted from 1, so callers convert the stored
// level first. The quality is passed apart from the row, because an item brings its own.
void EquipInfoWindow::ShowHeader(const core::GameDatas::Equip& row, core::EquipQuality quality,
                                 int shownLv) const {
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(quality);
  SetSprite("iEquipIcon", core::Settings().GetEquipIcon(row.IconName));
  SetText("tEquipLv", std::to_string(shownLv));
  SetText("tEquipName", DataMgr::dataEquip().GetEquipName(row.Group));
  SetText("tQualityName", shell::Text(look.qualityKey));
  Find<engine::Label>("tQualityName").SetColor(look.cQuality);
  SetSprite("QualityImg", look.equipBg);
  SetSprite("QualityLv", look.equipTopLeftBg);
}

// With fromFirst, writes all the skills into tPetInfo1. Without it, skips the first, which tInfo0
// already shows as the profit, and writes the others into tInfo1; a row without skills gets a
// standard text there instead.
void EquipInfoWindow::ShowSkillLines(const core::GameDatas::Equip& row, bool fromFirst) const {
  const auto skills = DataMgr::dataEquip().GetEquipSkills(row.Group);
  std::string lines;
  if (skills.empty() && !fromFirst) lines = shell::Text("k_startItemInfo");
  const int staff = floor::MapMgr::EmployeeCount();
  // The offset falls back to 0 for an empty list, since subspan(1) of an empty span is undefined.
  // With three skills and no fromFirst, the second and third are listed.
  for (const core::EquipSkillSumm& pair : skills.subspan(fromFirst || skills.empty() ? 0 : 1)) {
    // The last argument is the effect over the whole staff: a value of 5 with 4 employees passes
    // 20.
    lines += SkillText(pair.SkillKey, pair.SkillValue, pair.SkillValue * staff) + "\n";
  }
  // An item with the profit alone leaves no empty room below it.
  const char* label = fromFirst ? "tPetInfo1" : "tInfo1";
  SetText(label, lines);
  SetShown(label, !lines.empty());
}

void EquipInfoWindow::ShowEquipInfo(const core::EquipAttr& item, bool isShowBtn) {
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(item.id);
  const EquipWindow* window = EquipWindow::Instance().Get();
  SetShown("guideArrow", isShowBtn && guide::GuideEquip.Get() < 2 && window &&
                             window->equipPanelItem().IsGuided(equipAttr_));
  // Stored levels count from 0, so level 4 reads 5; a blueprint, which has no level yet, reads 1.
  if (row) ShowHeader(*row, item.quality, item.lv == core::kBlueprintLv ? 1 : item.lv + 1);
  auto& wear = Find<shell::StyledButton>("btWear");
  wear.SetStyle(item.IsWorn() ? shell::ButtonStyle::Danger : shell::ButtonStyle::Primary);
  SetText("tWearTxt", shell::Text(item.IsWorn() ? kTakeOff : kWear));
  if (item.type == EquipType::EquipPet) {
    SetPetInfo(item);
  } else if (item.type != EquipType::EquipEgg) {
    GetWearEquip(item);
  }
  if (window) window->RedDotRefresh();
}

void EquipInfoWindow::ShowEquipBlueprintInfo(const core::GameDatas::Equip& row) {
  ShowHeader(row, row.Quality, 1);
  // An egg shown earlier may have hidden the badge, and OnShowSetData leaves for a table row
  // before it turns the badge on.
  SetShown("QualityLv", true);
  SetShown("guideArrow", false);
  // The item as a box brings it: the profit of its quality at the first level, as the box's help shows.
  const core::EquipAttr fresh{.id = row.Group, .quality = row.Quality, .type = row.Type};
  const core::DataEquip& table = DataMgr::dataEquip();
  SetText("tInfo0", ProfitLine(row.Group, row.Type == EquipType::EquipPet ? table.GetPetProfit(fresh)
                                                                          : table.GetEquipProfit(fresh)));
  ShowSkillLines(row, false);
}

void EquipInfoWindow::GetWearEquip(const core::EquipAttr& item) const {
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(item.id);
  if (!row) return;
  SetText("tInfo0", ProfitLine(item.id, core::BeanEquip::GetEquipProfit(item)));
  ShowSkillLines(*row, false);
}

void EquipInfoWindow::SetPetInfo(const core::EquipAttr& pet) const {
  auto& carry = Find<shell::StyledButton>("btWearPet");
  carry.SetStyle(pet.IsWorn() ? shell::ButtonStyle::Danger : shell::ButtonStyle::Secondary);
  SetText("tEquipPet", shell::Text(pet.IsWorn() ? kTakeOff : kCarry));
  if (const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(pet.id)) ShowSkillLines(*row, true);
}

void EquipInfoWindow::UpdateEggInfo() {
  const std::string food = std::to_string(DataMgr::PlayerPetFoods());
  SetText("tEggFoodVal", food);
  const core::Progress progress = core::BeanEquip::GetEggExpAmountAndTxt(*equipAttr_);
  Find<engine::Slider>("iEggExpProgress").SetValue(progress.fill);
  const bool full = progress.fill >= 1;
  auto& feed = Find<shell::MyButton>("btFeedEgg");
  feed.SetInteractable(DataMgr::PlayerPetFoods() > 0);
  const bool own = IsOwn();
  // Feeding and hatching exclude each other: at a fill of 0.6 an own egg shows the feed button, at
  // 1 the hatch button. Without food the feed button stays visible but disabled.
  SetShown("btFeedEgg", own && !full);
  SetShown("btHatchEgg", own && full);
  SetText("tEggExp", full ? shell::Text("k_max") : progress.text);
}

void EquipInfoWindow::UpdatePetInfo() {
  SetText("tPetFoodVal", std::to_string(DataMgr::PlayerPetFoods()));
  const core::EquipAttr& pet = *equipAttr_;
  const core::Progress progress = core::BeanEquip::GetPetExpAmountAndTxt(pet);
  Find<engine::Slider>("iPetExpProgress").SetValue(progress.fill);
  std::string profit = shell::Text("k_equipSkill_1", core::BeanEquip::GetPetProfit(&pet, 0));
  auto& feed = Find<shell::MyButton>("btFeedPet");
  // The top level is tested before the fill, so a full bar there does not offer another level.
  // Feeding then stays visible but disabled, and the pet can still be carried.
  if (core::IsPetAtMaxLv(pet)) {
    feed.SetInteractable(false);
    SetShown("btFeedPet", true);
    SetShown("btWearPet", true);
    SetShown("btUpgradePet", false);
  } else {
    const bool full = progress.fill >= 1;
    feed.SetInteractable(DataMgr::PlayerPetFoods() > 0);
    SetShown("btFeedPet", !full);
    SetShown("btWearPet", !full);
    SetShown("btUpgradePet", full);
    if (full) {
      // Adds what the next level would bring: 30 now and 36 then append +6%.
      profit += base::Format(" <color=#57C617>+{0}%</color>",
                             core::BeanEquip::GetPetProfit(&pet, 1) - core::BeanEquip::GetPetProfit(&pet, 0));
    }
  }
  SetText("tPetInfo0", profit);
  SetText("tPetExp", progress.text);
}

void EquipInfoWindow::AfterWearing() {
  if (const auto window = EquipWindow::Instance()) {
    window->RefreshEquip(equipAttr_);
    window->RefreshEquipList();
  }
  CloseWindow();
}

void EquipInfoWindow::OnWearClick() {
  if (!IsOwn()) return;
  const bool done = equipAttr_->IsWorn() ? core::TakeOffEquip(equipAttr_) : core::WearEquip(equipAttr_);
  if (!done) return;
  // The guide arrow is hidden after the change has succeeded, so a refused one leaves the player
  // guided.
  if (const auto window = EquipWindow::Instance()) window->equipPanelItem().HideGuideArrow();
  AfterWearing();
}

void EquipInfoWindow::Click_EquipPet() {
  if (!IsOwn()) return;
  const bool done = equipAttr_->IsWorn() ? core::TakeOffEquip(equipAttr_) : core::WearEquip(equipAttr_);
  if (done) AfterWearing();
}

void EquipInfoWindow::OnLvUpClick() {
  if (!IsOwn()) return;
  const auto window = EquipWindow::Instance();
  if (guide::GuideEquipUpgrade.Get() == 0) {
    guide::GuideEquipUpgrade.Set(1);
    if (window) window->equipPanelItem().HideGuideArrow();
  }
  // equipAttr_ is read again after closing, so WindowHided must not clear it.
  CloseWindow();
  if (window) window->ShowEquipUpgrade(equipAttr_);
}

void EquipInfoWindow::Click_FeedEgg() {
  if (!IsOwn() || !core::FeedEgg(equipAttr_)) return;
  UpdateEggInfo();
}

void EquipInfoWindow::Click_HatchEgg() {
  if (!IsOwn()) return;
  // Copied by value before HatchEgg gets the record, so the request below still describes the egg
  // whatever that call does to it.
  const core::EquipAttr egg = *equipAttr_;
  const core::EquipItem pet = core::HatchEgg(equipAttr_);
  if (!pet) return;
  core::Open(core::HatchEggRequest{.egg = egg, .pet = *pet});
  RefreshPanel();
  CloseWindow();
}

void EquipInfoWindow::Click_FeedPet() {
  if (!IsOwn() || !core::FeedPet(equipAttr_)) return;
  UpdatePetInfo();
}

void EquipInfoWindow::Click_UpgradePet() {
  if (!IsOwn() || !core::LevelUpPet(equipAttr_)) return;
  // UpdatePetInfo does not write the header's level, so it is set here, again one above the stored
  // value.
  SetText("tEquipLv", std::to_string(equipAttr_->lv + 1));
  UpdatePetInfo();
  RefreshPanel();
}

}  // namespace ladle::inventory
