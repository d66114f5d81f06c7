// The plain player, set to play up to a restaurant or for a time.
#include <cstdio>
#include <limits>
#include <utility>

#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/records/endless_mgr.h"
#include "core/tables/data_scenes.h"
#include "playtest/autoplay/plain_player.h"
#include "playtest/commands.h"
#include "playtest/enter.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

using core::DataMgr;

// A city and a scene. Endless mode lies beyond them all.
using RoadPlace = std::pair<int, int>;
// Pairs compare by city first, so the largest int puts this after every real place.
constexpr RoadPlace kEndless{std::numeric_limits<int>::max(), 0};

RoadPlace PlaceNamed(const std::string& level) {
  if (level == "endless") return kEndless;
  const std::vector<std::string> numbers = base::Split(level, '-');
  const auto city = base::TryParseInt(numbers.front());
  const auto scene = base::TryParseInt(numbers.back());
  // A single number such as "5" is both front and back, so the count of parts has to be checked
  // too. Places are counted from 1 in the command and from 0 in the tables: "3-2" becomes {2, 1}.
  if (numbers.size() != 2 || !city || !scene || *city < 1 ||
      !DataMgr::dataScenes().GetScene(*city - 1, *scene - 1)) {
    Fail("there is no restaurant {}", level);
  }
  return {*city - 1, *scene - 1};
}

RoadPlace CurrentPlace() {
  return core::EndlessMgr::InEndless.Get() == 1 ? kEndless
                                                : RoadPlace{DataMgr::CurrCity(), DataMgr::CurrScene()};
}

void PlayWhile(Session& session, const std::function<bool()>& goesOn) {
  // Each round is one restaurant with a new player, and Enter runs once more after the last round,
  // before the condition is tested.
  for (Enter(session); goesOn(); Enter(session)) {
    const std::string level = DataMgr::LevelId();
    const double start = session.Elapsed();
    PlainPlayer player(session);
    double end = start;
    while (!player.HasMovedOn() && goesOn()) {
      // Taken before the turn, so the time spent on the turn that moves on is not counted.
      end = session.Elapsed();
      player.TakeTurn();
    }
    // The condition ended the round midway, so the restaurant is not reported as finished.
    if (!player.HasMovedOn()) continue;
    fmt::print("finished {} in {:.0f} s, longest wait {:.0f} s\n", level, end - start, player.LongestWait());
    // Shows each line at once even when the output is a pipe or a file.
    std::fflush(stdout);
  }
}

void Autoplay(Session& session, const Arguments& arguments) {
  session.Game();
  const RoadPlace goal = PlaceNamed(arguments.Text(0));
  // Stops on arrival, without playing the goal itself: for "3-2" it goes on at {2, 0} and ends at
  // {2, 1}. A goal already passed plays nothing.
  PlayWhile(session, [&] { return CurrentPlace() < goal; });
}

void PlayFor(Session& session, const Arguments& arguments) {
  const double end = session.Elapsed() + arguments.Number(0);
  // The time is tested between turns, so a turn that has begun runs to its end.
  PlayWhile(session, [&] { return session.Elapsed() < end; });
}

}  // namespace

void AddAutoplayCommands(Commands& commands) {
  commands.push_back({"autoplay LEVEL", Autoplay});
  commands.push_back({"play SECONDS", PlayFor});
}

}  // namespace ladle::playtest
