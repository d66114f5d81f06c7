// One game: the owner of the tables and the player's records, which `DataMgr` hands out.
//
//   engine::Runtime runtime(options);
//   core::Game game;
//   DataMgr::LoadEntity(DataMgr::CurrCity(), DataMgr::CurrScene());
//
// It saves when the app loses the focus, is paused or quits, and not when it is destroyed. Whatever uses it,
// the runtime's nodes above all, must be gone before it is.
#pragma once

#include <memory>

#include "engine/runtime/host.h"

namespace ladle::core {

struct GameState;

class Game {
 public:
  // Throws TableError when a table is missing or damaged.
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  void OnFocusChanged(bool hasFocus);
  void OnQuitting();

  std::unique_ptr<GameState> state_;
  engine::Host host_;
};

}  // namespace ladle::core
