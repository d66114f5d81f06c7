// GameEventMgr: the unopened boxes of each event.
#include "core/boxes/box_opening.h"
#include "core/calendar/game_event_mgr.h"
#include "core/codes/event_boxes.h"
#include "core/data/data_mgr.h"

namespace ladle::core {

// An index for which `BoxOfEvent` gives no box is ignored.
void GameEventMgr::AddBox(int index, int value) {
  if (const auto box = BoxOfEvent(index)) DataMgr::SetBoxNum(*box, DataMgr::BoxNum(*box) + value);
}

void GameEventMgr::OpenBox(int index) {
  if (const auto box = BoxOfEvent(index)) core::OpenBox(*box, BoxFrom::Stock);
}

// Sums over `kEventBoxes`, so a box type missing from that list is not counted.
int GameEventMgr::HaveAllEventBoxNum() {
  int total = 0;
  for (const BoxType box : kEventBoxes) total += DataMgr::BoxNum(box);
  return total;
}

}  // namespace ladle::core
