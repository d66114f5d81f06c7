#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/runtime/frame_loop.h"
#include "engine/runtime/frame_time.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/service.h"

namespace ladle::engine {
namespace {

// Frame times do not add up exactly in floats; this close to the end is the end.
constexpr float kEndSlack = 1e-4f;

}  // namespace

float TweenState::Length() const {
  return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

void TweenState::Seek(float time) {
  if (!IsActive()) return;
  const float previous = std::exchange(elapsed, time);
  if (time < delay && previous < delay) return;
  if (!std::exchange(begun, true) && begin) {
    const float distance = begin();
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
  }
  const bool atEnd = time >= Length() - kEndSlack;
  const bool wasAtEnd = previous >= 0 && previous >= Length() - kEndSlack;
  if (atEnd && wasAtEnd) return;

  const auto loopAt = [&](float moment) {
    const int loop = duration > 0 ? static_cast<int>(std::max(moment - delay, 0.0f) / duration) : 0;
    return loops == kForever ? loop : std::min(loop, loops - 1);
  };
  // A sequence that holds an endless tween has one loop, of infinite duration.
  const auto within = [&](int loop, float moment) {
    return std::clamp(moment - delay - (loop == 0 ? 0 : loop * duration), 0.0f, duration);
  };
  const auto show = [&](int loop, float into) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float before = within(loop, previous);
    backwards ? Show(duration - before, duration - into) : Show(before, into);
  };

  const int loop = atEnd ? loops - 1 : loopAt(time);
  for (int passed = loopAt(previous); passed < loop && IsActive(); ++passed) {
    show(passed, duration);
    if (onStepComplete) onStepComplete();
    if (loopType == LoopType::Restart) Rewind();
  }
  if (!IsActive()) return;
  show(loop, atEnd ? duration : within(loop, time));
  if (IsActive() && onUpdate) onUpdate();
  if (!atEnd || !IsActive()) return;

  // A nested tween may be played again by its sequence.
  ended = !nested;
  if (onStepComplete) onStepComplete();
  if (onComplete) onComplete();
}

// Both times lie within one loop.
void TweenState::Show(float from, float to) {
  if (apply) apply(Eased(ease, duration > 0 ? to / duration : 1));
  const auto play = [&](auto&& inOrder) {
    for (const Step& step : inOrder) {
      if (IsActive()) step.tween->Seek(to - step.at);
    }
  };
  to < from ? play(std::views::reverse(steps)) : play(steps);
}

// Puts a sequence's tweens back to before their start, without running their callbacks.
void TweenState::Rewind() {
  for (const Step& step : std::views::reverse(steps)) {
    TweenState& tween = *step.tween;
    if (tween.begun && tween.apply && tween.IsActive()) tween.apply(0);
    tween.Rewind();
    tween.elapsed = -1;
  }
}

TweenPlayer::TweenPlayer() : animating_(Service<FrameLoop>().animate.Connect([this] { Advance(); })) {}

void TweenPlayer::Advance() {
  const FrameTime& time = Time();
  // By index, as a callback may add tweens; those start in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    const float delta = tween.realTime ? time.RealDelta() : time.Delta();
    if (tween.nested || delta == 0) continue;
    try {
      tween.Seek(std::max(tween.elapsed, 0.0f) + delta);
    } catch (...) {
      LogCurrentException();
      tween.ended = true;
    }
    // Keeps an endless tween's time small, and so exact.
    const float twoLoops = 2 * tween.duration;
    if (tween.loops == kForever && tween.elapsed > tween.delay + twoLoops) tween.elapsed -= twoLoops;
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

void TweenPlayer::Kill(const Object& target, bool complete) {
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (!tweens_[i]->nested && tweens_[i]->target == &target) Kill(*tweens_[i], complete);
  }
}

void TweenPlayer::Kill(TweenState& tween, bool complete) {
  // Twice, as a speed-based tween knows its length only once it has begun.
  for (int pass = 0; pass < 2 && complete && std::isfinite(tween.Length()); ++pass) {
    Guarded([&] { tween.Seek(tween.speedBased && !tween.begun ? tween.delay : tween.Length()); });
  }
  tween.ended = true;
}

}  // namespace ladle::engine
