/*
 * Builds the one client that the developer scenes share, and gives them its records as JSON and a
 * fixed sample of extents.
 */
#include "clubs/demo/demo_client.h"

#include <google/protobuf/util/json_util.h>

#include "base/json.h"
#include "clubs/club_settings.h"
#include "engine/runtime/service.h"

namespace ladle::clubs {

DemoClient::DemoClient()
    : agent({.baseUrl = ClubService().baseUrl, .dataPath = ClubService().dataPath + "/demo"}) {
  agent.Log().SetDebug(true);
  // Done in the body because tasks is declared after agent and does not exist yet while agent is
  // built.
  agent.SetRoutineHost(tasks.Executor());
}

DemoClient& Demo() { return engine::Service<DemoClient>(); }

std::string JsonText(const google::protobuf::Message& record) {
  std::string text;
  google::protobuf::util::JsonPrintOptions options;
  // Keeps names such as user_id, which would otherwise print as userId.
  options.preserve_proto_field_names = true;
  (void)google::protobuf::util::MessageToJsonString(record, &text, options);
  return text;
}

std::string SampleExtents() {
  return base::Json::Object()
      .Set("extentMsg", base::Json::Object()
                            .Set("headIconId", 12)
                            .Set("name", "Player017014")
                            .Set("isBuyPassport", true)
                            .Set("nameIndex", 1))
      .Set("content", "44444")
      .Set("chatType", 0)
      .ToString();
}

}  // namespace ladle::clubs
