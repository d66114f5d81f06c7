/*
 * Starts routines and timed calls on a component, advances the runtime by frames or seconds, and
 * compares the notes they leave. Noted hands over the notes made since it was last asked, so each
 * check covers the stretch before it. A routine runs at once up to its first wait, and goes on
 * from there as frames pass.
 */
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

class SchedulerTest : public test::EngineTest {
 protected:
  Routine Inner() {
    Note("inner");
    co_await Seconds(1);
    Note("second");
  }

  Routine Outer() {
    Note("first");
    co_await EndOfFrame();
    Note("end");
    co_await NextFrame();
    co_await Inner();
    Note("done");
  }

  Routine StopsItself() {
    co_await NextFrame();
    // Stopping from within does not cut the routine off on the spot: it runs on to its next
    // co_await and ends there, so Inner notes nothing.
    task.Stop();
    Note("runs on");
    co_await Inner();
  }

  Routine AwaitsTask() {
    // Reads the member when the routine runs, so the task has to be assigned before this one is
    // started.
    co_await task;
    Note("after");
  }

  static Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
  }

  Routine AwaitsThrower() {
    co_await Throws();
    Note("unreached");
  }

  Component& host = StageRoot().AddChild().Add<Component>();
  Task task;
};

TEST_F(SchedulerTest, ARoutineWaitsForFramesSecondsAndOthers) {
  task = host.StartRoutine(Outer());
  host.StartRoutine(AwaitsTask());
  EXPECT_EQ(Noted(), "first");
  runtime.Frame();
  EXPECT_EQ(Noted(), "end");
  runtime.Run(1);
  EXPECT_EQ(Noted(), "inner");
  runtime.Frame();
  // When the wait in Inner is over, Outer finishes and the routine awaiting it goes on, all within
  // one frame.
  EXPECT_EQ(Noted(), "second done after");
}

TEST_F(SchedulerTest, ARoutineEndsFromWithinWithItsHostOrOnAnException) {
  task = host.StartRoutine(StopsItself());
  host.StartRoutine(AwaitsThrower());
  runtime.Run(2);
  EXPECT_EQ(Noted(), "runs on");
  // The exception passes from the awaited routine into the one awaiting it, ends both and is
  // logged once.
  EXPECT_EQ(log.Errors().size(), 1);

  host.StartRoutine(Inner());
  host.SetActive(false);
  // Hiding the host ended its routine for good, so "second" does not follow even once the host is
  // back.
  host.SetActive(true);
  runtime.Run(2);
  EXPECT_EQ(Noted(), "inner");
}

TEST_F(SchedulerTest, CallsFireByDueTimeEvenOnInactiveHostsButNotOnDeadOnes) {
  host.SetActive(false);
  // Asked for first but due a little later: within one frame calls go by due time, not by the
  // order of asking.
  host.Invoke(0.0101f, Noting("later"));
  host.Invoke(0.01f, Noting("sooner"));
  host.Invoke(0.01f, Noting("cancelled")).Cancel();
  Host().Invoke(0.01f, Noting("dead"));
  runtime.Frame();
  EXPECT_EQ(Noted(), "sooner later");
}

TEST_F(SchedulerTest, ACallThatKeepsSchedulingItselfInThePastStarvesNoOther) {
  // A negative delay is due at once, so a frame that ran calls until none was due would never
  // finish.
  std::function<void()> again = [&] { host.Invoke(-1, again); };
  again();
  host.Invoke(0.05f, Noting("due"));
  runtime.Run(0.1);
  EXPECT_EQ(Noted(), "due");
}

TEST_F(SchedulerTest, ARoutinesLocalsGoBeforeItsComponentDoes) {
  struct Witness : Component {
    ~Witness() override { notes->Note("component"); }
    Routine Work() {
      // The custom deleter owns nothing; it notes the moment when the local is dropped, here while
      // the routine is still suspended in its wait.
      const std::shared_ptr<Notes> local(notes, [](Notes* kept) { kept->Note("local"); });
      co_await Seconds(9);
    }
    Notes* notes = nullptr;
  };
  Witness& witness = host.GetNode().Add<Witness>();
  witness.notes = this;
  witness.StartRoutine(witness.Work());
  host.GetNode().Destroy();
  runtime.Frame();
  EXPECT_EQ(Noted(), "local component");
}

TEST_F(SchedulerTest, TheTimeScaleStretchesOnlyTheScaledClock) {
  host.InvokeRepeating(0.2f, 0.2f, Noting("scaled"));
  host.InvokeRepeatingReal(1, 1, Noting("real"));
  Time().SetScale(0);
  runtime.Run(1);
  EXPECT_EQ(Noted(), "real");

  Time().SetScale(99);
  Time().Skip(3600);
  runtime.Frame();
  // The jump is not caught up in full: an hour holds 18,000 turns of 0.2 seconds even at scale 1,
  // yet the scaled call fires twice and the real one once.
  EXPECT_EQ(Noted(), "scaled scaled real");
}

}  // namespace
}  // namespace ladle::engine
