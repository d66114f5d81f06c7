// Tweens: values that change over time. One starts moving in the frame in which it is made, goes on
// while its target is inactive, and ends with its target. The usual ones are made in motions.h.
#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/handle.h"
#include "engine/runtime/routine.h"
#include "engine/tween/ease.h"

namespace ladle::engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

inline constexpr int kForever = -1;

// Refers to a tween; dropping it does not stop it. An empty one ignores every call.
class Tween {
 public:
  Tween() = default;

  // `begin` runs once the delay is over, to take the start value, and gives the distance to go.
  // `apply` gets the eased progress.
  Tween(Object& target, float seconds, std::function<float()> begin, std::function<void(float)> apply);

  // The default is Ease::OutQuad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  // Its duration is read as a speed instead, in units a second.
  Tween SetSpeedBased() const;
  Tween SetRealTime() const;

  // After each frame's change; after each loop; once at the end.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnStepComplete(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsActive() const;

  // With `complete` it first jumps to its end and runs its completion, unless it loops for ever.
  void Kill(bool complete = false) const;

 protected:
  explicit Tween(Object& target);

  std::shared_ptr<TweenState> state_;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;
};

// Tweens and callbacks on one timeline. It takes over the tweens that it is given.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Object& target) : Tween(target) {}

  // After all that is there so far; alongside the last appended; at a time from the start.
  Sequence Append(const Tween& tween) const;
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;

  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

void KillTweens(const Object& target, bool complete = false);

// For routines: co_await Finished(tween).
Routine Finished(Tween tween);

}  // namespace ladle::engine
