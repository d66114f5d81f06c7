/*
 * Checks the join call against a fake HTTP layer: which entries are refused before a request is
 * made, which field each argument lands in, and what result each response becomes. Join starts the
 * call, drains the task queue and returns the callback's answers as text. Answers arrive only once
 * SetUpSdk has made that queue the SDK's host, except for refusals, which need no host.
 */
#include "ranking_client/zemanin_sdk.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "ranking_client/rankinglist.pb.h"
#include "support/fake_network.h"
#include "support/task_queue.h"

namespace ladle::ranking_client {
namespace {

namespace wire = com::quillmark::rankinglist::r;
using testing::ElementsAre;

struct ZemaninSdkTest : testing::Test {
  // Each answer as "success code message room".
  std::vector<std::string> Join(const ActivityEntry& entry, bool throwOnSuccess = false) {
    std::vector<std::string> answers;
    sdk.JoinActivity(entry, [&](const net::Result& result, const auto& room) {
      answers.push_back(std::to_string(result.isSucess) + " " + std::to_string(result.code) + " " +
                        result.msg + " " + room.value_or("-"));
      // Thrown after the answer is recorded, so the success stays first in the list. The failure
      // that reports the throw is false as a condition and does not throw again.
      if (result && throwOnSuccess) throw std::runtime_error("thrown");
    });
    // The callback holds references to locals of this method, so its work has to run before the
    // return.
    queue.RunPending();
    return answers;
  }

  void SetUpSdk() {
    sdk.SetRoutineHost(queue.Executor());
    sdk.Init(test::kAppKey, "me", "fr");
  }

  test::TaskQueue queue;
  std::unique_ptr<test::FakeHttp> owned = std::make_unique<test::FakeHttp>();
  // Bound before the next member moves the pointer away. The object itself stays where it is,
  // owned by the SDK from then on, so the order of these members matters.
  test::FakeHttp& http = *owned;
  ZemaninSDK sdk{"https://ranking.test/", std::move(owned)};
};

// The serialised descriptor carries the names, numbers and types of the fields, so an added field
// or a longer name changes its length.
TEST(RankingSchema, HasTheServicesSize) {
  google::protobuf::FileDescriptorProto file;
  wire::RankInfo::descriptor()->file()->CopyTo(&file);
  EXPECT_EQ(file.ByteSizeLong(), 1699u);
}

TEST_F(ZemaninSdkTest, RefusesMissingIdsInOrderAndIsSilentWithoutAHost) {
  EXPECT_THAT(Join({}), ElementsAre("0 201 bundle_id不能为空 -"));
  sdk.Init(test::kAppKey, "", "fr");
  EXPECT_THAT(Join({}), ElementsAre("0 202 activity_id不能为空 -"));
  EXPECT_THAT(Join({.activityId = "cup"}), ElementsAre("0 205 user_id不能为空 -"));
  // With all ids present the entry passes the checks, but no host is set: no answer comes and no
  // request is sent.
  EXPECT_THAT(Join({.userId = "me", .activityId = "cup"}), ElementsAre());
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(ZemaninSdkTest, SendsEveryArgumentInItsOwnField) {
  SetUpSdk();
  // The empty user id is filled with the "me" given to Init. The weight of -1 goes into an
  // unsigned 32-bit field and reads 4294967295.
  Join({"", 1, "cup", -1, 2, "extra", 3, "room", 4, "fr"});
  EXPECT_EQ(http.requests.back().url, "https://ranking.test/v2/a/join");
  EXPECT_THAT(http.requests.back().headers,
              ElementsAre(testing::Key("x-qel-bid"), testing::Key("x-qel-nid"), testing::Key("x-qel-sn")));
  EXPECT_EQ(
      http.LastRequest<wire::JoinActivityReqV2>().ShortDebugString(),
      R"(bundle_id: "test-key" user_id: "me" activity_id: "cup" weight: 4294967295 end_time: 2 active: 1 )"
      R"(tag: "fr" extends_info: "extra" progress: 3 room_id: "room" score: 4)");
}

TEST_F(ZemaninSdkTest, ReportsEachKindOfAnswer) {
  SetUpSdk();
  // An empty body still counts as success, without a room. A failure keeps its HTTP status as the
  // code, or gets 4000 when there is none.
  const std::pair<net::HttpResponse, std::string> cases[] = {
      {test::Scrambled("\x0A\x02r7"), "1 200  r7"},
      {test::Scrambled(""), "1 2001 http sucess -"},
      {test::Scrambled("\xFF"), "0 204 the answer is not a JoinActivityResp -"},
      {{.status = 500, .error = "broken"}, "0 500 broken -"},
      {{.error = "gone"}, "0 4000 gone -"},
  };
  for (const auto& [response, expected] : cases) {
    http.otherwise = response;
    EXPECT_THAT(Join({.activityId = "cup"}), ElementsAre(expected));
  }
  http.otherwise = cases[0].first;
  EXPECT_THAT(Join({.activityId = "cup"}, true), ElementsAre("1 200  r7", "0 204 thrown -"));
}

}  // namespace
}  // namespace ladle::ranking_client
