// The owner of work that goes on over time: routines, delayed calls and subscriptions end with their
// host. Every component is one, and any other class can derive from one or hold one.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "engine/runtime/handle.h"
#include "engine/runtime/routine.h"

namespace ladle::engine {

struct TimerState;

// A delayed call. Dropping this does not cancel it.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

  bool IsPending() const;
  void Cancel() const;

 private:
  std::weak_ptr<TimerState> state_;
};

class Host : public Object {
 public:
  // Runs the routine's first step before it returns. On an inactive component it starts nothing.
  Task StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls fire in order of their due time, and on inactive components too.
  Timer Invoke(float delay, std::function<void()> call);
  Timer InvokeRepeating(float delay, float period, std::function<void()> call);

  // The same in real seconds, which pass at time scale 0 too.
  Timer InvokeReal(float delay, std::function<void()> call);
  Timer InvokeRepeatingReal(float delay, float period, std::function<void()> call);

  void CancelInvokes();

  // Holds a subscription for as long as this host lives.
  void Keep(base::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

 protected:
  virtual bool CanRunRoutines() const { return true; }

  // Ends everything that this host owns, ahead of its destructor.
  void Retire();

 private:
  std::vector<base::Subscription> subscriptions_;
  bool hasRunRoutines_ = false;
};

}  // namespace ladle::engine
