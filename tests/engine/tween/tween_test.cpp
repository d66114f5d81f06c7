/*
 * Plays tweens on a node by advancing the test's runtime, then compares the node's position and
 * the callbacks noted on the way. Each Noted() returns what was noted since the last call, so the
 * order of the checks matters.
 */
#include "engine/tween/motions.h"
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

class TweenTest : public test::EngineTest {
 protected:
  Tween Slide(float x, float seconds) { return LocalMoveXTo(node, x, seconds).SetEase(Ease::Linear); }

  // Rounds to hundredths, so that positions can be compared exactly despite float steps.
  float XAfter(double seconds) {
    runtime.Run(seconds);
    return std::round(node.LocalPosition().x * 100) / 100;
  }

  Node& node = StageRoot().AddChild();
};

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsExactly) {
  Slide(10, 1).SetDelay(1).OnComplete(Noting("done"));
  runtime.Run(0.5);
  // Moved during the delay, so the tween starts from 4; half a second into its run it stands at 7,
  // midway to 10.
  node.SetLocalPosition({4, 0});
  EXPECT_EQ(XAfter(1), 7);
  EXPECT_EQ(XAfter(0.5), 10);
  EXPECT_EQ(Noted(), "done");

  ScaleTo(node, 3, 0.1f).SetEase(Ease::OutExpo);
  runtime.Run(0.1);
  EXPECT_EQ(node.Scale().x, 3);
}

TEST_F(TweenTest, LoopsYoyosAndGoesBySpeed) {
  // Speed-based, the 5 is units per second: 10 units take 2 seconds, and after 2.5 the yoyo is
  // back at 7.5.
  Slide(10, 5)
      .SetSpeedBased()
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete(Noting("step"))
      .OnComplete(Noting("done"));
  EXPECT_EQ(XAfter(1), 5);
  EXPECT_EQ(XAfter(1.5), 7.5);
  EXPECT_EQ(XAfter(9), 0);
  EXPECT_EQ(Noted(), "step step done");
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnOnEveryLoop) {
  // One loop lasts 3 seconds, as the joined scaling runs beside the first slide. At 3.25 seconds x
  // is 2.5, so a new loop starts from 0 again.
  Sequence(node)
      .AppendCallback(Noting("go"))
      .Append(Slide(10, 1))
      .Join(ScaleTo(node, 2, 0.5f).OnComplete(Noting("grown")))
      .AppendInterval(1)
      .Append(Slide(20, 1))
      .AppendCallback(Noting("there"))
      .SetLoops(kForever);
  EXPECT_EQ(XAfter(1.5), 10);
  EXPECT_EQ(XAfter(1), 15);
  EXPECT_EQ(XAfter(0.75), 2.5);
  EXPECT_EQ(Noted(), "go grown there go");
  EXPECT_EQ(XAfter(6), 2.5);
  EXPECT_EQ(Noted(), "grown there go grown there go");
}

TEST_F(TweenTest, ASequenceMayEndInAnEndlessTween) {
  Sequence(node).Append(Slide(10, 1)).Append(Slide(20, 1).SetLoops(kForever, LoopType::Yoyo));
  EXPECT_EQ(XAfter(0.5), 5);
  EXPECT_EQ(XAfter(2), 15);
  // An endless tween has no end to jump to, so completing it leaves x at 15.
  KillTweens(node, true);
  EXPECT_EQ(XAfter(0.25), 15);
}

TEST_F(TweenTest, IsKilledByTargetWithOrWithoutCompletingAndWithItsTarget) {
  Slide(10, 1).OnComplete(Noting("first"));
  runtime.Run(0.5);
  KillTweens(node);
  EXPECT_EQ(XAfter(1), 5);

  Slide(20, 1).OnComplete(Noting("second"));
  KillTweens(node, true);
  EXPECT_EQ(XAfter(0), 20);

  Slide(30, 1).OnComplete(Noting("third"));
  // Destroying the target drops its tween without completing it, so "third" is never noted.
  node.DestroyNow();
  runtime.Run(2);
  EXPECT_EQ(Noted(), "second");
}

}  // namespace
}  // namespace ladle::engine
