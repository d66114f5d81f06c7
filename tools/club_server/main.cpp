// Runs the stand-in server until it is interrupted.
#include <csignal>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "club_server/club_server.h"

int main(int argc, char** argv) {
  ladle::club_server::ServerOptions options;
  CLI::App app("A stand-in for the club, chat and ranking services, on 127.0.0.1.");
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.dataDir, "The folder of the server's database")->required();
  app.add_option("--http-port", options.httpPort, "The port of the HTTP API; 0 picks a free one");
  app.add_option("--chat-port", options.chatPort, "The port of the chat socket; 0 picks a free one");
  app.add_option("--member-limit", options.memberLimit, "The most members of a club")
      ->check(CLI::PositiveNumber);
  app.add_option("--season-seconds", options.seasonSeconds, "The length of a season")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    const ladle::club_server::ClubServer server(options);
    fmt::print("http-port {}\nchat-port {}\n", server.HttpPort(), server.ChatPort());
    std::fflush(stdout);
    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "club-server: {}\n", failure.what());
    return 1;
  }
}
