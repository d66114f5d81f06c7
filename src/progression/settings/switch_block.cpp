/*
 * Shows a switch's state by swapping its track's sprite and sliding the knob 32 units to either
 * side of the middle.
 */
#include "progression/settings/switch_block.h"

#include "engine/tween/motions.h"

namespace ladle::progression {
namespace {

constexpr float kKnobTravel = 32;
constexpr float kSlideSeconds = 0.15f;

}  // namespace

void SwitchBlock::InitSwitchState(bool isOn) {
  SetSwitchState(isOn);
  // Completing the slide at once puts the knob at its end without visible movement.
  engine::KillTweens(Find("tranBlock"), /*complete=*/true);
}

void SwitchBlock::SetSwitchState(bool isOn) {
  SetSprite("track", isOn ? "ui/switch_track:leaf" : "ui/switch_track:stone");
  engine::Node& tranBlock = Find("tranBlock");
  engine::KillTweens(tranBlock);
  engine::LocalMoveXTo(tranBlock, isOn ? kKnobTravel : -kKnobTravel, kSlideSeconds);
}

}  // namespace ladle::progression
