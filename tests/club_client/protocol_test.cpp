/*
 * Pins the wire format by the sizes of the serialized schema descriptors and by the exact bytes
 * and the largest payload of a frame.
 */
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "club_client/protocol/ActivityGuild.pb.h"
#include "club_client/protocol/Guild.pb.h"
#include "club_client/protocol/GuildKickoutRequest.pb.h"
#include "club_client/protocol/OfflineMessage.pb.h"
#include "club_client/protocol/Socket.pb.h"
#include "club_client/protocol/frames.h"

namespace ladle::club_client {
namespace {

// A field that is renamed, added or dropped changes the size.
TEST(ClubSchemas, HaveTheServicesSizes) {
  const std::pair<const google::protobuf::Descriptor*, std::size_t> sizes[] = {
      {wire::Package::descriptor(), 469},         {wire::Message::descriptor(), 693},
      {wire::GuildMigrateReq::descriptor(), 382}, {wire::GuildInfo::descriptor(), 3080},
      {wire::CreateTeamReq::descriptor(), 2697},
  };
  for (const auto& [message, size] : sizes) {
    google::protobuf::FileDescriptorProto file;
    // The size is that of the whole schema file, so a change to another message in the same file
    // fails here too.
    message->file()->CopyTo(&file);
    EXPECT_EQ(file.ByteSizeLong(), size) << file.name();
  }
}

TEST(Frames, HoldUpTo65535BytesBehindABigEndianLength) {
  EXPECT_EQ(EncodeFrame(PackageType::Heartbeat), std::string("\x00\x02\x08\x03", 4));
  // Two bytes hold the type, one the tag of the data and three its length, since a varint needs
  // three from 16384 on. So 65529 bytes of data make 65535, the most that two length bytes can
  // express.
  constexpr std::size_t kEnvelopeBytes = 6;
  EXPECT_TRUE(EncodeFrame(PackageType::Chat, std::string(65535 - kEnvelopeBytes, 'x'))
                  .value()
                  .starts_with("\xFF\xFF"));
  EXPECT_EQ(EncodeFrame(PackageType::Chat, std::string(65536 - kEnvelopeBytes, 'x')), std::nullopt);
}

}  // namespace
}  // namespace ladle::club_client
