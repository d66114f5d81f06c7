// How a run of the game is set up, and the command-line options that both programs share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/gfx/bitmap.h"
#include "engine/runtime/device.h"

namespace CLI {
class App;
}

namespace ladle::app {

inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

enum class NativeKind { Desktop, Stub };

struct Options {
  std::string dataFolder;
  // For what can be made again, such as pictures drawn in an earlier run. None is kept without it.
  std::string cacheFolder;
  engine::PixelSize size;  // Of the window; zero fits it to the display.
  bool debug = false;
  NativeKind native = NativeKind::Desktop;
  // The club service; without it there are no clubs.
  std::string clubsUrl;
  int chatPort = 51419;
  // A developer's scene of the club client, in place of the game.
  std::string scene;

  std::uint64_t seed = 1;
  std::optional<base::DateTime> now;  // By default the machine's clock.
  engine::DeviceInfo device;
};

// Adds the shared options to those that `parser` has, and reads the command line. Gives an exit status if the
// program is to end there: after --help or --version, or after a line that says what was wrong.
std::optional<int> ParseCommandLine(CLI::App& parser, Options& options, int argc, const char* const* argv);

}  // namespace ladle::app
