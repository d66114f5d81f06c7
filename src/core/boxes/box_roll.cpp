/*
 * Rolls a box's content and credits it in memory. RollBox takes the odds and the item count once,
 * then for each item lets DrawOutcome choose an outcome number and PoolOf translate it into the
 * rows to pick from. The outcome of one item is handed to the next draw as its fallback, so items
 * are not independent when the odds fall short of 100. Player level, guide flags and the summer
 * event all change what comes out.
 */
#include "core/boxes/box_roll.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_free_box.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

namespace {

constexpr int kEggOutcomes = 6;
constexpr double kRollTop = 100;
// The tutorial's box yields this wearable of quality 0 first.
constexpr int kTutorialItem = 1;
constexpr int kGuideBoxRolled = 2;

bool IsEventBox(BoxType box) {
  return (box >= BoxType::DoomsdayBox && box <= BoxType::FleurineBox) || box == BoxType::SummerBox;
}

// Club boxes draw their Mythic items, and event and summer boxes their Ultimate ones, from pools of their
// own.
bool HasOwnPool(BoxType box, EquipQuality quality) {
  return (box == BoxType::GuildBox && quality == EquipQuality::Mythic) ||
         (IsEventBox(box) && quality == EquipQuality::Ultimate);
}

// Outcomes from kQualityCount up are eggs, so 8 means an egg of quality 2. Pet food has no pool
// and must be handled before calling this.
DataEquip::Pool PoolOf(BoxType box, int outcome) {
  const DataEquip& equips = DataMgr::dataEquip();
  if (outcome >= kQualityCount) return equips.GetAllEggForQuality(EquipQuality{outcome - kQualityCount});
  const EquipQuality quality{outcome};
  if (HasOwnPool(box, quality)) return equips.GetAllQualityEquips(quality, static_cast<int>(box));
  return equips.GetAllQualityEquips(quality);
}

bool IsLastOxygen(BoxType box, int item, int count) {
  return box == BoxType::SummerBox && item == count - 1 && SummerEventMgr::IsSummerEventOpen();
}

// Draws until the outcome has something to give; own pools may be empty, and a general pool that the odds
// reach should not be.
int DrawOutcome(BoxType box, std::span<const double> odds, int previous) {
  // Ends the search when the odds lead only to an empty pool of the box's own, which no number of
  // draws would fill.
  constexpr int kTries = 64;
  for (int tries = 0; tries < kTries; ++tries) {
    const int outcome = RollOutcome(odds, engine::Rng().Range(0.0F, static_cast<float>(kRollTop)), previous);
    if (outcome == kLootPetFood || !PoolOf(box, outcome).empty()) return outcome;
    // Drawing again can help only where a box's own pool is empty. Eggs are tested first, because
    // their outcome number is not a wearable quality.
    if (outcome >= kQualityCount || !HasOwnPool(box, EquipQuality{outcome})) {
      base::LogWarning("Box {}: nothing to draw for outcome {}", static_cast<int>(box), outcome);
      return -1;
    }
  }
  base::LogWarning("Box {}: its own pool stays empty", static_cast<int>(box));
  return -1;
}

const GameDatas::Equip* Wearable(EquipQuality quality, int index) {
  const DataEquip::Pool pool = DataMgr::dataEquip().GetAllQualityEquips(quality);
  if (pool.empty()) return nullptr;
  // A pool shorter than the index gives its last row: index 1 in a pool of one row becomes 0.
  return pool[std::clamp(index, 0, static_cast<int>(pool.size()) - 1)];
}

}  // namespace

std::vector<double> BoxOdds(BoxType box) {
  if (box == BoxType::FreeBox) {
    // These odds cover wearables only, so a free box yields neither eggs nor pet food.
    const QualityOdds odds = DataMgr::dataFreeBox().GetLvOdds(DataMgr::beanPlayer().AdsFreeBoxLv());
    return {odds.begin(), odds.end()};
  }
  const GameDatas::EquipBox* row = DataMgr::dataEquip().GetEquipBox(box);
  if (!row) return {};
  std::vector<double> odds{row->CommonRate,    row->RareRate,     row->EpicRate,
                           row->LegendaryRate, row->UltimateRate, row->MythicRate};
  // Before the unlock the list ends after six entries. Whatever share the row gives to eggs and
  // food then falls to RollOutcome's fallback.
  if (guide::GuidePet1Unlock.Get() == 1) {
    odds.insert(odds.end(), {row->eggCommonRate, row->eggRareRate, row->eggEpicRate, row->eggLegendaryRate,
                             row->eggUltimateRate, row->eggMythicRate, row->petFoodRate});
  }
  return odds;
}

int RollOutcome(std::span<const double> odds, double roll, int previous) {
  double sum = 0;
  for (int outcome = 0; outcome < std::ssize(odds); ++outcome) {
    // With odds 60, 30 and 10, a roll of 59.9 gives outcome 0 and a roll of 60 gives 1, since the
    // sum must exceed the roll. An outcome with odds of 0 therefore never comes out.
    sum += odds[outcome];
    if (sum > roll) return outcome;
  }
  return previous;
}

int BoxItemCount(BoxType box) {
  const GameDatas::EquipBox* row = DataMgr::dataEquip().GetEquipBox(box);
  if (!row) return 0;
  const bool isLate = box == BoxType::SummerBox && !SummerEventMgr::IsSummerEventOpen();
  return std::max(row->Num - (isLate ? 1 : 0), 0);
}

OpenedBox RollBox(BoxType box, RollOptions& options) {
  OpenedBox opened{.type = box};
  const std::vector<double> odds = BoxOdds(box);
  const int count = BoxItemCount(box);
  const GameSetting& settings = Settings();
  // The fallback for the first draw is a wearable of quality 0. Later it is the last successful
  // draw, pet food included; oxygen and failed draws leave it alone.
  int outcome = 0;
  for (int item = 0; item < count; ++item) {
    // Once the event is over BoxItemCount has already dropped this slot, so the remaining items
    // are all ordinary draws.
    if (IsLastOxygen(box, item, count)) {
      SummerEventMgr::SetSummerOxygenNum(SummerEventMgr::SummerOxygenNum() + settings.summerBoxOxygen);
      opened.loot.push_back({.kind = LootKind::Oxygen, .amount = settings.summerBoxOxygen});
      continue;
    }
    // The last item of a pet box is food whatever the odds say.
    const int drawn =
        box == BoxType::PetBox && item == count - 1 ? kLootPetFood : DrawOutcome(box, odds, outcome);
    if (drawn < 0) continue;
    outcome = drawn;
    if (outcome == kLootPetFood) {
      // The upper bound of the integer Range is exclusive; the 1 added lets petFoodMax itself come
      // out.
      const int food = box == BoxType::PetBox
                           ? settings.petBoxFood
                           : engine::Rng().Range(settings.petFoodMin, settings.petFoodMax + 1);
      DataMgr::SetPlayerPetFoods(DataMgr::PlayerPetFoods() + food);
      opened.loot.push_back({.kind = LootKind::PetFood, .amount = food});
      continue;
    }

    const DataEquip::Pool pool = PoolOf(box, outcome);
    const GameDatas::Equip* row = pool[engine::Rng().Range(0, static_cast<int>(pool.size()))];
    // Reached only for a wearable or an egg, so food and oxygen do not use up the tutorial's item.
    // It takes precedence over FirstRare, which then waits for the next item.
    if (options.isWindow && guide::GuideOpenBox.Get() < kGuideBoxRolled) {
      guide::GuideOpenBox.Set(kGuideBoxRolled);
      row = Wearable(EquipQuality::Common, kTutorialItem);
    } else if (options.isWindow && options.randomState == BoxRandomState::FirstRare) {
      // Used up even if the Rare pool is empty, in which case the row already drawn stands. The
      // change reaches the caller through the options.
      options.randomState = BoxRandomState::Plain;
      const DataEquip::Pool rare = DataMgr::dataEquip().GetAllQualityEquips(EquipQuality::Rare);
      if (!rare.empty()) row = rare[engine::Rng().Range(0, static_cast<int>(rare.size()))];
    }
    if (!row) continue;
    opened.loot.push_back({.kind = LootKind::Equip,
                           .row = row,
                           .item = DataMgr::beanEquip().AddNewEquip(*row, /*isBlueprint=*/true)});
  }
  return opened;
}

}  // namespace ladle::core
