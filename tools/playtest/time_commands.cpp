// Time, the focus, and the life of the run.
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

void MoveClock(Session& session, const Arguments& arguments) {
  session.Game();
  engine::Clock().Skip(arguments.Number(0));
}

}  // namespace

void AddTimeCommands(Commands& commands) {
  commands.push_back({"wait SECONDS", [](Session& session, const Arguments& arguments) {
                        session.Wait(arguments.Number(0));
                      }});
  commands.push_back({"clock +SECONDS", MoveClock});
  commands.push_back(
      {"focus off", [](Session& session, const Arguments&) { session.Game().SetFocused(false); }});
  commands.push_back(
      {"focus on", [](Session& session, const Arguments&) { session.Game().SetFocused(true); }});
  commands.push_back({"restart", [](Session& session, const Arguments&) { session.Restart(); }});
  commands.push_back({"kill", [](Session& session, const Arguments&) { session.Kill(); }});
  commands.push_back({"allow-errors", [](Session& session, const Arguments&) { session.AllowErrors(); }});
}

}  // namespace ladle::playtest
