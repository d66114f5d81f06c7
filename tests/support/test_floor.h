// A running floor, without a HUD, over the built assets. Set the chapter up, then `Open` it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/packs/pack_mgr.h"
#include "core/records/bean_chapter.h"
#include "engine/components.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "floor/map/game_mgr.h"
#include "floor/map/map_mgr.h"
#include "floor/register.h"
#include "shell/register.h"
#include "support/test_game.h"

namespace ladle::test {

class TestFloor : public TestGame {
 public:
  explicit TestFloor(TableFiles tables = {})
      : TestGame({.tables = std::move(tables), .assetFolder = BUILT_ASSETS, .prepare = Register}) {}

  static core::BeanChapter& Chapter() { return core::DataMgr::beanChapter(); }
  static floor::MapMgr& Map() { return *floor::MapMgr::Instance(); }

  // Everything of a kind on the map, shown or not.
  template <class T>
  static std::vector<T*> All() {
    return Map().GetNode().GetAll<T>();
  }

  void Load() {
    engine::Instantiate("GameMgr", engine::StageRoot());
    const auto manager = floor::GameMgr::Instance();
    RunUntil([&] { return manager->mapMgr() || manager->HasFailed(); }, 1);
  }

  void Open() {
    Load();
    Chapter().SetShopOpen();
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OpenShop);
  }

  // Gives the seconds of game time that it took, and throws if they exceed the limit.
  double RunUntil(const std::function<bool()>& condition, double limit = 120) {
    const double start = engine::Time().Now();
    while (!condition()) {
      if (engine::Time().Now() - start > limit) throw std::runtime_error("waited in vain");
      Runtime().Frame();
    }
    return engine::Time().Now() - start;
  }

 private:
  static void Register() {
    engine::RegisterComponents();
    shell::RegisterShell();
    floor::RegisterFloor();
    core::PackMgr::Init();
    core::PackMgr::LoadOnlineRes(core::PackMgr::StreamingAssetsPath());
  }
};

}  // namespace ladle::test
