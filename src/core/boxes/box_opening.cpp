/*
 * Turns a box into credited, stored loot and lines it up for the box window. OpenBox handles a
 * single box: it takes the stock, rolls, saves, queues the result and then asks for the window.
 * NextBoxToReveal drains that queue and falls back on opening a held box. OpenAllBoxes goes round
 * the queue and returns one total.
 */
#include "core/boxes/box_opening.h"

#include "base/log.h"
#include "core/boxes/box_queue.h"
#include "core/boxes/box_roll.h"
#include "core/codes/task_type.h"
#include "core/data/data_mgr.h"
#include "core/data/next_box.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/requests/requests.h"
#include "core/tables/data_equip.h"

namespace ladle::core {

namespace {

void StoreLoot() {
  DataMgr::beanPlayer().Save();
  DataMgr::beanEquip().Save();
}

}  // namespace

bool CanOpenBox(BoxType box) {
  return CanOpen<OpenBoxRequest>() && DataMgr::dataEquip().GetEquipBox(box) != nullptr;
}

bool OpenBox(BoxType box, BoxFrom from, BoxRandomState randomState) {
  if (!CanOpen<OpenBoxRequest>() || (from == BoxFrom::Stock && DataMgr::BoxNum(box) <= 0)) return false;
  if (!CanOpenBox(box)) {
    base::LogWarning("No box of kind {} to open", static_cast<int>(box));
    return false;
  }
  if (from == BoxFrom::Stock) DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) - 1);

  // A box that joins those still waiting to be revealed carries on what the last of them left unused.
  if (randomState == BoxRandomState::Plain && !Boxes().Empty()) randomState = Boxes().leftover;
  DataMgr::UpdateTaskProgress(TaskType::OpenBox, 1);
  RollOptions options{.randomState = randomState};
  OpenedBox opened = RollBox(box, options);
  // RollBox writes back the state it did not use up, while the request below still carries the
  // state the roll began with.
  Boxes().leftover = options.randomState;
  if (box == BoxType::FreeBox) {
    BeanPlayer& player = DataMgr::beanPlayer();
    opened.freeBox = FreeBoxProgress{
        .lv = player.AdsFreeBoxLv(), .exp = player.AdsFreeBoxExp(), .isLvUp = player.isFreeBoxLvUp};
    // Cleared once copied and before the save, so a level-up is reported with one box only.
    player.isFreeBoxLvUp = false;
  }
  StoreLoot();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::BoxChange);

  // Queued before the request goes out, so that whoever answers it finds the box there.
  Boxes().Push(std::move(opened));
  Open(OpenBoxRequest{.type = box, .randomState = randomState});
  return true;
}

bool OpenNextHeldBox(BoxRandomState randomState) {
  const std::optional<BoxType> held = NextBox();
  return held && OpenBox(*held, BoxFrom::Stock, randomState);
}

std::optional<OpenedBox> NextBoxToReveal() {
  if (std::optional<OpenedBox> queued = Boxes().Pop()) return queued;
  // The queue is empty here, so OpenBox would not pick up the leftover state by itself; it has to
  // be passed in.
  if (!OpenNextHeldBox(Boxes().leftover)) return std::nullopt;
  return Boxes().Pop();
}

AllBoxesLoot OpenAllBoxes() {
  AllBoxesLoot all;
  for (const BoxType box : kBoxOpeningOrder) {
    // Such a kind keeps its stock: BoxItemCount is 0 for it, so rolling would use up boxes for
    // nothing.
    if (!DataMgr::dataEquip().GetEquipBox(box)) continue;
    for (; DataMgr::BoxNum(box) > 0; ++all.boxes) {
      DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) - 1);
      RollOptions options{.isWindow = false};
      for (BoxLoot& loot : RollBox(box, options).loot) {
        if (loot.kind == LootKind::Equip) all.items.push_back(std::move(loot.item));
        if (loot.kind == LootKind::PetFood) all.petFood += loot.amount;
        if (loot.kind == LootKind::Oxygen) all.oxygen += loot.amount;
      }
    }
  }
  if (all.boxes > 0) DataMgr::UpdateTaskProgress(TaskType::OpenBox, all.boxes);
  StoreLoot();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::OpenBox);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::BoxChange);
  return all;
}

}  // namespace ladle::core
