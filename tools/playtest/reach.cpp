/*
 * Finds a way to a window and goes along it, as often as asked, from the same point each time. The
 * constructor settles the options, keeps the save and runs a search, then follows what it found to
 * prove it. Begin is what makes this repeatable: it goes back to the kept save and runs the set-up
 * steps, and it serves the search and the following alike.
 */
#include "playtest/reach.h"

#include <algorithm>

#include "base/log.h"
#include "playtest/commands.h"
#include "playtest/session.h"
#include "playtest/window_setups.h"
#include "shell/windows/window_registry.h"

namespace ladle::playtest {
namespace {

// The game is to start with the options that the window needs.
void ChooseOptions(Session& session, const WindowSetup& setup) {
  const app::Options& options = session.Options();
  if (setup.clubs != ClubService::None && options.clubsUrl.empty())
    Fail("{} is reached with the club service: give --clubs", setup.window);
  const auto now = setup.now.empty() ? options.now : base::DateTime::TryParse(setup.now);
  const std::string region = setup.region.empty() ? options.device.region : setup.region;
  const bool reachable = options.device.networkReachable && !setup.offline;
  // ChangeOptions quits the game, so it is not called where the options already suit. A set-up can
  // add debug or take the network away, but not the reverse.
  if (now == options.now && region == options.device.region && options.debug >= setup.debug &&
      reachable == options.device.networkReachable)
    return;
  session.ChangeOptions([&](app::Options& changed) {
    changed.now = now;
    changed.device.region = region;
    changed.debug |= setup.debug;
    changed.device.networkReachable = reachable;
  });
}

}  // namespace

Reach::Reach(Session& session, std::string window)
    : session_(session), window_(std::move(window)), commands_(AllCommands()) {
  const WindowSetup& setup = SetupFor(window_);
  if (!setup.unreached.empty()) Fail("no way to {} is looked for: {}", window_, setup.unreached);
  // The steps point into commands_, so that list must not change while they are in use.
  setup_ = ParseScript(setup.script.empty() ? "enter" : setup.script, commands_);
  ChooseOptions(session_, setup);
  // Comes after the options are settled, as GoBack returns to the clock that is noted here.
  session_.Keep();
  Begin();
  if (!std::ranges::count(shell::RegisteredWindows(), window_, &shell::RegisteredWindow::name))
    Fail("there is no window {}", window_);
  const auto begin = [this] { Begin(); };
  way_ = FindWay(session_, window_, {.about = setup.about}, begin);
  try {
    Follow();
  } catch (const std::exception& error) {
    // The tries before it may have made the way: the search begins again after each.
    base::LogInfo("the way to {} did not lead there again ({}); looking anew", window_, error.what());
    way_ = FindWay(session_, window_, {.about = setup.about, .strict = true}, begin);
    Follow();
  }
}

void Reach::Begin() const {
  session_.GoBack();
  for (const Step& step : setup_) step.command->run(session_, step.arguments);
  // Starts the game even where no step has.
  session_.Game();
}

void Reach::Follow(const std::function<void()>& first) const {
  FollowWay(session_, way_, window_, [&] {
    Begin();
    if (first) first();
  });
}

}  // namespace ladle::playtest
