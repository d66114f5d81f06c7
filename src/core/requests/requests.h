// How lower code asks for a window, or anything else that lives above it. A request is a small struct,
// declared in this folder:
//
//   Keep(HandleRequest<OpenBoxRequest>([this](const OpenBoxRequest& request) { Show(request.type); }));
//
//   if (CanOpen<OpenBoxRequest>()) Open(OpenBoxRequest{BoxType::BigBox});
#pragma once

#include <algorithm>
#include <functional>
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

}  // namespace detail

// Answers requests of this type for as long as the subscription lives. While two scenes that both
// answer are loaded, the one that registered last does.
template <class Request>
[[nodiscard]] base::Subscription HandleRequest(std::function<void(const Request&)> handler) {
  return engine::Service<detail::RequestHandlers<Request>>().Add(std::move(handler));
}

// Ask before offering a request, spending on it or waiting for it.
template <class Request>
bool CanOpen() {
  return engine::Service<detail::RequestHandlers<Request>>().Newest() != nullptr;
}

// False, and nothing happens, when nobody answers.
template <class Request>
bool Open(const Request& request) {
  const auto* handler = engine::Service<detail::RequestHandlers<Request>>().Newest();
  if (!handler) return false;
  handler->Raise(request);
  return true;
}

}  // namespace ladle::core
