/*
 * Passes a host's routines and delayed calls on to the shared Scheduler, with the host as their
 * owner. A Timer refers weakly to its call's state, so one that outlives it reads as not pending
 * and its Cancel does nothing.
 */
#include "engine/runtime/host.h"

#include "base/log.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

bool Timer::IsPending() const {
  const auto state = state_.lock();
  return state && state->IsPending();
}

void Timer::Cancel() const {
  if (const auto state = state_.lock()) state->cancelled = true;
}

Task Host::StartRoutine(Routine routine) {
  if (!CanRunRoutines()) {
    base::LogWarning("A routine was not started, as its host is inactive");
    return {};
  }
  // Set before Start, which runs the first step: a StopAllRoutines within that step would
  // otherwise find the flag unset and do nothing.
  hasRunRoutines_ = true;
  return Service<Scheduler>().Start(*this, std::move(routine));
}

void Host::StopAllRoutines() {
  if (std::exchange(hasRunRoutines_, false)) Service<Scheduler>().StopAll(*this);
}

Timer Host::Invoke(float delay, std::function<void()> call) {
  // A period of 0 stands for a single call.
  return InvokeRepeating(delay, 0, std::move(call));
}

Timer Host::InvokeRepeating(float delay, float period, std::function<void()> call) {
  return Service<Scheduler>().Schedule(*this, ClockKind::Scaled, delay, period, std::move(call));
}

Timer Host::InvokeReal(float delay, std::function<void()> call) {
  return InvokeRepeatingReal(delay, 0, std::move(call));
}

Timer Host::InvokeRepeatingReal(float delay, float period, std::function<void()> call) {
  return Service<Scheduler>().Schedule(*this, ClockKind::Real, delay, period, std::move(call));
}

void Host::CancelInvokes() { Service<Scheduler>().CancelAll(*this); }

void Host::Retire() {
  // Handles read as absent before the subscriptions go, so whatever their removal sets off no
  // longer finds this host.
  Expire();
  subscriptions_.clear();
}

}  // namespace ladle::engine
