// Posts a signed request and hands the unscrambled answer to the owner's thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/http_client.h"
#include "net/routine_host.h"
#include "net/sign_tools.h"

namespace ladle::net {

inline constexpr int kRequestTimeoutMs = 8000;

struct WebAnswer {
  // Present on success: with kAnswered, or empty with kEmptyAnswer.
  std::optional<std::string> bytes;
  int code = 0;
  std::string error;
};

class SignedTransport {
 public:
  using OnWebRequestCallback = std::function<void(const WebAnswer&)>;
  using Logger = std::function<void(const std::string&)>;

  // Without `http`, the real client is used.
  SignedTransport(const RoutineHost& host, SignatureHeaders headers, Logger log,
                  std::unique_ptr<HttpClient> http = nullptr);

  // `key` must not be empty. A callback that throws when handed bytes is called again without them.
  void IEWebRequest(std::string url, std::string key, std::string body, OnWebRequestCallback callback);

 private:
  void Deliver(const std::string& url, const std::string& key, const HttpResponse& response,
               const OnWebRequestCallback& callback) const;

  const RoutineHost& host_;
  SignatureHeaders headers_;
  Logger log_;
  std::unique_ptr<HttpClient> http_;
};

}  // namespace ladle::net
