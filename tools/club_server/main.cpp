// Runs the stand-in server until it is interrupted.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/date_time.h"
#include "club_server/club_server.h"

namespace {

// A clock that runs on from `start`.
ladle::net::Clock StartingAt(ladle::base::DateTime start) {
  // UnixSeconds counts whole seconds and the clock counts milliseconds: a start of 1000 s becomes
  // 1000000, and 2.5 s later the clock reads 1002500.
  const std::int64_t startMs = start.UnixSeconds() * 1000;
  // The steady clock measures the time since, so setting the system's time does not make this
  // clock jump.
  const auto origin = std::chrono::steady_clock::now();
  return [startMs, origin] {
    return startMs +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin)
               .count();
  };
}

}  // namespace

int main(int argc, char** argv) {
  ladle::club_server::ServerOptions options;
  CLI::App app("A stand-in for the club, chat and ranking services, on 127.0.0.1.");
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.dataDir, "The folder of the server's database")->required();
  app.add_option("--http-port", options.httpPort, "The port of the HTTP API; 0 picks a free one");
  // Holds the default from the start, so front() below has an element when the option is not
  // given. Given ports replace it: 7001 and then 7002 make 7001 the chat port and leave 7002 in
  // moreChatPorts.
  std::vector<std::uint16_t> chatPorts{options.chatPort};
  app.add_option(
      "--chat-port", chatPorts,
      "The port of the chat socket; 0 picks a free one. Given again, the chat is served there too");
  app.add_option("--member-limit", options.memberLimit, "The most members of a club")
      ->check(CLI::PositiveNumber);
  app.add_option("--season-seconds", options.seasonSeconds, "The length of a season")
      ->check(CLI::PositiveNumber);
  app.add_flag("--sample", options.sample, "Fill a new database with a few clubs");
  std::string now;
  app.add_option("--now", now, "The date and time, in UTC, at which the server's clock starts")
      ->check([](const std::string& text) {
        // CLI11 takes an empty text as a pass and any other as the error.
        return ladle::base::DateTime::TryParse(text) ? "" : "is no date and time";
      });
  CLI11_PARSE(app, argc, argv);
  options.chatPort = chatPorts.front();
  options.moreChatPorts.assign(chatPorts.begin() + 1, chatPorts.end());
  if (!now.empty()) options.clock = StartingAt(ladle::base::DateTime::Parse(now));

  // Blocked before the server's thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // Threads started later inherit this mask. Unblocked, either signal would by default end the
  // process without running the server's destructor.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    const ladle::club_server::ClubServer server(options);
    fmt::print("http-port {}\nchat-port {}\n", server.HttpPort(), server.ChatPort());
    for (const std::uint16_t port : server.MoreChatPorts()) fmt::print("chat-port {}\n", port);
    // Output to a pipe is buffered in full, so without the flush a parent process could wait in
    // vain for the ports.
    std::fflush(stdout);
    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "club-server: {}\n", failure.what());
    return 1;
  }
}
