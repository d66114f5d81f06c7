/*
 * Checks the HTTP client against real sockets on the loopback. A test posts through the fixture,
 * plays the server's side by hand where one is needed, and then waits on a future for the
 * response. The cases cover whole and broken answers, timeouts, the URLs that are refused, an
 * unverified HTTPS peer and destruction during a request.
 */
#include "net/http_client.h"

#include <future>

#include <gmock/gmock.h>

#include "support/impostor.h"
#include "support/raw_socket.h"

namespace ladle::net {
namespace {

using test::RawSocket;
using testing::HasSubstr;

constexpr int kPatienceMs = test::kPatience.count() * 1000;

struct HttpClientTest : testing::Test {
  std::future<HttpResponse> Post(const std::string& url, int timeoutMs = kPatienceMs) {
    // The callback is the promise's only lasting owner. If the client drops the callback uncalled,
    // the promise breaks and the waiting test gets an exception instead of hanging.
    const auto answer = std::make_shared<std::promise<HttpResponse>>();
    client->Post({url, {{"x-full", "1"}, {"x-empty", ""}}, "the body", timeoutMs},
                 [answer](HttpResponse response) { answer->set_value(std::move(response)); });
    return answer->get_future();
  }

  const RawSocket server = RawSocket::Listening();
  // Declared after the server, so it is destroyed first, while its peer's socket still exists.
  std::unique_ptr<HttpClient> client = MakeHttpClient();
};

// An answer cut short of its Content-Length, such as 3 bytes of 9, gives no status at all. A
// redirect is reported as 302 and not followed, and any status but 200 also carries an error.
TEST_F(HttpClientTest, GivesAStatusOnlyForAWholeAnswer) {
  const struct {
    std::string sent;
    std::optional<int> status;
    std::string body;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, "hi"},
      {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", 500},
      {"HTTP/1.1 302 Found\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n", 302},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"},
      {"rubbish\r\n\r\n"},
      {""},
  };
  for (const auto& [sent, status, body] : cases) {
    SCOPED_TRACE(sent);
    auto answer = Post(server.Url() + "/path");
    RawSocket peer = server.Accept();
    EXPECT_THAT(peer.ReadThrough("the body"),
                AllOf(HasSubstr("POST /path "), HasSubstr("x-full: 1\r\nx-empty:\r\n")));
    peer.Write(sent);
    // Closing is what tells the client that a short or empty answer will get no longer.
    peer.Close();
    const HttpResponse response = answer.get();
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.error.empty(), status == 200);
  }
}

TEST_F(HttpClientTest, GivesUpOnAServerThatIsAbsentOrSilent) {
  // The port is taken but nobody listens on it, so the connect fails.
  const RawSocket absent = RawSocket::Bound();
  EXPECT_EQ(Post(absent.Url()).get().status, std::nullopt);
  // The server listens but never accepts or answers, so only the 50 ms limit ends this request.
  EXPECT_THAT(Post(server.Url(), 50).get().error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, SpeaksPlainHttpToLoopbackOnly) {
  // The second host merely begins like a loopback address, and in the third localhost is the user
  // name before the real host. The last names localhost but is not HTTP.
  for (const char* url : {"http://clubs.invalid/", "http://127.0.0.1.clubs.invalid/",
                          "http://localhost@clubs.invalid/", "file://localhost/etc/hosts"}) {
    EXPECT_EQ(Post(url).get().error, "Unsupported protocol") << url;
  }
}

TEST_F(HttpClientTest, TellsNothingToAnHttpsPeerThatItCannotVerify) {
  auto answer = Post("https://127.0.0.1:" + std::to_string(server.Port()));
  EXPECT_FALSE(test::Impostor().IsTrustedBy(server.Accept()));
  const HttpResponse response = answer.get();
  EXPECT_EQ(response.status, std::nullopt);
  EXPECT_THAT(response.error, HasSubstr("peer certificate"));
}

TEST_F(HttpClientTest, AbandonsARequestInFlightWhenDestroyed) {
  auto answer = Post(server.Url());
  // Once accepted, the request is truly under way when the client is destroyed.
  const RawSocket peer = server.Accept();
  client.reset();
  EXPECT_THROW(answer.get(), std::future_error);
}

}  // namespace
}  // namespace ladle::net
