/*
 * The window motions and the counters start a tween and return it, so the caller can follow or
 * stop it. The three value changes differ only in duration and text, and share Count. The
 * remaining functions grey a button, scroll to an item or convert positions; scrolling relies on
 * the same centre conversion for both the item and the view. Nothing is stored here between calls.
 */
#include "shell/widgets/ui_utils.h"

#include <cmath>
#include <utility>

#include "core/numbers/device_format.h"
#include "core/numbers/number_text.h"
#include "engine/draw/artwork.h"
#include "engine/draw/image.h"
#include "engine/runtime/device.h"
#include "engine/tween/motions.h"
#include "engine/view/view_state.h"

namespace ladle::shell::Utils {
namespace {

using engine::Ease;

constexpr float kWindowSeconds = 0.35f;

// How much of a slid panel is on the far side of the frame's bottom edge.
constexpr float kSlideOverlap = 50;

// In coordinates whose origin is the frame's centre, so a frame 1280 high gives -640. The panel
// must have a parent and a grandparent.
float FrameBottom(const engine::Node& panel) { return -panel.Parent()->Parent()->Size().y / 2; }

// Only the distance goes through floating point, so large counts still end on their very digits.
engine::Tween Count(engine::Label& label, std::int64_t from, std::int64_t to, float seconds,
                    std::function<std::string(std::int64_t)> text) {
  // Two counts running on one label would overwrite each other's text.
  engine::KillTweens(label);
  // The tween carries the distance still to go, not the value: counting from 100 to 160, it runs
  // from 60 down to 0, and at 15 the label shows 145.
  const auto show = [&label, to, text = std::move(text)](double toGo) {
    label.SetText(text(to - std::llround(toGo)));
  };
  return engine::NumberTo(label, static_cast<double>(to - from), 0, seconds, show).SetEase(Ease::OutExpo);
}

}  // namespace

engine::Tween PopShowWindow(engine::Node& node, const Action& beforeAction, Action action) {
  node.SetLocalPosition({});
  node.SetScale(0.5f);
  node.SetActive(true);
  // Runs once the node is active but before its motion starts, so the content can be filled in
  // ahead of the first animated frame.
  if (beforeAction) beforeAction();
  return engine::ScaleTo(node, 1, kWindowSeconds).SetEase(Ease::OutBack).OnComplete(std::move(action));
}

engine::Tween PopHideWindow(engine::Node& node, Action action) {
  engine::KillTweens(node);
  return engine::ScaleTo(node, 0.4f, kWindowSeconds).SetEase(Ease::InBack).OnComplete(std::move(action));
}

engine::Tween PullUpWindow(engine::Node& panel, Action action) {
  engine::KillTweens(panel);
  panel.SetActive(true);
  panel.SetScale(1);
  const float half = panel.Size().y / 2;
  // With a frame 1280 high and a panel of 400, it starts at -840, its top level with the frame's
  // bottom edge, and ends at -490, which leaves 50 of it below that edge.
  panel.SetLocalPosition({0, FrameBottom(panel) - half});
  return engine::LocalMoveYTo(panel, FrameBottom(panel) + half - kSlideOverlap, kWindowSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete(std::move(action));
}

engine::Tween PushDownWindow(engine::Node& panel, Action action) {
  // The panel leaves from wherever it is now, so one that is still sliding in turns back from that
  // point.
  engine::KillTweens(panel);
  return engine::LocalMoveYTo(panel, FrameBottom(panel) - panel.Size().y / 2 + kSlideOverlap, kWindowSeconds)
      .SetEase(Ease::InSine)
      .OnComplete(std::move(action));
}

engine::Tween DoValueChange(engine::Label& label, std::int64_t startValue, std::int64_t endValue) {
  return Count(label, startValue, endValue, 3, &core::Utils::GetBigNumberTxt);
}

engine::Tween DoValueChange(engine::Label& label, std::int64_t startValue, std::int64_t endValue,
                            float duration, std::string info) {
  // The formatter is called long after this function returns, so it has to own the prefix.
  return Count(label, startValue, endValue, duration,
               [info = std::move(info)](std::int64_t value) { return info + std::to_string(value); });
}

engine::Tween DoGroupedValueChange(engine::Label& label, std::int64_t startValue, std::int64_t endValue) {
  return Count(label, startValue, endValue, 2.5f, core::GroupedText);
}

void SetButtonToGray(engine::Button& button, bool toGray) {
  button.SetInteractable(!toGray);
  for (engine::Image* image : button.GetNode().GetAll<engine::Image>()) image->SetGrey(toGray);
  for (engine::Artwork* art : button.GetNode().GetAll<engine::Artwork>()) art->SetGrey(toGray);
}

void ScrollRectNavigate(engine::ScrollView& scrollRect, const engine::Node& item, bool useAction) {
  const engine::Node& view = scrollRect.GetNode();
  // The difference is taken in world space and turned into the view's own units, so that it can be
  // compared with the sizes below. It is converted as a vector because it is a distance, not a
  // place.
  const engine::Vec2 offCenter = view.ToWorld().Inverse().ApplyToVector(ConvertLocalPosToWorldPos(item) -
                                                                        ConvertLocalPosToWorldPos(view));
  const engine::Vec2 slack = scrollRect.Content().Size() - view.Size();
  engine::Vec2 position = scrollRect.NormalizedPosition();
  for (const int axis : {0, 1}) {
    // A normalized position of 0 to 1 spans the slack, so an item 100 off centre with a slack of
    // 400 moves it by 0.25. An axis where the content fits has nothing to scroll and is skipped,
    // which also avoids dividing by zero.
    if (slack[axis] > 0) position[axis] = engine::Clamp01(position[axis] + offCenter[axis] / slack[axis]);
  }
  // An earlier scroll still running would otherwise pull the view away from the new position, even
  // after an immediate jump.
  engine::KillTweens(scrollRect);
  if (!useAction) return scrollRect.SetNormalizedPosition(position);
  engine::PointTo(scrollRect, std::bind_front(&engine::ScrollView::NormalizedPosition, &scrollRect),
                  std::bind_front(&engine::ScrollView::SetNormalizedPosition, &scrollRect), position, 0.25f);
}

engine::Vec2 ConvertLocalPosToWorldPos(const engine::Node& target) {
  return target.ToWorld().Apply(target.LocalRect().Center());
}

engine::Vec2 ScreenCenterOf(const engine::Node& target) {
  return engine::ToScreen(target).Apply(target.LocalRect().Center());
}

// A safe area that starts 68 above the screen's bottom edge gives 34; without an inset it is 0.
float ButtonSafeHeight() { return (engine::Device().safeArea.min.y - engine::kScreenRect.min.y) / 2; }

}  // namespace ladle::shell::Utils
