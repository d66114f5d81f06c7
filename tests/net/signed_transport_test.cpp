/*
 * Checks how the transport packs, scrambles and signs a request, and how it hands back the answer.
 * Requests go to a fake HTTP client that keeps them for inspection, and answers wait in a task
 * queue until the test runs it. The routine host ties the two together, and an answer is dropped
 * if that host is gone.
 */
#include "net/signed_transport.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "base/gzip.h"
#include "base/md5.h"
#include "support/fake_network.h"
#include "support/task_queue.h"

namespace ladle::net {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct SignedTransportTest : testing::Test {
  SignedTransportTest() { host->Set(queue.Executor()); }

  void Send(
      const std::string& body, SignedTransport::OnWebRequestCallback callback = [](const auto&) {}) {
    transport.IEWebRequest("https://service.test/path", test::kAppKey, body, std::move(callback));
  }

  test::TaskQueue queue;
  // Optional so that a test can destroy the host while the transport still lives.
  std::optional<RoutineHost> host{std::in_place};
  std::unique_ptr<test::FakeHttp> owned = std::make_unique<test::FakeHttp>();
  // Bound before owned is moved into the transport below; the object itself stays put, so the
  // reference remains good. The order of these members must therefore be kept.
  test::FakeHttp& http = *owned;
  SignedTransport transport{*host, kGuildHeaders, [](const auto&) {}, std::move(owned)};
};

TEST(SignTools, RepeatsTheKeyAndSignsBodyThenId) {
  // The two-byte key repeats over five bytes: A^1 and B^2 both give @, C^1 gives B, D^2 gives F
  // and E^1 gives D.
  EXPECT_EQ(SimpleXor("ABCDE", "\x01\x02"), "@@BFD");
  EXPECT_EQ(GetMD5Byte("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
  // An empty body gets an empty signature, whatever the id.
  EXPECT_EQ(GetMD5Byte("", "id"), "");
}

// A body of exactly 1024 bytes stays plain and has no content-encoding header; one byte more is
// compressed. The signature covers the body as sent, after scrambling, followed by the request's
// own id.
TEST_F(SignedTransportTest, CompressesAbove1024BytesThenScramblesThenSigns) {
  Send(std::string(1024, 'x'));
  Send(std::string(1025, 'x'));
  const HttpRequest& plain = http.requests[0];
  const HttpRequest& packed = http.requests[1];
  const std::string nid = packed.headers[1].second;

  EXPECT_EQ(SimpleXor(plain.body, test::kAppKey), std::string(1024, 'x'));
  EXPECT_EQ(plain.headers.size(), 3u);
  EXPECT_NE(plain.headers[1].second, nid);
  EXPECT_EQ(base::Gunzip(SimpleXor(packed.body, test::kAppKey)), std::string(1025, 'x'));
  EXPECT_THAT(
      packed.headers,
      ElementsAre(Pair("x-guild-bid", test::kAppKey), Pair("x-guild-nid", testing::SizeIs(36)),
                  Pair("x-guild-sn", base::Md5Hex(packed.body + nid)), Pair("content-encoding", "gzip")));
  EXPECT_EQ(packed.timeoutMs, 8000);
}

TEST_F(SignedTransportTest, AnswersOnTheOwnersTurnAndAgainIfTheCallbackThrows) {
  std::vector<std::pair<std::optional<std::string>, int>> answers;
  http.answers = {test::Scrambled("hello")};
  Send("", [&](const WebAnswer& answer) {
    answers.emplace_back(answer.bytes, answer.code);
    // Throws only on the answer with bytes, so the second call, which has none but keeps the code
    // 200, can finish.
    if (answer.bytes) throw std::runtime_error("no");
  });
  EXPECT_TRUE(answers.empty());
  queue.RunPending();
  EXPECT_THAT(answers, ElementsAre(Pair("hello", 200), Pair(std::nullopt, 200)));
}

TEST_F(SignedTransportTest, DropsAnAnswerWhoseHostIsGone) {
  Send("", [](const auto&) { ADD_FAILURE(); });
  host.reset();
  queue.RunPending();
}

}  // namespace
}  // namespace ladle::net
