/*
 * Reads the command line, plays the game in its window, and turns a standard exception from either
 * into one line on stderr and a failure status.
 */
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/options.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
  using namespace ladle::app;

  CLI::App parser("Little Ladle, an idle restaurant game.", "little-ladle");
  Options options;
  if (const auto status = ParseCommandLine(parser, options, argc, argv)) return *status;
  try {
    PlayInWindow(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "little-ladle: {}\n", error.what());
    return kFailureStatus;
  }
}
