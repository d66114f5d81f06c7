// The club client of the developer scenes, apart from the game's: it keeps the client's own chat port, and
// lives while the scenes change.
#pragma once

#include <string>

#include "club_client/dv_guild_agent.h"
#include "clubs/routine_queue.h"

namespace ladle::clubs {

struct DemoClient {
  DemoClient();

  club_client::DVGuildAgent agent;
  // The scene on screen runs the client's answers.
  RoutineQueue tasks;
  // The club whose page the club page shows: the last asked for by its id.
  std::string demoGuildId;
};

DemoClient& Demo();

// The records as the service writes them.
std::string JsonText(const google::protobuf::Message& record);
template <class Record>
std::string ListText(const std::vector<Record>& records) {
  std::string text;
  for (const Record& record : records) text += JsonText(record) + "\n";
  return text;
}

// The help that the scenes ask and give carries this.
std::string SampleExtents();

}  // namespace ladle::clubs
