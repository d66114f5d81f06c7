// A tween's or sequence's timeline, and the service that plays them all.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/tween/tween.h"

namespace ladle::engine {

struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Handle<Object> target;
  float duration = 0;  // of one loop
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool speedBased = false;
  bool realTime = false;
  std::function<float()> begin;
  std::function<void(float)> apply;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;

  std::vector<Step> steps;  // of a sequence
  float lastAppendedAt = 0;
  bool nested = false;

  float elapsed = -1;  // including the delay; negative until it is first played
  bool begun = false;
  bool ended = false;

  bool IsActive() const { return !ended && target; }
  float Length() const;

  // Plays forwards or backwards to a time that includes the delay.
  void Seek(float time);

 private:
  void Show(float from, float to);
  void Rewind();
};

class TweenPlayer {
 public:
  TweenPlayer();

  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  void Kill(const Object& target, bool complete);
  static void Kill(TweenState& tween, bool complete);

 private:
  void Advance();

  std::vector<std::shared_ptr<TweenState>> tweens_;
  base::Subscription animating_;
};

}  // namespace ladle::engine
