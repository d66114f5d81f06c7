// Routines: functions that run over many frames.
//
//   Routine Door::Swing() {
//     rig_->Play("open");
//     co_await Seconds(1);
//     co_await Close();  // another routine
//   }
//   StartRoutine(Swing());
//
// g++ 12 destroys an aggregate temporary or a capturing lambda inside a `co_await` expression twice:
// pass only scalars and named locals there. Take parameters by value, as the caller's are soon gone.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ladle::engine {

struct TaskState;

// Does nothing until it is started on a Host or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskState* task = nullptr;
    Frame caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return !frame_; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A routine that has been started. Dropping this does not stop it; awaiting it waits for its end.
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  bool IsRunning() const;

  // From inside the routine itself, it runs on to its next wait and ends there.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<TaskState> state_;
};

// What a routine can wait for besides other routines. Every wait but the frame's end lasts a frame at least.
class Wait {
 public:
  enum class Kind { Scaled, Real, EndOfFrame };

  Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  Kind kind_;
  float seconds_;
};

inline Wait NextFrame() { return {Wait::Kind::Real, 0}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Real, seconds}; }

}  // namespace ladle::engine
