/*
 * Computes MD5 digests through OpenSSL, as raw bytes or as hexadecimal text made from them.
 */
#include "base/md5.h"

#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "base/byte_pointers.h"

namespace ladle::base {

std::string Md5(std::string_view bytes) {
  std::string digest(MD5_DIGEST_LENGTH, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), BytesOut(digest), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

std::string Md5Hex(std::string_view bytes) {
  const std::string digest = Md5(bytes);
  // The format applies to each byte in turn, and its zero padding keeps two digits: 10 becomes 0a.
  return fmt::format("{:02x}", fmt::join(std::span(BytesIn(digest), digest.size()), ""));
}

}  // namespace ladle::base
