// The list of all windows. The floor scene is furnished from it, and one test opens every entry.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/requests/requests.h"
#include "engine/runtime/service.h"
#include "engine/templates/templates.h"

namespace ladle::shell {

struct RegisteredWindow {
  std::string name;  // of its class, its template and its root
  std::function<bool()> openSample;
};

inline std::vector<RegisteredWindow>& RegisteredWindows() {
  return engine::Service<std::vector<RegisteredWindow>>();
}

// `sample` makes a request that shows the window well.
template <class T>
void RegisterWindow(
    std::string name, std::function<typename T::Request()> sample = [] { return typename T::Request{}; }) {
  engine::Templates().Register<T>(name);
  RegisteredWindows().push_back(
      {std::move(name), [sample = std::move(sample)] { return core::Open(sample()); }});
}

}  // namespace ladle::shell
