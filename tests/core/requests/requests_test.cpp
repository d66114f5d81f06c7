#include "core/requests/requests.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

struct ProbeRequest {};

// Nobody answering is a warning, or an error while a floor that hosts every window is there.
TEST(Requests, NobodyAnsweringIsLogged) {
  test::TestGame game;
  test::LogCapture log;
  struct Unanswered {};
  EXPECT_FALSE(CanOpen<Unanswered>());
  EXPECT_FALSE(Open(Unanswered{}));
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("Unanswered")));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  {
    const base::Subscription floor = HostEveryRequest();
    EXPECT_FALSE(Open(Unanswered{}));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Unanswered")));
  }
  EXPECT_FALSE(Open(Unanswered{}));
  EXPECT_EQ(log.Errors().size(), 1U) << "the floor has gone";
}

// Listed before anything runs, once however often it is sent.
TEST(Requests, EverySentTypeIsListedOnceByName) {
  test::TestGame game;
  EXPECT_FALSE(Open(ProbeRequest{}));
  EXPECT_FALSE(Open(ProbeRequest{}));
  const auto probes = std::ranges::count_if(
      SentRequests(), [](const SentRequest& request) { return request.name.ends_with("::ProbeRequest"); });
  EXPECT_EQ(probes, 1);
}

// What a grant opens while held waits, in order, until it is sent; a request nobody answers is not kept.
TEST(Requests, HeldRequestsWaitUntilSent) {
  test::TestGame game;
  test::LogCapture log;
  struct Shown {
    int id;
  };
  struct Unanswered {};
  std::vector<int> shown;
  const base::Subscription window =
      HandleRequest<Shown>([&](const Shown& request) { shown.push_back(request.id); });
  HeldRequests held;
  EXPECT_EQ(held.Hold([] { return Open(Shown{1}) && Open(Shown{2}) && !Open(Unanswered{}); }), true);
  Open(Shown{3});
  EXPECT_THAT(shown, testing::ElementsAre(3));
  held.Send();
  held.Send();
  EXPECT_THAT(shown, testing::ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace ladle::core
