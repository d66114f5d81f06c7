// playtest: the game, driven by a script. docs/playtest.md describes it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/guid.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

// Reads a script from a file or the standard input, parses it against the known commands and runs
// its steps in one game session. The first failing step ends the run, and its error travels up to
// Main, which prints it and picks the exit status.
constexpr engine::PixelSize kDefaultSize{540, 960};
constexpr char kDefaultNow[] = "2027-01-04T12:00:00";

struct ScratchFolder {
  ~ScratchFolder() {
    // Taking an error code keeps remove_all from throwing out of a destructor over a file that
    // cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  // The fresh id gives each run its own folder, so runs side by side do not share saved data.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("playtest-" + base::NewGuid());
};

std::string ReadScript(const std::string& path) {
  std::ifstream file(path);
  // A directory is refused explicitly, since on some platforms a stream opens one without
  // complaint. An empty path means the standard input.
  if (!path.empty() && (!file || std::filesystem::is_directory(path)))
    throw ScriptError("cannot read " + path);
  return {std::istreambuf_iterator<char>(path.empty() ? std::cin : file), {}};
}

void RunSteps(const std::vector<Step>& steps, app::Options options) {
  // Declared before the session, so it is destroyed after it and the folder outlives the game that
  // writes there. A data folder given by the user is left in place.
  const ScratchFolder scratch;
  if (options.dataFolder.empty()) options.dataFolder = scratch.path;
  Session session(options);
  for (const Step& step : steps) {
    try {
      step.command->run(session, step.arguments);
      // Checked after every step, so that a logged problem is reported with the line that caused
      // it.
      session.CheckLog();
    } catch (const std::exception& error) {
      Fail("line {}: {}: {}", step.line, step.text, error.what());
    }
    std::fflush(stdout);
  }
  session.Quit();
  // Quitting may log problems of its own, which no step would catch.
  session.CheckLog();
}

int Main(int argc, char** argv) {
  CLI::App parser("Plays Little Ladle from a script, without a display.", "playtest");
  app::Options options{.size = kDefaultSize};
  std::string now = kDefaultNow;
  std::string script;
  parser.add_option("script", script, "The script; by default the standard input");
  parser.add_option("--seed", options.seed, "The seed of all that is random");
  parser.add_option("--now", now, "The date and time at the start")
      ->capture_default_str()
      ->check([](const std::string& text) {
        // For CLI11, an empty string means that the value is accepted; other text is the
        // complaint.
        return base::DateTime::TryParse(text) ? "" : "is no date and time";
      });
  parser.add_option("--region", options.device.region, "The country that the device is in")
      ->capture_default_str()
      ->check([](const std::string& text) {
        return text.size() == 2 &&
                       std::ranges::all_of(text,
                                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })
                   ? ""
                   : "is no two-letter country code";
      });
  if (const auto status = app::ParseCommandLine(parser, options, argc, argv)) return *status;
  options.now = base::DateTime::Parse(now);
  if (options.debug) base::SetConsoleLogLevel(base::LogLevel::Info);

  try {
    // Kept in a local because the parsed steps still refer to their commands while they run.
    const Commands commands = AllCommands();
    RunSteps(ParseScript(ReadScript(script), commands), options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    // A script that cannot be read gives the usage status, which lets a caller tell it from a
    // playthrough that failed.
    return dynamic_cast<const ScriptError*>(&error) ? app::kUsageStatus : app::kFailureStatus;
  }
}

}  // namespace
}  // namespace ladle::playtest

int main(int argc, char** argv) { return ladle::playtest::Main(argc, argv); }
