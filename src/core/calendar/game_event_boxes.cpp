// GameEventMgr: the unopened boxes of each event.
#include "core/calendar/game_event_mgr.h"
#include "core/codes/event_boxes.h"
#include "core/data/data_mgr.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"

namespace ladle::core {

void GameEventMgr::AddBox(int index, int value) {
  if (const auto box = BoxOfEvent(index)) DataMgr::SetBoxNum(*box, DataMgr::BoxNum(*box) + value);
}

void GameEventMgr::OpenBox(int index) {
  const auto box = BoxOfEvent(index);
  if (!box || !CanOpen<OpenBoxRequest>()) return;
  AddBox(index, -1);
  Open(OpenBoxRequest{*box});
}

int GameEventMgr::HaveAllEventBoxNum() {
  int total = 0;
  for (const BoxType box : kEventBoxes) total += DataMgr::BoxNum(box);
  return total;
}

}  // namespace ladle::core
