#include "shell/windows/pop_animation.h"

#include <utility>

#include "engine/tween/motions.h"

namespace ladle::shell {
namespace {

void BeginPop(engine::CanvasGroup& whole, engine::Node& panel, bool takesInput) {
  engine::KillTweens(whole);
  engine::KillTweens(panel);
  whole.SetTakesInput(takesInput);
}

}  // namespace

void PopIn(engine::CanvasGroup& whole, engine::Node& panel, engine::Vec2 scale, std::function<void()> done) {
  BeginPop(whole, panel, true);
  whole.SetAlpha(0);
  panel.SetScale(0);
  engine::FadeTo(whole, 1, kPopInSeconds);
  engine::ScaleTo(panel, scale, kPopInSeconds).SetEase(engine::Ease::OutBack).OnComplete(std::move(done));
}

void PopOut(engine::CanvasGroup& whole, engine::Node& panel, std::function<void()> done) {
  BeginPop(whole, panel, false);
  engine::FadeTo(whole, 0, kPopOutSeconds);
  engine::ScaleTo(panel, 0, kPopOutSeconds).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
}

}  // namespace ladle::shell
