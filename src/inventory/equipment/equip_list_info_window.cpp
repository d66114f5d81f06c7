/*
 * Fills two windows: a list with one cell for each table row that a request can yield, and a
 * preview of a single item. The list asks ListedRows for the rows and wraps each in a temporary
 * record, which an EquipItem cell then draws. Its cells live from OnShowSetData until the window
 * hides or is filled again, and scrolling stays off until WindowShowed. The preview works on its
 * own copy of the requested record and swaps the level in further copies to get the profit at both
 * ends.
 */
#include "inventory/equipment/equip_list_info_window.h"

#include <algorithm>
#include <string>

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "core/equip/forging.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/skill_text.h"
#include "shell/texts/text.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;
using core::EquipQuality;

constexpr int kClubBox = 110;
// The first entry is the fallback; entries 1 to 4 are picked directly by the event index, so their
// order matters.
constexpr int kEventBoxes[] = {106, 107, 108, 109, 112};
// Matches the nodes need0 to need5; a need beyond the sixth is not drawn.
constexpr std::size_t kPieceSlots = 6;
// Six pieces take smaller slots to share the row.
constexpr float kPiece = 120;
constexpr float kSmallPiece = 100;
constexpr float kLongestNameBack = 620;
constexpr float kNameBackPadding = 60;  // both sides of the name

core::DataEquip::Pool ListedRows(const core::EquipListInfoRequest& request) {
  const core::DataEquip& table = DataMgr::dataEquip();
  // A jewellery kind overrides the choice by box below, and a kind other than necklace or ring
  // lists nothing.
  if (request.jewellery) {
    if (*request.jewellery == core::EquipType::EquipNecklace)
      return table.GetAllNecklaceForQuality(request.quality);
    if (*request.jewellery == core::EquipType::EquipRing) return table.GetAllRingForQuality(request.quality);
    return {};
  }
  if (request.quality == EquipQuality::Mythic) return table.GetAllQualityEquips(request.quality, kClubBox);
  if (request.quality == EquipQuality::Ultimate) {
    const int event = core::GameEventMgr::EventIndex();
    // Event 3 gives box 109, while 0 or 5 falls back to 106, so the index stays within the array.
    const int box = event >= 1 && event <= 4 ? kEventBoxes[event] : kEventBoxes[0];
    return table.GetAllQualityEquips(request.quality, box);
  }
  return table.GetAllQualityEquips(request.quality);
}

}  // namespace

void EquipListInfoWindow::OnShowSetData(const Request& request) {
  auto& scroll = Find<engine::ScrollView>("srEquipList");
  scroll.Content().SetAnchoredPosition({});
  // Without this, a second showing would add its cells after those of the first.
  scroll.Content().DestroyChildrenNow();
  int index = 0;
  for (const core::GameDatas::Equip* row : ListedRows(request)) {
    engine::Node& node = engine::Instantiate("EquipItem", scroll.Content());
    node.SetName("cell" + std::to_string(index++));
    EquipItem& cell = *node.Get<EquipItem>();
    // A table row is not an owned item, so each cell gets a record of its own at the row's initial
    // level.
    cell.SetData(std::make_shared<core::EquipAttr>(core::EquipAttr{
                     .id = row->Group, .lv = row->InitLv, .quality = row->Quality, .type = row->Type}),
                 EquipShowType::ListInfo);
  }
  scroll.SetAxes(false, false);
}

void EquipListInfoWindow::WindowShowed() { Find<engine::ScrollView>("srEquipList").SetAxes(false, true); }

void EquipListInfoWindow::WindowHided() {
  Find<engine::ScrollView>("srEquipList").Content().DestroyChildrenNow();
}

void EquipPreInfoWindow::OnShowSetData(const Request& request) {
  core::EquipAttr item = request.item;
  const int maxLv = DataMgr::dataEquip().equipMaxLv();
  Find<EquipItem>("itemEquip").SetData(std::make_shared<core::EquipAttr>(item), EquipShowType::Preview);
  SetText("tEquipName", DataMgr::dataEquip().GetEquipName(item.id));
  // A long name keeps its background within the panel, and shrinks inside it.
  const float nameWidth = Find("tEquipName").PreferredSize().x + kNameBackPadding;
  // A name 500 wide gets a background of 560; one of 600 would need 660 and is held at 620.
  Find("iNameBack").SetWidth(std::min(nameWidth, kLongestNameBack));
  SetText("tStartLv", shell::Text("k_level", "1"));
  // Levels are stored from zero and shown from one, hence the 1 above for level 0 and the added
  // one here.
  SetText("tMaxLv", shell::Text("k_level", maxLv + 1));
  UpdateInfo(item);
  const engine::Color tint = core::Settings().GetEquipQualitySprites(item.quality).cQuality;
  Find<engine::Image>("iNameBack").SetColor(tint);
  Find<engine::Image>("iInfoBack").SetColor(tint);
  const bool isBlueprint = item.lv == core::kBlueprintLv;
  SetShown("viewForge", isBlueprint);
  if (isBlueprint) UpdateBlueprintInfo(item);

  const bool isPet = item.type == core::EquipType::EquipPet;
  // Only the level of a copy is replaced, so a blueprint's special level does not enter the
  // profit.
  const auto profitAt = [&](int lv) {
    core::EquipAttr at = item;
    at.lv = lv;
    return isPet ? DataMgr::dataEquip().GetPetProfit(at) : DataMgr::dataEquip().GetEquipProfit(at);
  };
  SetText("tStartProfit", base::Format("+{0}%", profitAt(0)));
  SetText("tMaxProfit", base::Format("+{0}%", profitAt(maxLv)));
}

void EquipPreInfoWindow::UpdateInfo(const core::EquipAttr& item) const {
  const auto skills = DataMgr::dataEquip().GetEquipSkills(item.id);
  const bool isPet = item.type == core::EquipType::EquipPet;
  core::SkillSums sums;
  // The first skill is left out except for pets. The emptiness test must come first, because
  // subspan(1) of an empty span is undefined.
  if (!skills.empty()) sums.Add(isPet ? skills : skills.subspan(1));
  std::string lines;
  for (const core::SkillLine& line : sums.Lines()) {
    lines += SkillText(line.key, line.value) + "\n";
  }
  SetText("tSkillInfo", lines.empty() ? shell::Text("k_noEffect") : lines);
}

void EquipPreInfoWindow::UpdateBlueprintInfo(const core::EquipAttr& item) const {
  const std::vector<core::ForgeNeed> needs = core::GetForgeNeeds(item.id);
  for (int index = 0; index < static_cast<int>(kPieceSlots); ++index) {
    const std::string slot = "need" + std::to_string(index);
    // The loop visits all six slots even for fewer needs, so pieces left from an earlier blueprint
    // are hidden.
    const bool shown = index < static_cast<int>(needs.size());
    SetShown(slot, shown);
    if (!shown) continue;
    const float side = needs.size() == kPieceSlots ? kSmallPiece : kPiece;
    Find(slot).SetSize({side, side});
    const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(needs[index].id);
    // An owned piece shows its own quality, a missing one that of its table row, and one without a
    // row counts as Common.
    const core::EquipQuality quality = needs[index].owned ? needs[index].owned->quality
                                       : row              ? row->Quality
                                                          : core::EquipQuality::Common;
    SetSprite(slot, core::Settings().GetEquipQualitySprites(quality).equipZbBg);
    SetSprite(slot + "/icon", row ? core::Settings().GetEquipIcon(row->IconName) : "");
    SetShown(slot + "/owned", needs[index].owned != nullptr);
  }
}

}  // namespace ladle::inventory
