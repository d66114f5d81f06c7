// Feeds a connected chat client a stream of anything, in reads whose size the first byte picks, and then
// reads back what it stored.
#include <cstdint>
#include <string_view>

#include <google/protobuf/stubs/logging.h>

#include "support/scripted_club.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ladle;
  using club_client::MessageType;
  using club_client::PackageType;
  if (size == 0) return 0;
  const std::string stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t readSize = data[0] + 1;
  const google::protobuf::LogSilencer quiet;

  test::ScriptedClub club;
  club.Connect(club_client::PlayerRole::GUILD_MANAGER);
  club.Push(PackageType::Chat, test::MakeMessage("m", MessageType::SUPPORT_REQUEST,
                                                 club_client::DVHelpMessage(1, 5, "").content, club.now));
  // Chance seldom builds a whole envelope, so the input also goes in as a message and as each kind of
  // content.
  for (const PackageType type : {PackageType::Chat, PackageType::Reply, PackageType::System}) {
    club.link->events.received(EncodeFrame(type, stream).value_or(""));
  }
  for (const MessageType type : {MessageType::SUPPORT_REQUEST, MessageType::SUPPORT_RESPONSE,
                                 MessageType::SYSTEM, MessageType::APPLY_GUILD}) {
    const auto message = test::MakeMessage(std::to_string(Number(type)), type, stream, club.now, "bo");
    club.link->events.received(EncodeFrame(PackageType::Chat, message.SerializeAsString()).value_or(""));
  }
  for (std::size_t at = 0; at < stream.size(); at += readSize)
    club.link->events.received(stream.substr(at, readSize));
  club.Settle();
  return 0;
}
