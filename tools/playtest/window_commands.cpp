// The way into the restaurant, and the registered windows.
#include <algorithm>

#include "playtest/commands.h"
#include "playtest/enter.h"
#include "playtest/session.h"
#include "shell/windows/window_registry.h"

namespace ladle::playtest {
namespace {

// Waited after a window opens, so that the next command meets it this much later.
constexpr double kOpeningSeconds = 0.6;

// Prints, one to a line, the names that `open` takes.
void PrintWindows(Session& session, const Arguments&) {
  session.Game();
  for (const shell::RegisteredWindow& window : shell::RegisteredWindows()) fmt::print("{}\n", window.name);
}

// The name must match a registered one exactly, case included.
void OpenWindow(Session& session, const Arguments& arguments) {
  session.Game();
  const auto& windows = shell::RegisteredWindows();
  const auto window = std::ranges::find(windows, arguments.Text(0), &shell::RegisteredWindow::name);
  // Fail must not return, as the next line reads through the iterator, which is the end here.
  if (window == windows.end()) Fail("there is no window {}", arguments.Text(0));
  // A registered name is not enough: false here ends the command before the wait, so a scene that
  // holds the window has to be loaded first.
  if (!window->openSample()) Fail("{} is not in the scenes that are loaded", window->name);
  session.Wait(kOpeningSeconds);
}

}  // namespace

void AddWindowCommands(Commands& commands) {
  commands.push_back({"enter", [](Session& session, const Arguments&) { Enter(session); }});
  commands.push_back({"windows", PrintWindows});
  commands.push_back({"open WINDOW", OpenWindow});
}

}  // namespace ladle::playtest
