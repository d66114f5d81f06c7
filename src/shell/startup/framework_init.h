// The persistent object that starts the game and serves it for the whole run: the back key, work handed
// over from other threads, and error reports.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "shell/startup/scene_name.h"

namespace ladle::shell {

// Attribute: startScene.
class FrameworkInit : public engine::Component, public engine::Singleton<FrameworkInit> {
 public:
  // Makes the object from its template, which sets the game going. `core::Game` must exist.
  static FrameworkInit& Launch();

  // Runs the action on the main thread in a coming frame. Any thread may call this on the object.
  void AddUIAction(std::function<void()> action);

 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override { logHook_.reset(); }

 private:
  std::function<void()> NextAction();
  static void ReportError(const std::string& message, const std::string& trace);

  SceneName startScene_ = SceneName::Lobby;
  std::mutex actionsMutex_;
  std::deque<std::function<void()>> uiActions_;
  std::optional<base::LogHook> logHook_;
};

}  // namespace ladle::shell
