// The notification bus and typed requests.
#include <gtest/gtest.h>

#include "core/notify/change_notify.h"
#include "core/requests/requests.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

namespace {

// Plain and counted subscribers hear different calls. CreateChef sent with the count 2 adds just
// "2", so the plain catch-all subscriber stays silent for it.
TEST(ChangeNotify, DeliversAtOnceAndInOrder) {
  engine::Runtime runtime;
  std::string heard;
  const auto relay = ChangeNotify::Subscribe(ChangeNotifys::GoldChange, [&] {
    heard += "relay ";
    ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
  });
  const auto all = ChangeNotify::Subscribe(
      [&](ChangeNotifys kind) { heard += kind == ChangeNotifys::GoldChange ? "gold " : "other "; });
  const auto counted =
      ChangeNotify::SubscribeCounted([&](ChangeNotifys, int count) { heard += std::to_string(count); });

  // The relay sends GemChange from inside its own handler, and that is delivered before GoldChange
  // reaches the next subscriber. This is why "other" comes before "gold".
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GoldChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::CreateChef, 2);
  EXPECT_EQ(heard, "relay other gold 2");
}

struct SampleRequest {
  int value = 0;
};

TEST(Requests, TheNewestLivingHandlerAnswers) {
  engine::Runtime runtime;
  EXPECT_FALSE(CanOpen<SampleRequest>());
  EXPECT_FALSE(Open(SampleRequest{1}));

  int older = 0;
  int newer = 0;
  auto first = HandleRequest<SampleRequest>([&](const SampleRequest& request) { older += request.value; });
  // Declared before it is assigned because the handler captures it by reference and ends its own
  // subscription through it.
  base::Subscription second;
  second = HandleRequest<SampleRequest>([&](const SampleRequest& request) {
    // A window may go away, and another register, while it answers.
    second.Disconnect();
    const auto passing = HandleRequest<SampleRequest>([](const SampleRequest&) {});
    newer += request.value;
  });
  // The first request adds 2 to newer. By the second, that handler has disconnected and its inner
  // registration ended with the call, so the older one gets the 3.
  EXPECT_TRUE(Open(SampleRequest{2}));
  EXPECT_TRUE(Open(SampleRequest{3}));
  EXPECT_EQ(newer, 2);
  EXPECT_EQ(older, 3);

  first.Disconnect();
  EXPECT_FALSE(CanOpen<SampleRequest>());
}

}  // namespace

}  // namespace ladle::core
