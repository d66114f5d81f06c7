// Collects what is logged while it lives.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"

namespace ladle::test {

// Gathers log messages through a hook and hands back copies of those at one level. Both sides take
// the mutex, so other threads may log while a test reads.
class LogCapture {
 public:
  std::vector<std::string> At(base::LogLevel level) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& entry : entries_) {
      if (entry.first == level) messages.push_back(entry.second);
    }
    return messages;
  }
  std::vector<std::string> Errors() const { return At(base::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return At(base::LogLevel::Warning); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<base::LogLevel, std::string>> entries_;
  // Declared last, so the hook is made after the mutex and list it writes to, and goes before
  // them.
  base::LogHook hook_{[this](base::LogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex_);
    entries_.emplace_back(level, message);
  }};
};

}  // namespace ladle::test
