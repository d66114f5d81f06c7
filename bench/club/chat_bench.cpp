// One member sends a flood of messages through the server, on loopback. The time runs until the other has
// received and stored the last of them, and the sender has stored its acknowledgement.
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "support/live_clubs.h"

namespace ladle {
namespace {

void ChatFlood(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  test::LiveClubs clubs;
  test::ClubPlayer& ada = clubs.Start("ada");
  test::ClubPlayer& bo = clubs.Start("bo");
  const std::string guildId = clubs.Found(ada);
  clubs.Must(bo.Await(CLUB_CALL(Apply2JoinGuild, guildId, "")));
  clubs.GoOnline(bo);
  clubs.GoOnline(ada);
  bo.Hear("received");
  const std::size_t storedBefore = bo.History().size();
  const std::size_t sent = ada.journal->sent + count;
  const std::size_t received = bo.journal->received.size() + count;

  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) ada.Say("Soup number " + std::to_string(i) + " is ready");
    clubs.queue.RunUntil(
        [&] { return bo.journal->received.size() == received && ada.journal->sent == sent; });
  }

  state.SetItemsProcessed(state.range(0));
  state.counters["stored"] = static_cast<double>(bo.History().size() - storedBefore);
  if (state.counters["stored"] != static_cast<double>(count))
    state.SkipWithError("messages were lost or doubled");
}
BENCHMARK(ChatFlood)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ladle
