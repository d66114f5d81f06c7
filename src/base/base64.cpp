/*
 * Wraps OpenSSL's block coder, which works in whole groups of three bytes and four characters. The
 * code around it sizes the buffers, checks the text beforehand and cuts off what padding added.
 */
#include "base/base64.h"

#include <algorithm>

#include <openssl/evp.h>

#include "base/byte_pointers.h"
#include "base/errors.h"

namespace ladle::base {

std::string Base64Encode(std::string_view bytes) {
  // The extra byte takes the zero that the encoder writes at the end. Four bytes need 8
  // characters, so 9 are reserved and 8 kept.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(BytesOut(text), BytesIn(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string Base64Decode(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The decoder takes padding anywhere, and counts it as data.
  const std::string padding = packed.substr(std::min(packed.find_first_not_of(kAlphabet), packed.size()));
  // Padding here is all from the first character outside the alphabet, and must be "", "=" or
  // "==". "Q=Q=" yields "=Q=" and is refused.
  if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
    throw FormatError("the text is not Base64");
  std::string bytes(packed.size() / 4 * 3, '\0');
  EVP_DecodeBlock(BytesOut(bytes), BytesIn(packed), static_cast<int>(packed.size()));
  // Each "=" was decoded as a zero byte: "QQ==" gives three bytes, of which one stays.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace ladle::base
