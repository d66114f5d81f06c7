// The client's logger, which is silent until it is switched on. Any thread may use it.
#pragma once

#include <atomic>
#include <utility>

#include "base/log.h"

namespace ladle::club_client {

class LogUtils {
 public:
  void SetDebug(bool on) { isDebug_ = on; }
  bool IsDebuggable() const { return isDebug_; }

  // An entry of information.
  template <class... Args>
  void D(fmt::format_string<Args...> format, Args&&... args) const {
    Write(base::LogLevel::Info, format, fmt::make_format_args(args...));
  }

  // A warning.
  template <class... Args>
  void I(fmt::format_string<Args...> format, Args&&... args) const {
    Write(base::LogLevel::Warning, format, fmt::make_format_args(args...));
  }

  // An error.
  template <class... Args>
  void E(fmt::format_string<Args...> format, Args&&... args) const {
    Write(base::LogLevel::Error, format, fmt::make_format_args(args...));
  }

 private:
  void Write(base::LogLevel level, fmt::string_view format, fmt::format_args args) const {
    if (isDebug_) base::Log(level, "SDK_DLog(:0)==>:" + fmt::vformat(format, args));
  }

  std::atomic<bool> isDebug_ = false;
};

}  // namespace ladle::club_client
