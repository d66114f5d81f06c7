/*
 * Writes and reads frames whose length counts the encoded Package but not its own two bytes.
 */
#include "club_client/protocol/frames.h"

#include <utility>

#include <boost/endian/conversion.hpp>

#include "club_client/protocol/Socket.pb.h"

namespace ladle::club_client {
namespace {

constexpr std::size_t kLengthBytes = 2;

}  // namespace

std::optional<std::string> EncodeFrame(PackageType type, std::string data) {
  wire::Package package;
  package.set_type(Number(type));
  package.set_data(std::move(data));
  const std::size_t length = package.ByteSizeLong();
  if (length > kMaxPayloadBytes) return std::nullopt;

  std::string frame(kLengthBytes, '\0');
  // A Package of 300 bytes gets the prefix 0x01 0x2C.
  boost::endian::store_big_u16(reinterpret_cast<unsigned char*>(frame.data()), length);
  package.AppendToString(&frame);
  return frame;
}

// Next only advances taken_; the used bytes are erased here, once for each append and not for each
// frame.
void FrameReader::Append(std::string_view bytes) { buffer_.erase(0, std::exchange(taken_, 0)).append(bytes); }

std::optional<std::string> FrameReader::Next() {
  const std::string_view rest = std::string_view(buffer_).substr(taken_);
  if (rest.size() < kLengthBytes) return std::nullopt;
  const std::size_t length = boost::endian::load_big_u16(reinterpret_cast<const unsigned char*>(rest.data()));
  // An incomplete frame leaves taken_ alone, so the next call starts again at the same prefix.
  if (rest.size() < kLengthBytes + length) return std::nullopt;
  taken_ += kLengthBytes + length;
  return std::string(rest.substr(kLengthBytes, length));
}

}  // namespace ladle::club_client
