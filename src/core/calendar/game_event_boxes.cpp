// GameEventMgr: the unopened boxes of each event.
#include <array>

#include "core/calendar/game_event_mgr.h"
#include "core/codes/box_type.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "core/summer/summer_event_mgr.h"

namespace ladle::core {
namespace {

struct EventBoxes {
  const engine::IntPref* held;
  BoxType type;
};

// By event index.
constexpr std::array<EventBoxes, 5> kEventBoxes = {{
    {&GameEventMgr::HaveEventBoxNum0, BoxType::DoomsdayBox},
    {&GameEventMgr::HaveEventBoxNum1, BoxType::FarmBox},
    {&GameEventMgr::HaveEventBoxNum2, BoxType::MagicBox},
    {&GameEventMgr::HaveEventBoxNum3, BoxType::FleurineBox},
    {&SummerEventMgr::HaveSummerBoxNum, BoxType::SummerBox},
}};

bool HasBoxes(int index) { return index >= 0 && index < std::ssize(kEventBoxes); }

}  // namespace

void GameEventMgr::AddBox(int index, int value) {
  if (HasBoxes(index)) kEventBoxes[index].held->Set(kEventBoxes[index].held->Get() + value);
}

void GameEventMgr::OpenBox(int index) {
  if (!HasBoxes(index) || !CanOpen<OpenBoxRequest>()) return;
  AddBox(index, -1);
  Open(OpenBoxRequest{kEventBoxes[index].type});
}

int GameEventMgr::HaveAllEventBoxNum() {
  int total = 0;
  for (const EventBoxes& boxes : kEventBoxes) total += boxes.held->Get();
  return total;
}

}  // namespace ladle::core
