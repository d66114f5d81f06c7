// The call into the native layer's analytics class. For this folder only.
#pragma once

#include <string_view>

#include "core/native/native_names.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/service.h"

namespace ladle::core {

// Without such a class, nothing is reported.
inline void CallAnalytics(std::string_view method, const engine::NativeArgs& args) {
  auto& layer = engine::Service<engine::NativeLayer>();
  if (layer.HasClass(kAnalyticsClass)) layer.Call(kAnalyticsClass, method, args);
}

}  // namespace ladle::core
