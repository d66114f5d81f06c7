/*
 * Starts the game and brings work from any thread to the main one. Launch makes the object from
 * its template; Load reads the first scene, OnCreate connects the back key and the log hook, and
 * OnStart starts the native side and then the loading screen. AddUIAction fills a queue under a
 * mutex and Update empties it, which is also how a logged error gets from its own thread to
 * ReportError.
 */
#include "shell/startup/framework_init.h"

#include <utility>

#include <boost/describe/enum_from_string.hpp>
#include <boost/stacktrace.hpp>

#include "core/analytics/ork_mgr.h"
#include "core/native/native_bridge.h"
#include "engine/input/input.h"
#include "engine/runtime/device.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "shell/startup/load_scene.h"
#include "shell/windows/back_key.h"

namespace ladle::shell {

FrameworkInit& FrameworkInit::Launch() {
  return engine::Instantiate("FrameworkInit", engine::Service<engine::Stage>().Persistent())
      .Find<FrameworkInit>("");
}

void FrameworkInit::Load(const engine::Attributes& attributes) {
  // The current value is the default, so a template without the attribute keeps Lobby. A name that
  // is no member of SceneName is rejected.
  const std::string name = attributes.Text("startScene", ToString(startScene_));
  if (!boost::describe::enum_from_string(name.c_str(), startScene_)) attributes.Reject("startScene");
}

void FrameworkInit::OnCreate() {
  SetInstance(this);
  Keep(engine::Input().backPressed.Connect(&BackKey::CloseAllWindows));
  // The trace is taken on the thread that logged, where the error arose.
  logHook_.emplace([this](base::LogLevel level, std::string_view message) {
    if (level != base::LogLevel::Error) return;
    // The message is copied into a string, as the view may no longer be valid when the action
    // runs.
    AddUIAction(
        [text = std::string(message), trace = boost::stacktrace::to_string(boost::stacktrace::stacktrace())] {
          ReportError(text, trace);
        });
  });
}

void FrameworkInit::OnStart() {
  core::NativeBridge::CallOnUseSdk();
  core::NativeBridge::CallOnDebug();
  core::NativeBridge::QueryInventoryInApp();
  core::NativeBridge::Start();
  LoadScene::LoadSceneLoadingHud(startScene_);
}

void FrameworkInit::AddUIAction(std::function<void()> action) {
  // An empty function in the queue would look to Update like the end of it, and the actions behind
  // it would wait for the next frame.
  if (!action) return;
  const std::scoped_lock lock(actionsMutex_);
  uiActions_.push_back(std::move(action));
}

// Hands over one action at a time, oldest first, and an empty function when none is left. An
// action queued by a running one is therefore still taken in the same Update.
std::function<void()> FrameworkInit::NextAction() {
  const std::scoped_lock lock(actionsMutex_);
  if (uiActions_.empty()) return {};
  std::function<void()> action = std::move(uiActions_.front());
  uiActions_.pop_front();
  return action;
}

// Actions run outside the lock: one that logs must not wait for a thread that is logging an error.
void FrameworkInit::Update() {
  while (const auto action = NextAction()) action();
}

void FrameworkInit::ReportError(const std::string& message, const std::string& trace) {
  const engine::DeviceInfo& device = engine::Device();
  core::OrkMgr::Event_ErrorLog(
      fmt::format("Error(Operating: {}\nGameVersion: {}   DeviceModel: {}\nLanguage: {})\n{}\n{}",
                  device.system, device.version, device.model, device.language, message, trace));
  // These two kinds of error are sent as a crash report as well. The first match wins, so a
  // message with both texts counts as EGL_BAD_ALLOC.
  if (message.find("EGL_BAD_ALLOC") != message.npos) {
    core::OrkMgr::OnEventCrashReport("EGL_BAD_ALLOC", message);
  } else if (message.find("Out of memory") != message.npos) {
    core::OrkMgr::OnEventCrashReport("LowMemory", message);
  }
}

}  // namespace ladle::shell
