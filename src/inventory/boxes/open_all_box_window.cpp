/*
 * Runs one window with two views: the row of boxes held, and the list of what came out of them.
 * Each showing brings back the first view and empties the list; RefreshHud fills the row and puts
 * it at its start; opening all swaps to the second view. The arrows move boxIndex_ between 0 and
 * boxIndexMax_, and MoveRow derives both the row's place and the arrows' state from it.
 */
#include "inventory/boxes/open_all_box_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "core/boxes/box_opening.h"
#include "core/data/data_mgr.h"
#include "core/data/next_box.h"
#include "core/settings/game_setting.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/button.h"
#include "inventory/equipment/equip_item.h"
#include "shell/texts/text.h"

namespace ladle::inventory {
namespace {

using core::BoxType;
using core::DataMgr;

// In the order of the row.
constexpr std::array kShownBoxes{BoxType::SmallBox, BoxType::BigBox,   BoxType::DoomsdayBox,
                                 BoxType::FarmBox,  BoxType::MagicBox, BoxType::FleurineBox,
                                 BoxType::GuildBox, BoxType::PetBox,   BoxType::SummerBox};
constexpr int kShownAtOnce = 3;
constexpr float kStep = 226;
constexpr float kStepSeconds = 0.25f;
// The pictures that the line of pet food and oxygen shows inline.
constexpr int kPetFoodSprite = 3;
constexpr int kOxygenSprite = 5;

// Returns no text when there is neither, which makes the caller hide the line. With both, oxygen
// is appended to the food's text with its own sprite and amount; alone, it takes the food's place
// in that text.
std::string OtherLine(int food, int oxygen) {
  if (food > 0 && oxygen > 0) {
    return fmt::format("{} <sprite={}>x{}", shell::Text("k_alsoReceiveOther", food, kPetFoodSprite),
                       kOxygenSprite, oxygen);
  }
  if (food > 0) return shell::Text("k_alsoReceiveOther", "x" + std::to_string(food), kPetFoodSprite);
  if (oxygen > 0) return shell::Text("k_alsoReceiveOther", "x" + std::to_string(oxygen), kOxygenSprite);
  return {};
}

}  // namespace

void OpenAllBoxWindow::Initialized() {
  OnClick("btArrowL", &OpenAllBoxWindow::Click_ArrowLeft);
  OnClick("btArrowR", &OpenAllBoxWindow::Click_ArrowRight);
  OnClick("btOpen1", &OpenAllBoxWindow::Click_Open1);
  OnClick("btOpenAll", &OpenAllBoxWindow::Click_OpenAll);
  OnClick("btOk", [this] { CloseWindow(); });
}

void OpenAllBoxWindow::OnShowSetData(const Request& /*request*/) {
  Find("svGetEquips/content").DestroyChildrenNow();
  SetShown("viewOpenBoxesAll", true);
  SetShown("viewReceivedItems", false);
}

void OpenAllBoxWindow::RefreshHud() {
  // Counts kinds, not boxes: seven small boxes and one big box make 2.
  int shown = 0;
  for (int index = 0; index < std::ssize(kShownBoxes); ++index) {
    const int count = DataMgr::BoxNum(kShownBoxes[index]);
    const std::string entry = fmt::format("box{}", index);
    SetShown(entry, count > 0);
    SetText(entry + "/tBoxNum", std::to_string(count));
    if (count > 0) ++shown;
  }
  const std::optional<BoxType> next = core::NextBox();
  auto& oneBox = Find<engine::Image>("iOneBox");
  oneBox.SetSprite(next ? core::Settings().GetBoxIcon(*next, /*isSmall=*/false) : "");
  SetText("tOneBoxNum", "1");

  boxIndex_ = 0;
  // Five kinds give 2, so the row has three positions. With fewer than three kinds this is
  // negative, and the test in Click_ArrowRight then returns at once.
  boxIndexMax_ = shown - kShownAtOnce;
  Find("viewContent").SetAnchoredPosition({0, 0});
  SetShown("btArrowL", shown > kShownAtOnce);
  SetShown("btArrowR", shown > kShownAtOnce);
  Find<engine::Button>("btArrowL").SetInteractable(false);
  Find<engine::Button>("btArrowR").SetInteractable(true);
}

void OpenAllBoxWindow::MoveRow() {
  auto& row = Find("viewContent");
  // The target comes from the index and not from where the row stands, so a click during a slide
  // drops that slide and still lands exactly: index 2 is at -452.
  engine::KillTweens(row);
  engine::AnchoredMoveTo(row, {static_cast<float>(boxIndex_) * -kStep, 0}, kStepSeconds);
  Find<engine::Button>("btArrowL").SetInteractable(boxIndex_ != 0);
  Find<engine::Button>("btArrowR").SetInteractable(boxIndex_ != boxIndexMax_);
}

void OpenAllBoxWindow::Click_ArrowLeft() {
  if (boxIndex_ <= 0) return;
  --boxIndex_;
  MoveRow();
}

void OpenAllBoxWindow::Click_ArrowRight() {
  if (boxIndex_ >= boxIndexMax_) return;
  ++boxIndex_;
  MoveRow();
}

void OpenAllBoxWindow::Click_Open1() {
  CloseWindow();
  DataMgr::OpenBox(/*isMainButton=*/false);
}

void OpenAllBoxWindow::Click_OpenAll() {
  SetShown("viewOpenBoxesAll", false);
  const core::AllBoxesLoot loot = core::OpenAllBoxes();

  auto& content = Find("svGetEquips/content");
  // Emptied now rather than later, because the sort below hands out sibling indices from 0.
  content.DestroyChildrenNow();
  std::vector<EquipItem*> cells;
  for (const core::EquipItem& item : loot.items) {
    auto* cell = engine::Instantiate("EquipItem", content).Get<EquipItem>();
    cell->SetData(item, EquipShowType::OpenedBoxes);
    cells.push_back(cell);
  }
  // One or two stay in the order in which they came.
  if (cells.size() > 2) {
    // Sorting the pointers doesn't move the cells on screen; the loop below gives each its place.
    // Equal items keep the order of the loot.
    std::ranges::stable_sort(cells,
                             [](const EquipItem* a, const EquipItem* b) { return a->CompareTo(b) < 0; });
    for (int index = 0; index < std::ssize(cells); ++index) cells[index]->GetNode().SetSiblingIndex(index);
  }

  const std::string other = OtherLine(loot.petFood, loot.oxygen);
  SetShown("tOtherNum", !other.empty());
  SetText("tOtherNum", other);
  SetShown("viewReceivedItems", true);
}

}  // namespace ladle::inventory
