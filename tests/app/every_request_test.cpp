// Every request that the program sends somewhere has a window, or another answer, on the floor.
#include <string>
#include <utility>
#include <vector>

#include "club_stand_in.h"
#include "core/requests/requests.h"
#include "played_game.h"

namespace ladle {
namespace {

// With the club service and the debug tools, which bring windows of their own.
TEST(EveryRequestTest, IsAnsweredOnTheFloor) {
  test::ClubStandIn clubs(/*sample=*/true);
  app::Options options = clubs.GameOptions();
  options.debug = true;
  test::PlayedGame game(std::move(options));
  test::ClubStandIn::SignIn(game);
  game.Play("goto 2-1\nenter\nsettle");

  std::vector<std::string> unanswered;
  for (const core::SentRequest& request : core::SentRequests()) {
    if (!request.isAnswered()) unanswered.emplace_back(request.name);
  }
  EXPECT_THAT(unanswered, testing::IsEmpty());
  // The list is made by the code that sends, so it cannot go stale; these stand for its kinds.
  std::vector<std::string> sent;
  for (const core::SentRequest& request : core::SentRequests()) sent.emplace_back(request.name);
  EXPECT_THAT(sent,
              testing::IsSupersetOf({"ladle::core::TaskRequest", "ladle::core::GuildRequest",
                                     "ladle::core::RebuildTaskRowsRequest", "ladle::shell::QuitRequest"}));
}

}  // namespace
}  // namespace ladle
