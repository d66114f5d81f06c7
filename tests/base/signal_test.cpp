/*
 * Exercises a signal whose subscribers connect, disconnect, raise again, throw or destroy it while
 * a raise is running. A Subscription keeps its callback connected until it is disconnected,
 * overwritten or destroyed, so the local variables decide who hears what. Several callbacks append
 * to a string, which makes the call order and the skipped subscribers visible.
 */
#include "base/signal.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ladle::base {
namespace {

TEST(Signal, SubscribersComeAndGoDuringARaise) {
  Signal<> signal;
  std::string heard;
  Subscription first, second, late;
  first = signal.Connect([&] {
    first.Disconnect();
    second.Disconnect();
    late = signal.Connect([&] { heard += "L"; });
    heard += "1";
  });
  second = signal.Connect([&] { heard += "2"; });
  const Subscription third = signal.Connect([&] { heard += "3"; });

  signal.Raise();
  // The second leaves before its turn and is skipped, while the newcomer has to wait for the next
  // raise.
  EXPECT_EQ(heard, "13");
  signal.Raise();
  EXPECT_EQ(heard, "133L");

  // Outside a raise, the one that leaves is taken out and the rest keep their order.
  Subscription fourth = signal.Connect([&] { heard += "4"; });
  const Subscription fifth = signal.Connect([&] { heard += "5"; });
  fourth.Disconnect();
  late.Disconnect();
  signal.Raise();
  EXPECT_EQ(heard, "133L35");
}

TEST(Signal, ManyLeavingOutsideARaiseKeepTheOrderOfTheRest) {
  Signal<> signal;
  std::string heard;
  const auto held = std::make_shared<int>();
  std::vector<Subscription> subscriptions(10);
  for (int i = 0; i < 10; ++i) {
    subscriptions[i] = signal.Connect([&heard, i, held] { heard += std::to_string(i); });
  }
  // Enough leave for the rest to be closed up, and then more, whose callbacks must still be let go.
  for (const int i : {1, 4, 5, 8, 0, 9}) subscriptions[i].Disconnect();
  signal.Raise();
  EXPECT_EQ(heard, "2367");
  for (const int i : {6, 2}) subscriptions[i].Disconnect();
  // One reference is held here and one by each callback still connected, numbers 3 and 7.
  EXPECT_EQ(held.use_count(), 3);
  Subscription late;
  subscriptions[3] = signal.Connect([&] {
    subscriptions[7].Disconnect();
    if (!late.Connected()) late = signal.Connect([&] { heard += "L"; });
    heard += "3";
  });
  heard.clear();
  signal.Raise();
  signal.Raise();
  // The replacement for 3 sits behind 7, so the first raise gives 73. By the second 7 is gone,
  // which gives 3 and then L.
  EXPECT_EQ(heard, "733L");
  EXPECT_TRUE(subscriptions[3].Connected());
  EXPECT_FALSE(subscriptions[7].Connected());
}

TEST(Signal, ANestedRaiseFinishesFirstAndAnExceptionLeavesItUsable) {
  Signal<int> signal;
  std::string heard;
  Subscription a = signal.Connect([&](int depth) {
    if (depth < 0) throw std::runtime_error("no");
    if (depth == 0) signal.Raise(1);
  });
  const Subscription b = signal.Connect([&](int depth) { heard += std::to_string(depth); });
  EXPECT_THROW(signal.Raise(-1), std::runtime_error);
  // The nested raise reaches b with 1 before the outer one gets there with 0.
  signal.Raise(0);
  EXPECT_EQ(heard, "10");
}

TEST(Signal, MayBeDestroyedByItsOwnSubscriber) {
  auto signal = std::make_unique<Signal<>>();
  // The running callback deletes the signal under its own raise, which must then stop before the
  // next subscriber.
  const Subscription destroyer = signal->Connect([&] { signal.reset(); });
  const Subscription after = signal->Connect([] { FAIL(); });
  signal->Raise();
  EXPECT_FALSE(after.Connected());
}

TEST(Signal, ACallbackMayOwnAnotherSubscription) {
  Signal<> signal;
  Subscription outer = signal.Connect([inner = std::make_shared<Subscription>(signal.Connect([] {}))] {});
  // Dropping the outer callback destroys the inner subscription, which disconnects from the same
  // signal in the middle of the first disconnect.
  outer = {};
  EXPECT_TRUE(signal.Empty());
}

}  // namespace
}  // namespace ladle::base
