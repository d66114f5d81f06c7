/*
 * Fills the odds table for the kind of box named in the request and fits the panel to it.
 * Initialized binds the clicks for each quality; RefreshHud reads the box's row, hides the entries
 * whose rate is zero, and counts the others to choose the panel's height. Entries are found by an
 * index in their names, so the rate arrays must keep the order of the qualities.
 */
#include "inventory/boxes/box_help_window.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"
#include "core/requests/equip_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/rows/equip_rows.h"
#include "shell/texts/text.h"

namespace ladle::inventory {
namespace {

constexpr float kPanelHeightRow1 = 618;
constexpr float kPanelHeightRow2 = 860;
constexpr float kPanelHeightPet = 1209;
constexpr int kShortListRates = 4;
constexpr int kPetRates = 7;

// The g format drops trailing zeros: 12.5 becomes 12.5% and 30.0 becomes 30% before the device
// format is applied.
std::string Percent(double rate) { return core::InDeviceFormat(fmt::format("{:g}%", rate)); }

}  // namespace

void BoxHelpWindow::Initialized() {
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    // Captured by value below, since the handlers run after the loop variable is gone.
    const core::EquipQuality q{quality};
    OnClick(fmt::format("objRate{}", quality), [q] { core::Open(core::EquipListInfoRequest{.quality = q}); });
    OnClick(fmt::format("objPetRate{}", quality), [q] { core::Open(core::EggHelpRequest{.quality = q}); });
    OnClick(fmt::format("objPetRate2_{}", quality), [q] { core::Open(core::EggHelpRequest{.quality = q}); });
  }
}

void BoxHelpWindow::RefreshHud() {
  const core::BoxType box = GetRequest().type;
  const core::GameDatas::EquipBox* row = core::DataMgr::dataEquip().GetEquipBox(box);
  // A kind without a row leaves the window's contents as they were.
  if (!row) return;
  SetText("tTitle", shell::Text(row->Name));
  const std::array<double, core::kQualityCount> qualities{
      row->CommonRate, row->RareRate, row->EpicRate, row->LegendaryRate, row->UltimateRate, row->MythicRate};
  // Six egg rates in quality order, then pet food as the seventh and last.
  const std::array<double, kPetRates> pets{row->eggCommonRate,    row->eggRareRate,     row->eggEpicRate,
                                           row->eggLegendaryRate, row->eggUltimateRate, row->eggMythicRate,
                                           row->petFoodRate};
  const int m = static_cast<int>(std::ranges::count_if(qualities, [](double rate) { return rate > 0; }) +
                                 std::ranges::count_if(pets, [](double rate) { return rate > 0; }));
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    const std::string name = fmt::format("objRate{}", quality);
    SetShown(name, qualities[quality] > 0);
    SetText(name + "/tPer", Percent(qualities[quality]));
  }
  for (int index = 0; index < kPetRates; ++index) {
    const std::string name = fmt::format("objPetRate{}", index);
    SetShown(name, pets[index] > 0);
    SetText(name + "/tPetPer", Percent(pets[index]));
    // Pet food has no entry in the second set, which holds eggs alone.
    if (index == kPetRates - 1) continue;
    const std::string other = fmt::format("objPetRate2_{}", index);
    SetShown(other, pets[index] > 0);
    SetText(other + "/tPetPer2", Percent(pets[index]));
  }

  const core::GameSetting& settings = core::Settings();
  const bool isSummer = box == core::BoxType::SummerBox;
  SetShown("objOxygen", isSummer);
  SetText("tOxygenNum", fmt::format("x{}", settings.summerBoxOxygen));
  SetText("tFoodNum", fmt::format("x{}-{}", settings.petFoodMin, settings.petFoodMax));
  SetText("tFoodNum2", fmt::format("x{}", settings.petBoxFood));

  const bool isPet = box == core::BoxType::PetBox;
  SetShown("viewNormalBox", !isPet);
  SetShown("viewPetBox", isPet);
  // Three rates give 618 and four give 860. A pet box takes 1209 whatever its count; a summer box
  // takes 1209 from four rates on, yet 618 with three.
  float height = m < kShortListRates ? kPanelHeightRow1 : kPanelHeightRow2;
  if (isPet || (isSummer && m >= kShortListRates)) height = kPanelHeightPet;
  Find("Panel").SetHeight(height);
}

}  // namespace ladle::inventory
