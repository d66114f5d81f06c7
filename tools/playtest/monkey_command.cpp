// A player who presses anything, five times a second.
#include <array>

#include "engine/input/hit_test.h"
#include "playtest/commands.h"
#include "playtest/gestures.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace ladle::playtest {
namespace {

constexpr double kSecondsPerMove = 0.2;

// What would end the run or wipe its save.
constexpr std::array kForbidden{"QuitWindow/btConfirm", "btConfirmDelete", "btDeleteSave"};

bool IsForbidden(const engine::Node* node) {
  if (!node) return false;
  return std::ranges::any_of(kForbidden, [node](const char* name) { return IsNamed(*node, name); }) ||
         IsForbidden(node->Parent());
}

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
  int roll = dice.Range(0, 100);
  if ((roll -= kFocusPercent) < 0) {
    session.Game().SetFocused(false);
    return session.Game().SetFocused(true);
  }
  if ((roll -= kBackPercent) < 0) return PressBack(session);
  const bool drags = roll < kDragPercent;
  const engine::Vec2 point = drags ? AnyPoint(dice) : LikelyPoint(dice);
  if (IsForbidden(engine::HitTest(point))) return;
  if (drags) return Drag(session, point, (AnyPoint(dice) - point) / 2);
  Tap(session, point);
}

void RunMonkey(Session& session, const Arguments& arguments) {
  const double start = session.Elapsed();
  for (int move = 1; move <= std::lround(arguments.Number(0) / kSecondsPerMove); ++move) {
    session.Game();
    MakeRandomMove(session);
    session.Wait(start + move * kSecondsPerMove - session.Elapsed());
  }
}

}  // namespace

void AddMonkeyCommand(Commands& commands) { commands.push_back({"monkey SECONDS", RunMonkey}); }

}  // namespace ladle::playtest
