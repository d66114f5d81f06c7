#include "playtest/enter.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "engine/scene/stage.h"
#include "engine/templates/scenes.h"
#include "playtest/gestures.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "shell/windows/window.h"

namespace ladle::playtest {
namespace {

constexpr double kGlanceSeconds = 0.2;
// Windows follow one another after short pauses.
constexpr double kCalmSeconds = 0.8;

constexpr std::string_view kCoveringScenes[] = {
    "LoadingHUD", "ReloadingHud", "Renovate",   "Flying",     "LoadingHome",        "GameEvent0",
    "GameEvent1", "GameEvent2",   "GameEvent3", "GameEvent4", "LoadingAdventureHUD"};

// The buttons that lead on, the least committing first.
constexpr std::string_view kWaysOn[] = {"btAgree",
                                        "btSkip",
                                        "btComic",
                                        "btDone",
                                        "viewDownloadState/btConfirm",
                                        "btOkay",
                                        "btOpenShop",
                                        "btClose",
                                        "btCancel",
                                        "btLocal",
                                        "btCloseLogin",
                                        "btCloseDeleteAccount",
                                        "AdventureEndWindow/btOpenBox",
                                        "HomeMgr/btBack"};

bool IsCovered() {
  return std::ranges::any_of(kCoveringScenes, [](auto scene) { return engine::Scenes().Find(scene); });
}

// The player's home stands in for the restaurant until its back button is pressed.
bool IsAtHome() { return engine::Scenes().Find("Home") != nullptr; }

// The frontmost one that is open, opening or closing.
const engine::Node* FrontWindow() {
  const engine::Node* front = nullptr;
  for (const shell::Window* window : engine::StageRoot().GetAll<shell::Window>()) {
    if (window->IsWindowShowed() || window->GetNode().IsActiveInHierarchy()) front = &window->GetNode();
  }
  return front;
}

bool IsOpenForBusiness() {
  return engine::Scenes().Find("Game") && core::DataMgr::HasChapter() &&
         core::DataMgr::beanChapter().GetShopOpen();
}

// The debug console's log lies over everything while it is open, and its own button folds it away.
std::optional<engine::Vec2> DebugLogFold() {
  const Sight sight;
  if (sight.Visible("ingameDebugConsole/viewLog").empty()) return std::nullopt;
  return sight.PointOn("ingameDebugConsole/btConsole");
}

// Failing a button that it knows, the window's last.
std::optional<engine::Vec2> WayOn(const engine::Node* window) {
  const std::vector<Sight::Tappable> tappables = Sight().Tappables();
  for (const std::string_view name : kWaysOn) {
    for (const Sight::Tappable& each : tappables) {
      if (IsNamed(*each.node, name)) return each.point;
    }
  }
  if (!window) return std::nullopt;
  // Tools such as the debug console's button may lie over it.
  const auto last =
      std::ranges::find_if(tappables.rbegin(), tappables.rend(),
                           [window](const Sight::Tappable& each) { return each.node->IsWithin(*window); });
  if (last != tappables.rend()) return last->point;
  return std::nullopt;
}

}  // namespace

void Enter(Session& session) {
  session.Game();
  const double giveUp = session.Elapsed() + Session::kDefaultPatience;
  for (double calmSince = session.Elapsed(); session.Elapsed() - calmSince < kCalmSeconds;) {
    const engine::Node* window = FrontWindow();
    if (session.Elapsed() > giveUp)
      Fail("{} bars the way", window        ? window->Path()
                              : IsCovered() ? "a loading screen"
                              : IsAtHome()  ? "the home"
                                            : "a shut restaurant");

    const std::optional<engine::Vec2> fold = DebugLogFold();
    const bool isBarred = fold || window || IsCovered() || IsAtHome();
    if (const auto point = fold ? fold : isBarred ? WayOn(window) : std::nullopt) Tap(session, *point);
    const bool isCalm = !isBarred && IsOpenForBusiness();
    session.Wait(kGlanceSeconds);
    if (!isCalm) calmSince = session.Elapsed();
  }
}

}  // namespace ladle::playtest
