/*
 * Scrambles and signs bodies without keeping any state.
 */
#include "net/sign_tools.h"

#include <stdexcept>

#include "base/md5.h"

namespace ladle::net {

std::string SimpleXor(std::string bytes, std::string_view key) {
  if (key.empty()) throw std::invalid_argument("scrambling needs a key");
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string GetMD5Byte(std::string_view bytes, std::string_view nid) {
  // The request id is hashed after the body, so the same body signs differently under another id.
  return bytes.empty() ? "" : base::Md5Hex(std::string(bytes).append(nid));
}

bool HasGzip(std::string_view body) { return body.size() > kLargestPlainBody; }

}  // namespace ladle::net
