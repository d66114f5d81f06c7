/*
 * Fades a CanvasGroup while its panel scales, in or out. Both directions go through BeginPop
 * first, and the scale tween alone carries the completion.
 */
#include "shell/windows/pop_animation.h"

#include <utility>

#include "engine/tween/motions.h"

namespace ladle::shell {
namespace {

// The panel's pictures stay rasterised at `resting`, its size at rest, while it scales.
void BeginPop(engine::CanvasGroup& whole, engine::Node& panel, bool takesInput, engine::Vec2 resting) {
  // Both are stopped first, or an unfinished pop would go on writing alpha and scale against the
  // new one.
  engine::KillTweens(whole);
  engine::KillTweens(panel);
  whole.SetTakesInput(takesInput);
  panel.SetRestingScale(resting);
}

std::function<void()> EndPop(engine::Node& panel, std::function<void()> done) {
  return [&panel, done = std::move(done)] {
    // Cleared before `done` runs, so that a `done` which starts another pop does not have its new
    // resting scale wiped.
    panel.SetRestingScale(std::nullopt);
    if (done) done();
  };
}

}  // namespace

void PopIn(engine::CanvasGroup& whole, engine::Node& panel, engine::Vec2 scale, std::function<void()> done) {
  BeginPop(whole, panel, true, scale);
  whole.SetAlpha(0);
  panel.SetScale(0);
  engine::FadeTo(whole, 1, kPopInSeconds);
  engine::ScaleTo(panel, scale, kPopInSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete(EndPop(panel, std::move(done)));
}

void PopOut(engine::CanvasGroup& whole, engine::Node& panel, std::function<void()> done) {
  // In the middle of an opening the present scale is still short of the full size.
  BeginPop(whole, panel, false, panel.Scale());
  engine::FadeTo(whole, 0, kPopOutSeconds);
  engine::ScaleTo(panel, 0, kPopOutSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete(EndPop(panel, std::move(done)));
}

}  // namespace ladle::shell
