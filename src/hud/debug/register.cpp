/*
 * Registers the debug views and the window by name, then asks for ConsoleSwitch, whose
 * subscription builds or removes the console when the debug settings change.
 */
#include "hud/debug/register.h"

#include "core/native/native_bridge.h"
#include "engine/scene/stage.h"
#include "hud/debug/debug_console.h"
#include "hud/debug/debug_window.h"
#include "hud/debug/drop_down.h"
#include "hud/debug/item_debug_go_map.h"
#include "hud/debug/test_ctr.h"
#include "shell/windows/window_registry.h"

namespace ladle::hud {
namespace {

// Without debugging there is no console at all, so nothing can bring it up.
class ConsoleSwitch {
 private:
  // The old console goes first, so repeated notices do not pile up consoles; with debugging off
  // nothing takes its place.
  void Apply() {
    if (console_) console_->DestroyNow();
    if (core::NativeBridge::IsDebug())
      console_ = engine::Instantiate("DebugConsole", engine::Service<engine::Stage>().Persistent());
  }

  engine::Handle<engine::Node> console_;
  // Declared last and so destroyed first, which ends the notices before console_ goes.
  base::Subscription settings_ = core::NativeBridge::onDebugSettings().Connect([this] { Apply(); });
};

}  // namespace

void RegisterDebugTools() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<DebugConsole>("DebugConsole");
  templates.Register<DropDown>("DropDown");
  templates.Register<ItemDebugGoMap>("ItemDebugGoMap");
  templates.Register<TestCtr>("TestCtr");
  shell::RegisterWindow<DebugWindow>("DebugWindow");
  // After the registrations, as Apply makes the console from its template's name.
  engine::Service<ConsoleSwitch>();
}

}  // namespace ladle::hud
