/*
 * Turns gestures into pointer and key events, letting frames pass between them so that the game
 * sees each state. Aim finds the point for a named thing, and the other functions work on points.
 */
#include "playtest/gestures.h"

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace ladle::playtest {

engine::Vec2 Aim(Session& session, std::string_view name) {
  session.Game();
  const Sight sight;
  if (const auto point = sight.PointOn(name)) return *point;
  const std::vector<engine::Node*> visible = sight.Visible(name);
  if (visible.empty()) Fail("{} is not visible", name);
  const engine::Node& node = *visible.front();
  // The thing is visible but no press reaches it, so the hit at its centre tells whether something
  // lies over it or it ignores input.
  const engine::Node* cover = engine::HitTest(engine::ToScreen(node).Apply(node.LocalRect().Center()));
  if (cover) Fail("{} is covered by {}", name, cover->Path());
  Fail("{} takes no input", name);
}

void Hold(Session& session, engine::Vec2 point, double seconds) {
  engine::Input().PointerDown(point);
  // At least one frame passes even for Tap's 0 seconds, so the press is seen before the release.
  session.Wait(std::max(seconds, engine::Runtime::kFrameSeconds));
  engine::Input().PointerUp(point);
  session.Frame();
}

void Tap(Session& session, engine::Vec2 point) { Hold(session, point, 0); }

void Drag(Session& session, engine::Vec2 from, engine::Vec2 by, double restSeconds) {
  constexpr int kDragFrames = 10;
  engine::Input().PointerDown(from);
  session.Frame();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Moves in ten equal steps: a drag by 200 goes to 20, 40 and so on up to 200.
    engine::Input().PointerMove(from + by * frame / kDragFrames);
    session.Frame();
  }
  session.Wait(restSeconds);
  engine::Input().PointerUp(from + by);
  session.Frame();
}

void PressBack(Session& session) {
  session.Game();
  engine::Input().PressKey(engine::Key::Escape);
  session.Frame();
}

}  // namespace ladle::playtest
