// The whole game over the real assets, on a fresh save, played by lines of playtest script.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/commands.h"
#include "playtest/session.h"
#include "support/temp_folder.h"

namespace ladle::test {

class PlayedGame {
 public:
  static base::DateTime Now() { return {2027, 1, 4, 12}; }

  // Monday noon, unless told otherwise.
  explicit PlayedGame(bool debug = false, base::DateTime now = Now())
      : session({.dataFolder = folder_.Path(), .debug = debug, .now = now}) {}
  // With more options: the save's folder and the clock are set here.
  explicit PlayedGame(app::Options options) : session(Completed(std::move(options), folder_.Path())) {}

  const std::filesystem::path& Folder() const { return folder_.Path(); }

  // Throws at the first line that fails.
  void Play(std::string_view script) {
    for (const playtest::Step& step : playtest::ParseScript(script, commands_)) {
      try {
        step.command->run(session, step.arguments);
        session.CheckLog();
      } catch (const std::exception& error) {
        playtest::Fail("{}: {}", step.text, error.what());
      }
    }
  }

 private:
  static app::Options Completed(app::Options options, const std::filesystem::path& folder) {
    options.dataFolder = folder.string();
    options.now = Now();
    return options;
  }

  TempFolder folder_;
  playtest::Commands commands_ = playtest::AllCommands();

 public:
  playtest::Session session;
};

}  // namespace ladle::test
