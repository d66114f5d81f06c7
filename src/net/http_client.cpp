/*
 * Runs posts through a libcurl multi handle on one worker thread. Post only queues the request
 * under a mutex and wakes the worker, which builds a Transfer, drives it and calls its completion.
 * Completions run on that thread, so a slow one holds up the other transfers. Destroying the
 * client joins the thread and drops unfinished requests without calling their completions.
 */
#include "net/http_client.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "net/result.h"

namespace ladle::net {
namespace {

constexpr std::size_t kMaxAnswerBytes = 64 << 20;
// Only an upper bound on one wait: wakeups, socket activity and curl's own timers end it sooner.
constexpr int kIdlePollMs = 60'000;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Curl parses the host, which avoids a second, differing reading of the URL. For IPv4 the top byte
// alone decides: it is shifted down by 24 bits and compared with 127. A URL that does not parse
// counts as remote and so may use HTTPS only.
bool IsLoopback(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parts(curl_url());
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  const Owned<char, curl_free> owner(text);
  const std::string_view host = text;
  in_addr address{};
  if (inet_pton(AF_INET, text, &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

// One request, from its set-up to its completion.
class Transfer {
 public:
  // Curl keeps pointers to the body, the headers and answer_, so a Transfer must stay at one
  // address while its handle is in use.
  Transfer(HttpRequest request, HttpClient::Completion done)
      : request_(std::move(request)), done_(std::move(done)) {
    AddHeader("Content-Type: application/octet-stream");
    // Removes the header with which curl may ask for leave before a larger post, and the wait that
    // goes with it.
    AddHeader("Expect:");
    // A name and a colon alone would remove the header; a semicolon sends it empty.
    for (const auto& [name, value] : request_.headers) {
      std::string line = name;
      line += value.empty() ? ";" : ": ";
      line += value;
      AddHeader(line);
    }

    const bool loopback = IsLoopback(request_.url);
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // An empty proxy overrides one set in the environment.
    if (loopback) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_HTTPHEADER, headers_.get());
    // The size is given because a scrambled body can hold zero bytes, at which curl would
    // otherwise end it.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    Set(CURLOPT_POSTFIELDS, request_.body.data());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMs));
    Set(CURLOPT_NOSIGNAL, 1L);
    // When a reused connection dies, the library would send the request a second time.
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Collect);
    Set(CURLOPT_WRITEDATA, &answer_);
  }

  CURL* Handle() const { return handle_.get(); }

  void Finish(CURLcode outcome) {
    if (outcome != CURLE_OK) return done_({.error = curl_easy_strerror(outcome)});
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    done_({.status = static_cast<int>(status),
           .body = std::move(answer_),
           .error = status == kAnswered ? "" : fmt::format("HTTP {}", status)});
  }

 private:
  static std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    // Returning less than count makes curl fail the transfer, so an answer over the limit ends
    // without a status instead of being cut short.
    if (answer.size() + count > kMaxAnswerBytes) return 0;
    answer.append(bytes, count);
    return count;
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }
  void AddHeader(const std::string& line) {
    // The old head is released first; otherwise reset would free a list that is still in use.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }

  HttpRequest request_;
  HttpClient::Completion done_;
  std::string answer_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  // Declared last, so it is cleaned up while the data it points to still exists.
  Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

// Runs every transfer on one thread of its own.
class CurlClient final : public HttpClient {
 public:
  void Post(HttpRequest request, Completion done) override {
    {
      const std::lock_guard lock(mutex_);
      waiting_.emplace_back(std::move(request), std::move(done));
    }
    // Curl remembers a wakeup that comes before the poll, so a request queued just after
    // StartWaiting does not sit out the wait.
    curl_multi_wakeup(multi_.get());
  }

 private:
  void Run(const std::stop_token& stop) {
    // Without this, a stop could wait up to 60 seconds for the poll to end.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      StartWaiting();
      int running = 0;
      curl_multi_perform(multi_.get(), &running);
      FinishEnded();
      curl_multi_poll(multi_.get(), nullptr, 0, kIdlePollMs, nullptr);
    }
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
  }

  void StartWaiting() {
    const std::lock_guard lock(mutex_);
    for (auto& [request, done] : std::exchange(waiting_, {})) {
      auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
      CURL* handle = transfer->Handle();
      curl_multi_add_handle(multi_.get(), handle);
      running_.emplace(handle, std::move(transfer));
    }
  }

  void FinishEnded() {
    int left = 0;
    while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &left)) {
      // Copied first, as the message does not outlive the removal of its handle.
      const CURLcode outcome = ended->data.result;
      const auto entry = running_.extract(ended->easy_handle);
      curl_multi_remove_handle(multi_.get(), entry.key());
      entry.mapped()->Finish(outcome);
    }
  }

  CurlLibrary library_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  std::mutex mutex_;
  std::vector<std::pair<HttpRequest, Completion>> waiting_;
  // Must stay the last member: the thread starts once the others exist, and is joined before they
  // are destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient() { return std::make_unique<CurlClient>(); }

}  // namespace ladle::net
