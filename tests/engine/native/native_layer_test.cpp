/*
 * Exercises both directions of a NativeLayer: calls by class and method name, which answer at
 * once, and messages to listeners, which wait for Deliver. A call that does not fit throws
 * NativeError at its caller, while trouble in delivery goes to the log.
 */
#include "engine/native/native_layer.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace ladle::engine {
namespace {

TEST(NativeLayer, CallsByNameAndChecksTypes) {
  NativeLayer layer;
  const auto shop = std::make_shared<NativeMethods>();
  shop->Define("price", [](const std::string& item, int count) { return item + std::to_string(count); });
  layer.Register("Shop", shop);

  EXPECT_EQ(layer.Call<std::string>("Shop", "price", {"gems", 3}), "gems3");
  // The result type is checked like the arguments: price returns text, so asking for an int
  // throws.
  EXPECT_THROW(layer.Call<int>("Shop", "price", {"gems", 3}), NativeError);
  EXPECT_THROW(layer.Call("Shop", "price", {"gems"}), NativeError);
  EXPECT_THROW(layer.Call("Shop", "cost"), NativeError);
  EXPECT_THROW(layer.Call("Bank", "price"), NativeError);
  EXPECT_THAT(
      [&] {
        layer.Call("Shop", "price", {3, "gems"});
      },
      testing::ThrowsMessage<NativeError>(testing::StartsWith("Shop.price")));
}

TEST(NativeLayer, DeliversLaterInOrderPastFailures) {
  const test::LogCapture log;
  NativeLayer layer;
  std::string heard;
  const auto subscription = layer.Listen("Game", "Paid", [&](const std::string& message) {
    if (message == "bad") throw std::runtime_error("bad message");
    heard += message;
    // Sent during a delivery, so it waits for the next one: the first Deliver gives "ab", the
    // second adds "c".
    if (message == "a") layer.Send("Game", "Paid", "c");
  });
  layer.Send("Game", "Paid", "a");
  layer.Send("Game", "Paid", "bad");
  layer.Send("Game", "Unknown");
  layer.Send("Game", "Paid", "b");
  EXPECT_EQ(heard, "");

  layer.Deliver();
  EXPECT_EQ(heard, "ab");
  layer.Deliver();
  EXPECT_EQ(heard, "abc");
  // The error comes from the listener that threw on "bad", the warning from "Unknown", which has
  // no listener.
  EXPECT_EQ(log.Errors().size(), 1);
  EXPECT_EQ(log.Warnings().size(), 1);
}

}  // namespace
}  // namespace ladle::engine
