#include "playtest/autoplay/finger.h"

#include <algorithm>
#include <cmath>

#include "playtest/gestures.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace ladle::playtest {
namespace {

constexpr double kBetweenTapsSeconds = 0.15;
// The finger rests this long at the end of a drag, so that nothing glides on.
constexpr double kDragRestSeconds = 0.3;
// In design pixels. Anything shorter might be taken for a tap.
constexpr float kShortestDrag = 60;
constexpr float kLongestDrag = 700;

float HeightOnScreen(const engine::Node& node) { return engine::ToScreen(node).origin.y; }

}  // namespace

bool Finger::Touch(const engine::Node& target) const {
  const auto point = target.IsActiveInHierarchy() ? Sight().PointOn(target) : std::nullopt;
  if (!point) return false;
  Tap(session_, *point);
  session_.Wait(kBetweenTapsSeconds);
  return true;
}

bool Finger::ScrollAndTouch(engine::Handle<engine::Node> target, const engine::Node& surface) const {
  while (target && target->IsActiveInHierarchy()) {
    if (Touch(*target)) return true;
    const float before = HeightOnScreen(*target);
    const float way = std::clamp(HeightOnScreen(surface) - before, -kLongestDrag, kLongestDrag);
    const auto grip = Sight().PointOn(surface);
    if (!grip || std::abs(way) < kShortestDrag) break;
    Drag(session_, *grip, {0, way}, kDragRestSeconds);
    if (target && std::abs(HeightOnScreen(*target) - before) < kShortestDrag / 2) return Touch(*target);
  }
  return false;
}

}  // namespace ladle::playtest
