// Posts HTTP requests without blocking the caller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ladle::net {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int timeoutMs = 0;
};

struct HttpResponse {
  // Absent when no whole answer came.
  std::optional<int> status;
  std::string body;
  // Empty for status 200.
  std::string error;
};

class HttpClient {
 public:
  using Completion = std::function<void(HttpResponse)>;

  // Abandons the requests in flight.
  virtual ~HttpClient() = default;

  // Calls `done` once, on any thread. Nothing is retried.
  virtual void Post(HttpRequest request, Completion done) = 0;
};

// The real client. HTTPS verifies its peer, plain HTTP goes to loopback only, and redirects are not followed.
std::unique_ptr<HttpClient> MakeHttpClient();

}  // namespace ladle::net
