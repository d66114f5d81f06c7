/*
 * Links routines into chains that share one TaskState. Awaiting a routine hands control to it, its
 * end hands control back to the caller, and a stopped task cuts both handovers.
 */
#include "engine/runtime/routine.h"

#include "engine/runtime/frame_time.h"
#include "engine/runtime/scheduler.h"

namespace ladle::engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // A routine started on a host has no caller; control then returns to whoever resumed it.
  if (promise.caller && !promise.task->stopped) return promise.caller;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame moves into `replaced` and is destroyed on return. Assigning a routine to itself
  // keeps its frame.
  const Routine replaced(std::exchange(frame_, std::exchange(other.frame_, {})));
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  if (caller.promise().task->stopped) return std::noop_coroutine();
  return frame_;
}

void Routine::await_resume() const {
  // Carries an awaited routine's exception into its caller. An empty routine comes here without
  // having suspended.
  if (frame_ && frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool Task::IsRunning() const { return state_ && state_->IsRunning(); }

void Task::Stop() const {
  if (state_) state_->stopped = true;
}

void Task::await_suspend(Routine::Frame waiter) const {
  // Waits frame by frame; `awaited` records which task the waiter is waiting for.
  NextFrame().await_suspend(waiter);
  waiter.promise().task->awaited = *this;
}

void Wait::await_suspend(Routine::Frame waiter) const {
  TaskState& task = *waiter.promise().task;
  task.waiter = waiter;
  task.wait = kind_;
  const FrameTime& time = Time();
  task.waitFrame = time.Frame();
  task.due = (kind_ == Kind::Scaled ? time.Now() : time.RealNow()) + seconds_;
}

}  // namespace ladle::engine
