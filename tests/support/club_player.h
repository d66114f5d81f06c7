// One player's club client, with listeners that note what they are told, and calls that wait for the answer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "club_client/dv_guild_agent.h"
#include "support/fake_network.h"
#include "support/task_queue.h"

namespace ladle::test {

// Notes each event as a line such as "received hello" or "failed 103 send time out".
struct ChatJournal final : club_client::ConnectStateListener, club_client::MessageListener {
  using MessagePtr = club_client::MessagePtr;

  void OnStartConnect() override { lines.push_back("connecting"); }
  void OnConnected() override { lines.push_back("connected"); }
  void OnConnectFailed(int code, const std::string& text) override {
    lines.push_back(fmt::format("no connection {} {}", code, text));
  }
  void OnDisconnected(int code) override { lines.push_back(fmt::format("disconnected {}", code)); }
  void OnStartSend(const MessagePtr& msg) override { lines.push_back("sending " + msg->content); }
  void OnSendSuccess(const MessagePtr& msg) override {
    lines.push_back("sent " + msg->content);
    ++sent;
  }
  void OnSendFailed(const MessagePtr&, int code, const std::string& text) override {
    lines.push_back(fmt::format("failed {} {}", code, text));
  }
  void OnReceived(const MessagePtr& msg) override {
    const auto* note = dynamic_cast<const club_client::DVSystemMessage*>(msg.get());
    lines.push_back(note ? fmt::format("note {} {}", note->type, note->setUserid)
                         : "received " + msg->content);
    received.push_back(msg);
  }
  void OnResponseHelp(const std::string&, const std::string& fuid, int count) override {
    lines.push_back(fmt::format("helped by {} with {}", fuid, count));
  }

  std::vector<std::string> lines;
  club_client::MessageList received;
  std::size_t sent = 0;
};

template <class Payload>
struct Outcome : net::Result {
  std::optional<Payload> value;
};

class ClubPlayer {
 public:
  ClubPlayer(TaskQueue& queue, const std::string& id, club_client::ClientOptions options)
      : club(std::move(options)), queue_(queue) {
    club.SetUserId(id);
    club.SetUserName("Chef " + id);
    club.SetPlatformCode(1);
    club.SetRoutineHost(queue.Executor());
    club.SetConfig({.appKey = kAppKey});
    club.SetConnectListener(journal);
    club.SetMessageListener(journal);
  }

  // Calls `start(club, callback)` and waits for the callback. Name the payload's type to be given it.
  template <class Payload = std::monostate>
  Outcome<Payload> Await(const auto& start) {
    const auto outcome = std::make_shared<std::optional<Outcome<Payload>>>();
    start(club, [this, outcome](const net::Result& result, const auto&... payload) {
      repeatedAnswers += outcome->has_value();
      if constexpr (std::is_same_v<Payload, std::monostate>) {
        *outcome = {result, (payload.has_value() || ...) ? std::optional(Payload()) : std::nullopt};
      } else {
        *outcome = {result, payload...};
      }
    });
    queue_.RunUntil([&] { return outcome->has_value(); });
    return **outcome;
  }

  // Waits for a line of the journal that begins so, and takes it out.
  void Hear(const std::string& start) {
    const auto find = [&] {
      return std::ranges::find_if(journal->lines, [&](const auto& line) { return line.starts_with(start); });
    };
    queue_.RunUntil([&] { return find() != journal->lines.end(); });
    journal->lines.erase(find());
  }

  club_client::MessagePtr Say(const std::string& text) {
    const auto msg = std::make_shared<club_client::DVMessage>(text);
    club.SendMessage(msg);
    return msg;
  }

  // The local history. The store works in order, so this also waits for all that it was given before.
  club_client::MessageList History() {
    return *Await<club_client::MessageList>([](auto& c, auto done) {
              c.GetLocalHistoryMessages(kWindowMinutes, 0, done);
            }).value;
  }

  // The history after fetching what was missed.
  club_client::MessageList Sync() {
    return *Await<club_client::MessageList>([](auto& c, auto done) {
              c.GetAllHistoryMessage(kWindowMinutes, 0, done);
            }).value;
  }

  static constexpr int kWindowMinutes = 60;

  std::shared_ptr<ChatJournal> journal = std::make_shared<ChatJournal>();
  int repeatedAnswers = 0;
  club_client::DVGuildAgent club;

 private:
  TaskQueue& queue_;
};

inline std::vector<std::string> Contents(const club_client::MessageList& messages) {
  std::vector<std::string> contents;
  for (const auto& msg : messages) contents.push_back(msg->content);
  return contents;
}

}  // namespace ladle::test

// A call for ClubPlayer::Await: CLUB_CALL(GetGuildInfo, "100001"). The callback is added as the last
// argument.
#define CLUB_CALL(operation, ...)                           \
  [&](ladle::club_client::DVGuildAgent& agent, auto done) { \
    agent.operation(__VA_ARGS__ __VA_OPT__(, ) done);       \
  }
