/*
 * Holds the state shared by the request templates; a live HostEveryRequest subscription turns the
 * report of an unanswered request from a warning into an error.
 */
#include "core/requests/requests.h"

#include "base/log.h"

namespace ladle::core {
namespace {

// Connected while a scene that answers every request is loaded.
struct EveryRequestHosts {
  base::Signal<> hosts;
};

}  // namespace

namespace detail {

std::vector<std::function<void()>>*& Holding() {
  static std::vector<std::function<void()>>* held = nullptr;
  return held;
}

void ReportUnanswered(std::string_view request) {
  if (!engine::Service<EveryRequestHosts>().hosts.Empty()) {
    base::LogError("Nothing answers {} on the floor", request);
  } else {
    base::LogWarning("Nothing answers {} in this scene", request);
  }
}

}  // namespace detail

std::vector<SentRequest>& SentRequests() {
  // Built on the first call, so that initialisers running before main can already add to it.
  static std::vector<SentRequest> requests;
  return requests;
}

base::Subscription HostEveryRequest() {
  // The callback does nothing: being connected is what counts.
  return engine::Service<EveryRequestHosts>().hosts.Connect([] {});
}

}  // namespace ladle::core
