// How lower code asks for a window, or anything else that lives above it. A request is a small struct,
// declared in this folder:
//
//   Keep(HandleRequest<OpenBoxRequest>([this](const OpenBoxRequest& request) { Show(request.type); }));
//
//   Open(OpenBoxRequest{BoxType::BigBox});
//
// The floor hosts a window for every request. Other scenes (the home, the loading and transition screens)
// host few, so what would take something from the player there asks `CanOpen` first.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "engine/runtime/service.h"

namespace ladle::core {

namespace detail {

// Each handler has a signal to itself, which falls empty when its subscription ends.
template <class Request>
class RequestHandlers {
 public:
  using Handler = base::Signal<const Request&>;

  base::Subscription Add(typename Handler::Callback callback) {
    std::erase_if(handlers_, [](const Handler& handler) { return handler.Empty(); });
    return handlers_.emplace_back().Connect(std::move(callback));
  }

  const Handler* Newest() const {
    const auto found = std::find_if(handlers_.rbegin(), handlers_.rend(),
                                    [](const Handler& handler) { return !handler.Empty(); });
    return found == handlers_.rend() ? nullptr : &*found;
  }

 private:
  std::vector<Handler> handlers_;
};

// "ladle::core::TaskRequest" from "... [with Request = ladle::core::TaskRequest; ...]", or from
// "... [Request = ladle::core::TaskRequest]".
template <class Request>
constexpr std::string_view RequestName() {
  std::string_view name = __PRETTY_FUNCTION__;
  constexpr std::string_view kParameter = "Request = ";
  name.remove_prefix(name.find(kParameter) + kParameter.size());
  return name.substr(0, name.find_first_of(";]"));
}

void ReportUnanswered(std::string_view request);

// The requests held by the innermost `HeldRequests::Hold` that runs, or none.
std::vector<std::function<void()>>*& Holding();

}  // namespace detail

// A request type that the code sends somewhere, and whether anybody answers it now.
struct SentRequest {
  std::string_view name;
  bool (*isAnswered)();
};

// Every request type that is sent anywhere in the program, listed before the game starts.
std::vector<SentRequest>& SentRequests();

// Says, for as long as it lives, that the loaded scenes answer every request: one that nobody answers is
// then an error, where elsewhere it is a warning.
[[nodiscard]] base::Subscription HostEveryRequest();

// Answers requests of this type for as long as the subscription lives. While two scenes that both
// answer are loaded, the one that registered last does.
template <class Request>
[[nodiscard]] base::Subscription HandleRequest(std::function<void(const Request&)> handler) {
  return engine::Service<detail::RequestHandlers<Request>>().Add(std::move(handler));
}

// Ask before offering a request, spending on it or waiting for it, where the scene may lack its window.
template <class Request>
bool CanOpen() {
  return engine::Service<detail::RequestHandlers<Request>>().Newest() != nullptr;
}

namespace detail {

template <class Request>
struct Sent {
  static inline const bool listed =
      (SentRequests().push_back({RequestName<Request>(), &CanOpen<Request>}), true);
};

}  // namespace detail

// False, and nothing happens but a line in the log, when nobody answers. Inside `HeldRequests::Hold` a
// request that is answered now waits there to be sent.
template <class Request>
bool Open(const Request& request) {
  static_cast<void>(detail::Sent<Request>::listed);
  const auto* handler = engine::Service<detail::RequestHandlers<Request>>().Newest();
  if (!handler) {
    detail::ReportUnanswered(detail::RequestName<Request>());
    return false;
  }
  if (auto* held = detail::Holding()) {
    held->push_back([request] { Open(request); });
  } else {
    handler->Raise(request);
  }
  return true;
}

// The windows that a grant asks for, kept back until what earned it has been shown: the box or the card of a
// catch waits for the catch's panel. What is still kept when it goes is not shown.
class HeldRequests {
 public:
  // Runs the work, and keeps what it opens.
  template <class Work>
  decltype(auto) Hold(Work&& work) {
    struct Restore {
      std::vector<std::function<void()>>* outer;
      ~Restore() { detail::Holding() = outer; }
    } const restore{std::exchange(detail::Holding(), &held_)};
    return std::forward<Work>(work)();
  }

  // Opens what was kept, in the order in which it was asked for, and forgets it.
  void Send() {
    for (const auto& open : std::exchange(held_, {})) open();
  }

 private:
  std::vector<std::function<void()>> held_;
};

}  // namespace ladle::core
