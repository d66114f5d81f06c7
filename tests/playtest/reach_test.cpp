// Every registered window, reached by taps from the least set-up that makes its button show, as a player
// would reach it, and read in every language.
#include "playtest/reach.h"

#include <optional>
#include <string>
#include <vector>

#include "app/club_stand_in.h"
#include "app/played_game.h"
#include "core/data/data_mgr.h"
#include "engine/scene/stage.h"
#include "playtest/window_setups.h"
#include "shell/windows/window_registry.h"
#include "support/raw_socket.h"
#include "support/window_texts.h"

namespace ladle {
namespace {

// Those of a game with the club service, which registers the club windows too.
std::vector<std::string> RegisteredWindows() {
  const test::ClubStandIn clubs;
  test::PlayedGame game(clubs.GameOptions());
  game.session.EmptyGame();
  std::vector<std::string> names;
  for (const shell::RegisteredWindow& window : shell::RegisteredWindows()) names.push_back(window.name);
  return names;
}

// The club stand-in, holding for the player what the window needs.
void StartStandIn(std::optional<test::ClubStandIn>& clubs, playtest::ClubService service) {
  using enum playtest::ClubService;
  if (service == None || service == Silent || service == Stalled) return;
  clubs.emplace(/*sample=*/true);
  if (service == Member || service == Removed) {
    test::LiveClubs::Must(
        clubs->Player(test::ClubStandIn::kPlayer, 6).Await(CLUB_CALL(Apply2JoinGuild, "100001", "")));
  }
  if (service == Removed) {
    test::ClubPlayer& president = clubs->Player("sample-1", 1);
    club_client::wire::Player gone;
    gone.set_user_id(test::ClubStandIn::kPlayer);
    test::LiveClubs::Must(president.Await(CLUB_CALL(KickoutFromGuild, gone)));
    test::LiveClubs::Must(president.Await(CLUB_CALL(SendOfflineSystemMsg, test::ClubStandIn::kPlayer, 500,
                                                    "removed", R"({"clubId":"100001","clubLv":3})")));
  }
}

app::Options OptionsFor(playtest::ClubService service, const std::optional<test::ClubStandIn>& clubs,
                        const test::RawSocket& stalled) {
  // Nothing listens on that port of the loopback.
  constexpr char kSilentService[] = "http://127.0.0.1:1";
  if (clubs) return clubs->GameOptions();
  switch (service) {
    case playtest::ClubService::Silent:
      return {.clubsUrl = kSilentService, .chatPort = 1};
    case playtest::ClubService::Stalled:
      return {.clubsUrl = stalled.Url(), .chatPort = stalled.Port()};
    default:
      return {};
  }
}

class ReachTest : public testing::TestWithParam<std::string> {};

TEST_P(ReachTest, ByTapsInEveryLanguage) {
  const std::string& window = GetParam();
  const playtest::WindowSetup& setup = playtest::SetupFor(window);
  if (!setup.unreached.empty()) GTEST_SKIP() << "no way is looked for: " << setup.unreached;
  std::optional<test::ClubStandIn> clubs;
  StartStandIn(clubs, setup.clubs);
  // The kernel takes its connections, and nobody reads them.
  const test::RawSocket stalled = test::RawSocket::Listening();
  test::PlayedGame game(OptionsFor(setup.clubs, clubs, stalled));
  if (setup.clubs != playtest::ClubService::None) test::ClubStandIn::SignIn(game);
  const playtest::Reach reach(game.session, window);
  for (const core::GameLanguage language : test::kLanguages) {
    SCOPED_TRACE(fmt::format("{} in language {}", window, static_cast<int>(language)));
    reach.Follow([language] { core::DataMgr::SetGameLanguage(language); });
    if (clubs) game.Play("settle");
    test::ExpectSoundTexts(engine::StageRoot().Find(window));
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, ReachTest, testing::ValuesIn(RegisteredWindows()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace ladle
