// The base of each window class. It opens on `core::Open(Request{...})`, from the moment that its scene
// is loaded. docs/windows.md shows how to add one.
#pragma once

#include <optional>

#include "core/requests/requests.h"
#include "engine/runtime/service.h"
#include "shell/windows/window.h"

namespace ladle::shell {

template <class Request>
struct RequestedWindow {
  engine::Handle<Window> window;
};

// The window that answers a request, for those who know only the request. It may be absent.
template <class Request>
engine::Handle<Window> WindowFor() {
  return engine::Service<RequestedWindow<Request>>().window;
}

template <class Request>
bool IsShowed() {
  return WindowFor<Request>() && WindowFor<Request>()->IsWindowShowed();
}

template <class Request>
void Close() {
  if (const auto window = WindowFor<Request>()) window->CloseWindow();
}

template <class T, class RequestType>
class BaseWindow : public Window {
 public:
  using Request = RequestType;

  static engine::Handle<T> Instance() { return dynamic_cast<T*>(WindowFor<Request>().Get()); }

  // Ignored while it is open.
  virtual void ShowWindow(const Request& request) {
    if (!BeginShowing()) return;
    request_ = request;
    OnShowSetData(*request_);
    RefreshHud();
  }

 protected:
  // At each opening, ahead of RefreshHud.
  virtual void OnShowSetData(const Request& /*request*/) {}

  // The one that it was last opened with.
  const Request& GetRequest() const { return request_.value(); }

  void Bind() final {
    Window::Bind();
    engine::Service<RequestedWindow<Request>>().window = this;
    Keep(core::HandleRequest<Request>([this](const Request& request) { ShowWindow(request); }));
  }

 private:
  std::optional<Request> request_;
};

}  // namespace ladle::shell
