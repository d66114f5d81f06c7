// The log. Any thread may write to it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace ladle::base {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

// Entries below this level are dropped. It starts as `Info`.
void SetLogLevel(LogLevel level);
// Entries below this level are kept off the standard error stream. It starts as `Warning`.
void SetConsoleLogLevel(LogLevel level);
// Also writes the log to a file of bounded size; an empty path stops that. False if it cannot be written.
bool SetLogFile(const std::string& path);

// Hears every entry for as long as it lives, on the thread that wrote it. Calls never overlap, and none is
// under way once the destructor returns. What a hook logs itself is written but not heard by any hook.
class LogHook {
 public:
  using Callback = std::function<void(LogLevel level, std::string_view message)>;

  explicit LogHook(Callback callback);
  ~LogHook();
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;

 private:
  Callback callback_;
};

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ladle::base
