// Resumes routines and fires delayed calls when they are due. Game code reaches it through Host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/handle.h"
#include "engine/runtime/host.h"
#include "engine/runtime/routine.h"

namespace ladle::engine {

struct TaskState {
  Routine root;
  Routine::Frame waiter;  // the innermost routine, which is the one to resume
  Handle<Host> host;
  bool stopped = false;
  Wait::Kind wait = Wait::Kind::Real;
  std::int64_t waitFrame = 0;
  double due = 0;
  Task awaited;

  bool IsRunning() const { return !stopped && host; }
};

struct TimerState {
  std::function<void()> call;
  Handle<Host> host;
  float period = 0;  // 0 fires once
  bool cancelled = false;

  bool IsPending() const { return !cancelled && host; }
};

enum class ClockKind { Scaled, Real };

class Scheduler {
 public:
  ~Scheduler();

  // Runs the routine's first step before it returns.
  Task Start(Host& host, Routine routine);
  void StopAll(const Host& host);

  Timer Schedule(Host& host, ClockKind clock, float delay, float period, std::function<void()> call);
  void CancelAll(const Host& host);

  void FireTimers();
  void ResumeWaiting();
  void ResumeAtEndOfFrame();
  // Destroys the locals of the routines that have ended. No routine may be on the stack.
  void FreeEnded();

 private:
  struct Appointment {
    double due;
    std::uint64_t serial;
    std::shared_ptr<TimerState> timer;

    // Reversed, so that the standard heap gives the earliest first.
    bool operator<(const Appointment& other) const {
      return due != other.due ? due > other.due : serial > other.serial;
    }
  };

  static void Resume(TaskState& task);
  void Fire(ClockKind clock, std::uint64_t firstTooNew);
  std::vector<Appointment>& TimersOn(ClockKind clock) {
    return clock == ClockKind::Real ? realTimers_ : scaledTimers_;
  }
  template <class IsDue>
  void ResumeEach(IsDue isDue);

  std::vector<std::shared_ptr<TaskState>> tasks_;
  std::vector<Appointment> scaledTimers_;
  std::vector<Appointment> realTimers_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace ladle::engine
