#include "base/signal.h"

#include <memory>
#include <stdexcept>
#include <string>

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

TEST(Signal, ANestedRaiseFinishesFirstAndAnExceptionLeavesItUsable) {
  Signal<int> signal;
  std::string heard;
  Subscription a = signal.Connect([&](int depth) {
    if (depth < 0) throw std::runtime_error("no");
    if (depth == 0) signal.Raise(1);
  });
  const Subscription b = signal.Connect([&](int depth) { heard += std::to_string(depth); });
  EXPECT_THROW(signal.Raise(-1), std::runtime_error);
  signal.Raise(0);
  EXPECT_EQ(heard, "10");
}

TEST(Signal, MayBeDestroyedByItsOwnSubscriber) {
  auto signal = std::make_unique<Signal<>>();
  const Subscription destroyer = signal->Connect([&] { signal.reset(); });
  const Subscription after = signal->Connect([] { FAIL(); });
  signal->Raise();
  EXPECT_FALSE(after.Connected());
}

TEST(Signal, ACallbackMayOwnAnotherSubscription) {
  Signal<> signal;
  Subscription outer = signal.Connect([inner = std::make_shared<Subscription>(signal.Connect([] {}))] {});
  outer = {};
  EXPECT_TRUE(signal.Empty());
}

}  // namespace
}  // namespace ladle::base
