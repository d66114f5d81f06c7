// A fresh game over the fixture tables, with its chapter loaded, in one line:
//
//   TestGame game;
//   DataMgr::SetPlayerGems(5);
//   game.Restart();
//
// Its clock is set and runs only with its frames. Its save lives in memory and outlasts a restart.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/data/data_mgr.h"
#include "core/game.h"
#include "core/native/native_bridge.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/runtime.h"
#include "support/fixture_tables.h"

namespace ladle::test {

struct GameSetup {
  base::DateTime now{2024, 1, 3, 12};  // a Wednesday
  // Whether the server's time, which is the same, arrives before the chapter loads.
  bool syncClock = false;
  // Tables in place of the fixture's, each made with `TableFile`.
  TableFiles tables;
  // With a folder, its tables are used and not the fixture's.
  std::string assetFolder;
  engine::DeviceInfo device;
  std::uint64_t seed = 1;
  // Runs at every start, on the new runtime, before the game is made.
  std::function<void()> prepare;
};

class TestGame {
 public:
  explicit TestGame(GameSetup first = {}) : setup(std::move(first)) { Start(); }
  ~TestGame() { Kill(); }

  void Start() {
    runtime_.emplace(engine::RuntimeOptions{.assetFolder = setup.assetFolder,
                                            .prefs = &prefs,
                                            .seed = setup.seed++,
                                            .now = setup.now,
                                            .device = setup.device});
    if (setup.assetFolder.empty()) Supply(FixtureTables());
    Supply(setup.tables);
    if (setup.prepare) setup.prepare();
    game_.emplace();
    if (setup.syncClock) core::NativeBridge::TestOnSyncTime();
    LoadChapter();
  }

  // Ends the run without a save, as a crash would. The next start takes up the clock where it stood.
  void Kill() {
    if (!runtime_) return;
    setup.now = engine::Clock().LocalNow();
    runtime_->Shutdown();
    game_.reset();
    runtime_.reset();
  }

  void Quit() {
    engine::Events().quitting.Raise();
    Kill();
  }

  void Restart() {
    Quit();
    Start();
  }

  void RestartAt(base::DateTime now) {
    Quit();
    setup.now = now;
    Start();
  }

  // Moves the device's clock and, once it has been synchronised, the server's.
  static void SetClock(base::DateTime now) {
    engine::Clock().Set(now);
    if (core::NativeBridge::IsSyncTime()) core::NativeBridge::TestOnSyncTime();
  }

  static void LoadChapter() {
    core::DataMgr::LoadEntity(core::DataMgr::CurrCity(), core::DataMgr::CurrScene());
  }

  engine::Runtime& Runtime() { return *runtime_; }
  void Run(double seconds) { runtime_->Run(seconds); }

  // Both may be changed between a stop and the next start.
  GameSetup setup;
  engine::PrefStore prefs;

 private:
  static void Supply(const TableFiles& files) {
    for (const auto& [path, file] : files) engine::Assets().Put("Datas/" + path + ".json.gz", file);
  }

  std::optional<engine::Runtime> runtime_;
  std::optional<core::Game> game_;
};

}  // namespace ladle::test
