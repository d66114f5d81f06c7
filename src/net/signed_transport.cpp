/*
 * Sends a body as a signed post and brings the answer back through the host's executor.
 * IEWebRequest compresses, scrambles and signs in that order, because the signature covers the
 * bytes as sent. Deliver then sorts the response into the outcomes that the callback sees.
 */
#include "net/signed_transport.h"

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/guid.h"
#include "base/gzip.h"
#include "net/result.h"

namespace ladle::net {
namespace {

constexpr std::string_view kCallbackFailed = "IEWebRequest 网络请求解析异常,请检查回调内操作是否有问题：";
constexpr std::size_t kLoggedAnswerBytes = 128;

}  // namespace

SignedTransport::SignedTransport(const RoutineHost& host, SignatureHeaders headers, Logger log,
                                 std::unique_ptr<HttpClient> http)
    : host_(host),
      headers_(headers),
      log_(std::move(log)),
      http_(http ? std::move(http) : MakeHttpClient()) {}

void SignedTransport::IEWebRequest(std::string url, std::string key, std::string body,
                                   OnWebRequestCallback callback) {
  const std::string nid = base::NewGuid();
  // Decided before the body is moved away: 1024 bytes go plain, 1025 are compressed.
  const bool compressed = HasGzip(body);
  // An empty key makes SimpleXor throw here, before anything is posted.
  HttpRequest request{.url = url,
                      .body = SimpleXor(compressed ? base::Gzip(body) : std::move(body), key),
                      .timeoutMs = kRequestTimeoutMs};
  const std::string sign = GetMD5Byte(request.body, nid);
  log_(fmt::format("bid:{} nid:{} xor:{} bytes sign:{} 是否压缩:{}", key, nid, request.body.size(), sign,
                   compressed ? "True" : "False"));

  request.headers.emplace_back(headers_.bid, key);
  request.headers.emplace_back(headers_.nid, nid);
  request.headers.emplace_back(headers_.sign, sign);
  if (compressed) request.headers.emplace_back(kEncodingHeader, kGzipEncoding);

  http_->Post(std::move(request), [this, url = std::move(url), key = std::move(key),
                                   callback = std::move(callback)](HttpResponse response) mutable {
    // The callback moves on, so that whatever it holds is released on the owner's thread.
    host_.Post([this, url, key, response = std::move(response), callback = std::move(callback)] {
      Deliver(url, key, response, callback);
    });
  });
}

void SignedTransport::Deliver(const std::string& url, const std::string& key, const HttpResponse& response,
                              const OnWebRequestCallback& callback) const {
  // No status means no whole answer, reported as kNoAnswer; other HTTP failures below keep their
  // own status as the code.
  if (!response.status) {
    log_(fmt::format(" url = {}，请求错误，网络异常 = {}", url, response.error));
    return callback({.code = kNoAnswer, .error = response.error});
  }
  if (response.status != kAnswered) {
    log_(fmt::format(" url = {}，请求错误 = {}", url, response.error));
    return callback({.code = *response.status, .error = response.error});
  }
  try {
    // A 200 without bytes gets its own code, so callers can tell it from real content.
    if (response.body.empty()) return callback({.bytes = "", .code = kEmptyAnswer});
    log_(fmt::format(" url = {}，请求成功~ {:?} appkey:{}", url, response.body.substr(0, kLoggedAnswerBytes),
                     key));
    callback({.bytes = SimpleXor(response.body, key), .code = kAnswered});
  } catch (const std::exception& failure) {
    // Exceptions from the callback itself also land here. It is then called a second time, with
    // the error text and code 200, so it must cope with that; whatever this second call throws is
    // not caught.
    const std::string error = fmt::format("{}{}", kCallbackFailed, failure.what());
    log_(error);
    callback({.code = kAnswered, .error = error});
  }
}

}  // namespace ladle::net
