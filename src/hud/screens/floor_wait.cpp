/*
 * Checks GameMgr once a frame until it has a map or reports failure; the caller then asks
 * HasFloorFailed which of the two it was.
 */
#include "hud/screens/floor_wait.h"

#include "floor/map/game_mgr.h"

namespace ladle::hud {
namespace {

constexpr int kSettleFrames = 3;

}  // namespace

// False also while there is no GameMgr yet.
bool HasFloorFailed() {
  const auto game = floor::GameMgr::Instance();
  return game && game->HasFailed();
}

engine::Routine WaitForFloor() {
  for (;;) {
    const auto game = floor::GameMgr::Instance();
    if (game && (game->mapMgr() || game->HasFailed())) break;
    co_await engine::NextFrame();
  }
  if (HasFloorFailed()) co_return;
  for (int frame = 0; frame < kSettleFrames; ++frame) co_await engine::EndOfFrame();
}

}  // namespace ladle::hud
