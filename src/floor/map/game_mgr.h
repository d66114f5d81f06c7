// The floor scene's manager. It loads the map of the restaurant being played, aims the camera at it, and
// runs the half-second tick by which everything timed is refreshed.
#pragma once

#include "base/signal.h"
#include "engine/scene/singleton.h"
#include "floor/names.h"

namespace ladle::engine {
class TouchCamera;
}

namespace ladle::floor {

class MapMgr;

class GameMgr : public engine::Component, public engine::Singleton<GameMgr> {
 public:
  // It can be joined before there is a floor, and is raised while there is one.
  static base::Signal<>& refreshHandle();

  // Absent until the map is on screen, a few frames after the start; and for good if `HasFailed`.
  const Handle<MapMgr>& mapMgr() const { return mapMgr_; }
  bool HasFailed() const { return hasFailed_; }

 protected:
  void Bind() override;
  void OnCreate() override { SetInstance(this); }
  void OnStart() override;

 private:
  Routine LoadMap();
  Node* InstantiateMap();
  void ShowMap(MapMgr& map);
  void OnOpenShop();

  engine::TouchCamera* gameCamera_ = nullptr;
  Handle<MapMgr> mapMgr_;
  bool hasFailed_ = false;
};

}  // namespace ladle::floor
