#include "engine/runtime/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/frame_time.h"
#include "engine/runtime/guard.h"

namespace ladle::engine {
namespace {

// Sixty frames of 1/60 s must count as a whole second, whatever the rounding.
constexpr double kTimeSlack = 1e-6;

double NowOn(ClockKind clock) { return clock == ClockKind::Real ? Time().RealNow() : Time().Now(); }

}  // namespace

Scheduler::~Scheduler() {
  for (const auto& task : tasks_) {
    task->stopped = true;
    task->root = {};
  }
}

Task Scheduler::Start(Host& host, Routine routine) {
  if (!routine.frame_) return {};
  const auto task = std::make_shared<TaskState>();
  task->waiter = routine.frame_;
  task->waiter.promise().task = task.get();
  task->root = std::move(routine);
  task->host = &host;
  tasks_.push_back(task);
  Resume(*task);
  return Task(task);
}

void Scheduler::StopAll(const Host& host) {
  for (const auto& task : tasks_) {
    if (task->host == &host) task->stopped = true;
  }
}

void Scheduler::Resume(TaskState& task) {
  task.awaited = {};
  task.waiter.resume();
  if (!task.root.frame_.done()) return;
  task.stopped = true;
  Guarded([&] { task.root.await_resume(); });
}

template <class IsDue>
void Scheduler::ResumeEach(IsDue isDue) {
  // By index, as a routine may start others; those have had their step for now.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    TaskState& task = *tasks_[i];
    if (isDue(task) && task.IsRunning()) Resume(task);
  }
}

void Scheduler::ResumeWaiting() {
  const FrameTime& time = Time();
  ResumeEach([&](const TaskState& task) {
    if (task.wait == Wait::Kind::EndOfFrame || task.waitFrame == time.Frame()) return false;
    const double now = task.wait == Wait::Kind::Scaled ? time.Now() : time.RealNow();
    return now + kTimeSlack >= task.due && !task.awaited.IsRunning();
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeEach([](const TaskState& task) { return task.wait == Wait::Kind::EndOfFrame; });

  FreeEnded();
}

void Scheduler::FreeEnded() {
  // Most frames end none.
  if (std::ranges::all_of(tasks_, [](const auto& task) { return task->IsRunning(); })) return;
  std::vector<Routine> ended;
  std::erase_if(tasks_, [&](const auto& task) {
    if (task->IsRunning()) return false;
    ended.push_back(std::move(task->root));
    task->awaited = {};
    return true;
  });
}

Timer Scheduler::Schedule(Host& host, ClockKind clock, float delay, float period,
                          std::function<void()> call) {
  const auto timer = std::make_shared<TimerState>(std::move(call), &host, period);
  auto& heap = TimersOn(clock);
  // One that was due in the past would stand in front of the older calls, and hold them up.
  heap.push_back({NowOn(clock) + std::max(0.0f, delay), nextSerial_++, timer});
  std::push_heap(heap.begin(), heap.end());
  return Timer(timer);
}

void Scheduler::CancelAll(const Host& host) {
  for (const auto* heap : {&scaledTimers_, &realTimers_}) {
    for (const Appointment& appointment : *heap) {
      if (appointment.timer->host == &host) appointment.timer->cancelled = true;
    }
  }
}

void Scheduler::FireTimers() {
  const std::uint64_t firstTooNew = nextSerial_;
  Fire(ClockKind::Scaled, firstTooNew);
  Fire(ClockKind::Real, firstTooNew);
}

// A call scheduled by another call waits for the next frame, so one that schedules itself cannot hang this.
void Scheduler::Fire(ClockKind clock, std::uint64_t firstTooNew) {
  auto& heap = TimersOn(clock);
  const double now = NowOn(clock);
  while (!heap.empty() && heap.front().due <= now + kTimeSlack && heap.front().serial < firstTooNew) {
    std::pop_heap(heap.begin(), heap.end());
    const std::shared_ptr<TimerState> timer = heap.back().timer;
    const bool pending = timer->IsPending();
    if (pending && timer->period > 0) {
      double& due = heap.back().due;
      due += timer->period;
      // Real time can leap by days; the beats that it skipped are not made up.
      if (clock == ClockKind::Real && due < now) due = now + timer->period;
      std::push_heap(heap.begin(), heap.end());
    } else {
      heap.pop_back();
      timer->cancelled = true;
    }
    if (pending) Guarded(timer->call);
  }
}

}  // namespace ladle::engine
