/*
 * Implements the handles through which tweens are set up, combined and stopped. Copies of a handle
 * share one `TweenState`, which the `TweenPlayer` also receives and advances; the setters change
 * that state and return another handle to it. A `Sequence` takes over other tweens as timed steps.
 * It measures a tween on insertion, so delay and loops must be set before that.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/service.h"
#include "engine/tween/tween_state.h"

namespace ladle::engine {

Tween::Tween(Object& target) : state_(std::make_shared<TweenState>()) {
  state_->target = &target;
  Service<TweenPlayer>().Add(state_);
}

Tween::Tween(Object& target, float seconds, std::function<float()> begin, std::function<void(float)> apply)
    : Tween(target) {
  state_->duration = std::max(seconds, 0.0f);
  state_->begin = std::move(begin);
  state_->apply = std::move(apply);
}

template <class Change>
Tween Tween::With(Change change) const {
  // The change runs before this returns, so the setters may capture their arguments by reference.
  if (state_) change(*state_);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    // Any negative count means for ever, and 0 still plays once.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopType = type;
  });
}

Tween Tween::SetSpeedBased() const {
  return With([](TweenState& state) { state.speedBased = true; });
}

Tween Tween::SetRealTime() const {
  return With([](TweenState& state) { state.realTime = true; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  // There is one slot for each kind of callback, so a second call replaces the first.
  return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Kill(bool complete) const {
  // A copy, as the completion may assign to the very Tween that this is called on.
  if (const auto state = state_) TweenPlayer::Kill(*state, complete);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (!state_ || !tween.state_) return *this;
  // The player skips and drops nested tweens, leaving the sequence to drive them.
  tween.state_->nested = true;
  state_->steps.push_back({at, tween.state_});
  // A tween with delay 0.5, duration 1 and 2 loops is 2.5 long; inserted at 1, it stretches the
  // sequence to at least 3.5.
  state_->duration = std::max(state_->duration, at + tween.state_->Length());
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // After appending 1 second and joining 2, the next append starts at 2.
  if (state_) state_->lastAppendedAt = state_->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(state_ ? state_->lastAppendedAt : 0, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The pause counts as the last thing appended, so a following `Join` starts with it, not after
  // it.
  if (state_) state_->lastAppendedAt = std::exchange(state_->duration, state_->duration + seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // The check comes first because the target is dereferenced.
  return IsActive() ? Append(Tween(*state_->target).OnComplete(std::move(callback))) : *this;
}

void KillTweens(const Object& target, bool complete) { Service<TweenPlayer>().Kill(target, complete); }

// Taken by value, so the routine keeps its own handle while it is suspended. A killed tween ends
// the wait too.
Routine Finished(Tween tween) {
  while (tween.IsActive()) co_await NextFrame();
}

}  // namespace ladle::engine
