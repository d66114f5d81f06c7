// A player who presses anything, five times a second.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "playtest/commands.h"
#include "playtest/gestures.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "shell/windows/window.h"

namespace ladle::playtest {
namespace {

constexpr double kSecondsPerMove = 0.2;

// Takes those buttons out of service for one move. Aiming past them would not do, as a window that is opening
// can slide one under the finger.
class SafetyCatch {
 public:
  SafetyCatch() {
    for (engine::Button* button : engine::StageRoot().GetAll<engine::Button>()) {
      if (!button->IsInteractable() || !EndsTheRun(button->GetNode())) continue;
      button->SetInteractable(false);
      caught_.emplace_back(button);
    }
  }

  ~SafetyCatch() {
    for (const auto& button : caught_) {
      if (button) button->SetInteractable(true);
    }
  }

  SafetyCatch(const SafetyCatch&) = delete;
  SafetyCatch& operator=(const SafetyCatch&) = delete;

 private:
  std::vector<engine::Handle<engine::Button>> caught_;
};

engine::Vec2 AnyPoint(base::Random& dice) { return engine::kScreenRect.At({dice.Value(), dice.Value()}); }

// Mostly something that answers, as most of the screen does not.
engine::Vec2 LikelyPoint(base::Random& dice) {
  constexpr float kAimedShare = 0.8f;
  const std::vector<Sight::Tappable> tappables = Sight().Tappables();
  if (tappables.empty() || dice.Value() > kAimedShare) return AnyPoint(dice);
  return tappables[dice.Range(0, static_cast<int>(tappables.size()))].point;
}

void MakeRandomMove(Session& session) {
  constexpr int kFocusPercent = 2;
  constexpr int kBackPercent = 8;
  constexpr int kDragPercent = 15;
  base::Random& dice = session.Dice();
  const int roll = dice.Range(0, 100);
  if (roll < kFocusPercent) {
    session.Game().SetFocused(false);
    return session.Game().SetFocused(true);
  }
  if (roll < kFocusPercent + kBackPercent) return PressBack(session);
  const SafetyCatch safetyCatch;
  const bool drags = roll < kFocusPercent + kBackPercent + kDragPercent;
  const engine::Vec2 point = drags ? AnyPoint(dice) : LikelyPoint(dice);
  if (drags) return Drag(session, point, (AnyPoint(dice) - point) / 2);
  Tap(session, point);
}

void NoteShownWindows(std::set<std::string>& seen) {
  for (const shell::Window* window : engine::StageRoot().GetAll<shell::Window>()) {
    if (window->IsWindowShowed()) seen.insert(window->GetNode().Name());
  }
}

// Prints the windows that it has seen open, so that a long run can tell which it never reached.
void RunMonkey(Session& session, const Arguments& arguments) {
  const double start = session.Elapsed();
  std::set<std::string> seen;
  for (int move = 1; move <= std::lround(arguments.Number(0) / kSecondsPerMove); ++move) {
    session.Game();
    MakeRandomMove(session);
    session.Wait(start + move * kSecondsPerMove - session.Elapsed());
    if (session.Game().GetWish() != app::Application::Wish::Run) Fail("move {} has ended the game", move);
    NoteShownWindows(seen);
  }
  fmt::print("monkey saw {}\n", fmt::join(seen, " "));
}

}  // namespace

void AddMonkeyCommand(Commands& commands) { commands.push_back({"monkey SECONDS", RunMonkey}); }

}  // namespace ladle::playtest
