/*
 * Runs two scale tweens on one cell, both started at once, with the second delayed until the first
 * is over.
 */
#include "inventory/equipment/showcase.h"

#include <utility>

#include "engine/tween/motions.h"

namespace ladle::inventory {

namespace {

constexpr float kGrow = 0.5f;
// Counted from the start of the swelling, which itself takes 0.5 s, so the cell rests at full size
// for 0.5 s.
constexpr float kHold = 1;

}  // namespace

void PlayShowcase(engine::Node& cell, std::function<void()> settled) {
  // A tween left from an earlier showcase would go on changing the scale.
  engine::KillTweens(cell);
  cell.SetScale(1);
  engine::ScaleTo(cell, 2, kGrow);
  engine::ScaleTo(cell, 1, kGrow).SetDelay(kHold).OnComplete(std::move(settled));
}

}  // namespace ladle::inventory
