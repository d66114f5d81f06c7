// The framing of the chat socket: a two-byte big-endian length, then one encoded Package.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "club_client/protocol/wire.h"

namespace ladle::club_client {

inline constexpr std::size_t kMaxPayloadBytes = 0xFFFF;

// The frame of a Package that holds `data`, or nothing if that is too long for a frame.
std::optional<std::string> EncodeFrame(PackageType type, std::string data = {});

// Cuts payloads out of a stream, wherever its reads happen to end.
class FrameReader {
 public:
  void Append(std::string_view bytes);
  // The next payload, once all of it has come.
  std::optional<std::string> Next();

 private:
  std::string buffer_;
  std::size_t taken_ = 0;
};

}  // namespace ladle::club_client
