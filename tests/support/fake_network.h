// An HTTP client and a TCP link whose far ends are played by the test.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/http_client.h"
#include "net/sign_tools.h"
#include "net/tcp_link.h"

namespace ladle::test {

inline constexpr const char* kAppKey = "test-key";

inline net::HttpResponse Scrambled(const std::string& body) {
  return {.status = 200, .body = net::SimpleXor(body, kAppKey)};
}

// Answers each request at once: with the next of `answers`, or with `otherwise` when they have run out.
struct FakeHttp final : net::HttpClient {
  void Post(net::HttpRequest request, Completion done) override {
    requests.push_back(std::move(request));
    if (answers.empty()) return done(otherwise);
    done(answers.front());
    answers.pop_front();
  }

  // The next answer is this wire message.
  void Answer(const auto& message) { answers.push_back(Scrambled(message.SerializeAsString())); }

  template <class Message>
  Message LastRequest() const {
    Message message;
    message.ParseFromString(net::SimpleXor(requests.back().body, kAppKey));
    return message;
  }

  std::vector<net::HttpRequest> requests;
  std::deque<net::HttpResponse> answers;
  net::HttpResponse otherwise{.status = 200};
};

// The real client, which gives up sooner than it is asked to and notes what it was asked.
struct ImpatientHttp final : net::HttpClient {
  explicit ImpatientHttp(int newTimeoutMs) : timeoutMs(newTimeoutMs) {}

  void Post(net::HttpRequest request, Completion done) override {
    askedTimeoutsMs.push_back(request.timeoutMs);
    request.timeoutMs = std::min(request.timeoutMs, timeoutMs);
    real->Post(std::move(request), std::move(done));
  }

  int timeoutMs;
  std::vector<int> askedTimeoutsMs;
  std::unique_ptr<net::HttpClient> real = net::MakeHttpClient();
};

struct FakeLink final : net::TcpLink {
  void Connect(Target target, Events newEvents) override {
    attempts.push_back(std::move(target));
    events = std::move(newEvents);
    open = true;
  }
  void Write(std::string bytes) override { written.push_back(std::move(bytes)); }
  void Close() override { open = false; }

  std::vector<Target> attempts;
  Events events;
  std::vector<std::string> written;
  bool open = false;
};

}  // namespace ladle::test
