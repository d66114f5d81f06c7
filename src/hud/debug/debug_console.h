// The in-game console: a badge that counts warnings and errors, and opens the latest entries of the log.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "shell/windows/view.h"

namespace ladle::hud {

class DebugConsole : public shell::View {
 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override { logHook_.reset(); }

 private:
  struct Heard {
    std::deque<std::string> lines;
    int warnings = 0;
    int errors = 0;
    bool isShown = false;
  };

  // On whichever thread logs.
  void Hear(base::LogLevel level, std::string_view message);
  std::optional<Heard> TakeNews();
  void Clear();

  std::mutex mutex_;
  Heard heard_;
  std::optional<base::LogHook> logHook_;
};

}  // namespace ladle::hud
