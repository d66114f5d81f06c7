/*
 * Binds each command-line option to a field of the caller's options, then parses, so the fields
 * change while the line is read. A value that does not fit ends as a usage status with one printed
 * line. Fields whose options are not given keep the defaults they came with.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/text.h"

namespace ladle::app {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

// A side that is missing or is no number counts as 0, so the one range test refuses it too.
// "1280x720" gives 1280 and 720; "800" has no cross, gets height 0 and is refused.
engine::PixelSize ParseSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  const int width = base::TryParseInt(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : base::TryParseInt(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
    throw CLI::ValidationError(
        "--size", fmt::format("wants WIDTHxHEIGHT, each from {} to {}", kShortestSide, kLongestSide));
  }
  return {width, height};
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& parser, Options& options, int argc, const char* const* argv) {
  // Set before the version flag, whose text is put together on the next line.
  options.device.version = LADLE_VERSION;
  parser.set_version_flag("--version", options.device.productName + " " + options.device.version);
  parser.add_option("--data", options.dataFolder, "The folder for the save")->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); },
          "The size of the window")
      ->type_name("WxH");
  parser.add_flag("--debug", options.debug, "Show the debug tools, and log in detail");
  parser
      .add_option_function<std::string>(
          "--native",
          [&](const std::string& kind) {
            // The check below lets only the two words through, so what is not "stub" is "desktop".
            options.native = kind == "stub" ? NativeKind::Stub : NativeKind::Desktop;
          },
          "What stands in for a phone's services")
      ->check(CLI::IsMember({"desktop", "stub"}));
  parser.add_option("--clubs", options.clubsUrl, "The club service, such as http://127.0.0.1:51418")
      ->type_name("URL");
  parser.add_option("--chat-port", options.chatPort, "The port of the club chat")
      ->type_name("N")
      ->check(CLI::Range(1, 65535))
      ->capture_default_str();
  parser
      .add_option("--scene", options.scene,
                  "Opens a developer's scene of the club client instead of the game")
      ->check(CLI::IsMember({"GuildDemo", "ImScene"}));
  try {
    parser.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // Help and version requests are thrown as CLI::Success, itself a kind of ParseError, so this
    // catch has to come first.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (try --help)\n", parser.get_name(), error.what());
    return kUsageStatus;
  }
}

}  // namespace ladle::app
