/*
 * Sends entries to the standard error stream, to an optional rotating file and to the registered
 * hooks. All of them share one ProcessLog, whose mutex Log holds while it writes an entry and then
 * calls the hooks. Hooks register and leave under the same mutex, so their list changes during a
 * call only through the calling thread.
 */
#include "base/log.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ladle::base {
namespace {

// 2 MiB for each file. With the current file and two older ones, the log takes up about 6 MiB at
// most.
constexpr std::size_t kLogFileBytes = 2 << 20;
constexpr std::size_t kOlderLogFiles = 2;

spdlog::level::level_enum SinkLevel(LogLevel level) {
  // Indexed by the value of LogLevel, so the order here must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

// The log belongs to the process rather than to a game: it is written before the first and after the last.
struct ProcessLog {
  ProcessLog() {
    console->set_pattern("%l: %v");
    console->set_level(spdlog::level::warn);
    logger.flush_on(spdlog::level::warn);
  }

  // Recursive, because a hook runs with it held and may itself log or add and remove hooks. It
  // also does the locking for the sinks, whose _st kinds have none.
  std::recursive_mutex mutex;
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
  spdlog::logger logger{"", console};
  std::vector<const LogHook::Callback*> hooks;
  bool inHook = false;
};

ProcessLog& TheLog() {
  static ProcessLog log;
  return log;
}

void CallHooks(ProcessLog& log, LogLevel level, std::string_view message) {
  log.inHook = true;
  // Loops over a copy, since a hook may change the list. A hook added meanwhile first hears the
  // next entry.
  for (const auto* hook : std::vector(log.hooks)) {
    // An earlier hook may have destroyed this one, which leaves its pointer in the copy dangling.
    if (std::ranges::find(log.hooks, hook) == log.hooks.end()) continue;
    try {
      (*hook)(level, message);
    } catch (const std::exception& error) {
      // Goes straight to the logger, so the failure is written without calling the hooks again.
      log.logger.error("A log hook failed: {}", error.what());
    }
  }
  log.inHook = false;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  ProcessLog& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  // Returns before the hooks are called, so they do not hear dropped entries either.
  if (!log.logger.should_log(SinkLevel(level))) return;
  log.logger.log(SinkLevel(level), spdlog::string_view_t(message.data(), message.size()));
  if (!log.inHook) CallHooks(log, level, message);
}

void SetLogLevel(LogLevel level) { TheLog().logger.set_level(SinkLevel(level)); }

void SetConsoleLogLevel(LogLevel level) { TheLog().console->set_level(SinkLevel(level)); }

bool SetLogFile(const std::string& path) {
  ProcessLog& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  // Lets go of the previous file before the new one is opened. If opening fails, only the console
  // remains.
  log.logger.sinks() = {log.console};
  if (path.empty()) return true;
  try {
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, kOlderLogFiles);
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    log.logger.sinks().push_back(std::move(file));
    return true;
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
}

LogHook::LogHook(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(TheLog().mutex);
  // The list holds the address of the member, so a hook must stay where it was built.
  TheLog().hooks.push_back(&callback_);
}

LogHook::~LogHook() {
  const std::scoped_lock lock(TheLog().mutex);
  std::erase(TheLog().hooks, &callback_);
}

}  // namespace ladle::base
