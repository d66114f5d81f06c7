/*
 * Opens, closes and positions a bubble whose node sits at the tip of the tail, so that scaling the
 * node makes it grow out of that point. Open stores two world points, and Place turns them into
 * screen positions again every frame. The flag isActive_ drops as soon as closing starts, while
 * the node stays active until the shrinking ends.
 */
#include "hud/bubbles/view_ctr.h"

#include <algorithm>
#include <utility>

#include "engine/tween/motions.h"
#include "engine/view/camera.h"

namespace ladle::hud {
namespace {

// What the counters above and the buttons below leave free.
constexpr engine::Rect kBubbleRoom = engine::kScreenRect.Inset({24, 170, 24, 190});

// The gaps that the tail bridges; below the body it also has to clear the shadow.
constexpr float kTailLength = 34;
constexpr float kShadowHeight = 14;
constexpr float kTailCornerGap = 90;

}  // namespace

void ViewCtr::Bind() {
  viewCanvasGroup_ = Find<engine::CanvasGroup>("");
  body_ = Find("body");
  tail_ = Find("tail");
}

void ViewCtr::Open(engine::Vec2 above, engine::Vec2 below) {
  isActive_ = true;
  above_ = above;
  below_ = below;
  SetActive(true);
  Place();
  // A bubble reopened while it closes would otherwise be switched off by the end of the old
  // closing tween.
  engine::KillTweens(GetNode());
  engine::KillTweens(*viewCanvasGroup_);
  GetNode().SetScale(0);
  viewCanvasGroup_->SetAlpha(0);
  viewCanvasGroup_->SetTakesInput(true);
  engine::FadeTo(*viewCanvasGroup_, 1, 0.1f);
  engine::ScaleTo(GetNode(), 1, 0.1f).SetEase(engine::Ease::OutBack);
}

void ViewCtr::Close() {
  if (!std::exchange(isActive_, false)) return;
  engine::KillTweens(GetNode());
  engine::KillTweens(*viewCanvasGroup_);
  // Closing may cut the opening short, so the fade starts from full.
  viewCanvasGroup_->SetAlpha(1);
  viewCanvasGroup_->SetTakesInput(false);
  engine::FadeTo(*viewCanvasGroup_, 0, 0.15f);
  engine::ScaleTo(GetNode(), 0, 0.2f).OnComplete([this] { SetActive(false); });
}

void ViewCtr::Place() {
  const engine::Vec2 top = engine::WorldToScreen(above_);
  const engine::Vec2 half = body_->Size() / 2;
  // A body 300 high needs 334 above the tip, its own height and the tail; with less room it hangs
  // below.
  const bool stands = top.y + kTailLength + 2 * half.y <= kBubbleRoom.max.y;
  const engine::Vec2 tip = stands ? top : engine::WorldToScreen(below_);
  GetNode().SetLocalPosition(tip);

  // Near a side the body stops at the margin while the tip stays put. With the margin at 24, a tip
  // at 120 and a half width of 200, the centre is 224 and the body moves 104 to the right.
  const float centerX = std::clamp(tip.x, kBubbleRoom.min.x + half.x, kBubbleRoom.max.x - half.x);
  const float rise = stands ? half.y + kTailLength - kShadowHeight : -half.y - kTailLength;
  body_->SetLocalPosition({centerX - tip.x, rise});

  const float reach = half.x - kTailCornerGap;
  // Undoes the body's shift, here by -104, so the tail stays at the tip. It stops 90 short of the
  // body's edge, so the body must be at least 180 wide.
  tail_->SetLocalPosition({std::clamp(tip.x - centerX, -reach, reach), -rise});
  tail_->Find("up").SetActive(!stands);
  tail_->Find("down").SetActive(stands);
}

}  // namespace ladle::hud
