// Time, the focus, and the life of the run.
#include "clubs/guild_mgr.h"
#include "clubs/rank_mgr.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

void MoveClock(Session& session, const Arguments& arguments) {
  session.Game();
  engine::Clock().Skip(arguments.Number(0));
}

// Whether the club has a request, a chat message or an answer on its way.
bool ClubsBusy() {
  const auto guild = clubs::GuildMgr::Instance();
  const auto rank = clubs::RankMgr::Instance();
  return (guild && guild->IsBusy()) || (rank && rank->IsBusy());
}

// Until the club has been quiet for a moment, as the chat's store answers on a thread of its own.
void Settle(Session& session, const Arguments&) {
  constexpr double kQuietSeconds = 0.25;
  constexpr double kMostSeconds = 10;
  int quietFrames = 0;
  session.WaitUntilReal(
      [&] {
        quietFrames = ClubsBusy() ? 0 : quietFrames + 1;
        return quietFrames * engine::Runtime::kFrameSeconds >= kQuietSeconds;
      },
      kMostSeconds);
}

}  // namespace

void AddTimeCommands(Commands& commands) {
  commands.push_back({"wait SECONDS", [](Session& session, const Arguments& arguments) {
                        session.Wait(arguments.Number(0));
                      }});
  commands.push_back({"clock +SECONDS", MoveClock});
  commands.push_back({"settle", Settle});
  commands.push_back(
      {"focus off", [](Session& session, const Arguments&) { session.Game().SetFocused(false); }});
  commands.push_back(
      {"focus on", [](Session& session, const Arguments&) { session.Game().SetFocused(true); }});
  commands.push_back({"restart", [](Session& session, const Arguments&) { session.Restart(); }});
  commands.push_back({"kill", [](Session& session, const Arguments&) { session.Kill(); }});
  commands.push_back({"allow-errors", [](Session& session, const Arguments&) { session.AllowErrors(); }});
}

}  // namespace ladle::playtest
