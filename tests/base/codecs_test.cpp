/*
 * Checks the codecs by round trips, by known results and by input that has to be refused. Damaged
 * data raises FormatError, while a key of the wrong length is the caller's mistake and raises
 * std::invalid_argument.
 */
#include <gmock/gmock.h>

#include "base/aes.h"
#include "base/base64.h"
#include "base/errors.h"
#include "base/guid.h"
#include "base/gzip.h"
#include "base/md5.h"

namespace ladle::base {
namespace {

TEST(Gzip, RoundTripsAndRefusesDamageAndBombs) {
  const std::string bytes(100'000, 'x');
  const std::string packed = Gzip(bytes);
  EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
  EXPECT_EQ(Gunzip(packed, bytes.size()), bytes);
  // A gzip file may consist of several members, even empty ones, and their contents are joined.
  EXPECT_EQ(Gunzip(Gzip("") + Gzip("a") + Gzip("b")), "ab");
  // The second argument caps the unpacked size. One byte below the real size is already too
  // little.
  EXPECT_THROW(Gunzip(packed, bytes.size() - 1), FormatError);
  EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), FormatError);
  EXPECT_THROW(Gunzip(""), FormatError);
}

TEST(Base64, PadsAndIsStrict) {
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe\xfb", "//77"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // White space between the digits is skipped, but padding must be exact and nothing may follow
  // it.
  EXPECT_EQ(Base64Decode("Zm\r\n8= "), "fo");
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!8="})
    EXPECT_THROW(Base64Decode(text), FormatError) << text;
}

TEST(Aes, MatchesAKnownCiphertext) {
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
  const std::string cipher = AesCbcEncrypt("a little more than a block", key, iv);
  EXPECT_EQ(Base64Encode(cipher), "me7KwxiM4pN1ARhDmR9F95dvPyts2eWBRLUpWdvejjc=");
  EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), "a little more than a block");
  // The 26 bytes of text are padded to 32. Without its first byte the ciphertext has 31, which is
  // not a whole number of 16-byte blocks.
  EXPECT_THROW(AesCbcDecrypt(cipher.substr(1), key, iv), FormatError);
  EXPECT_THROW(AesCbcEncrypt("", "short", iv), std::invalid_argument);
}

TEST(Md5, MatchesAKnownDigest) { EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72"); }

TEST(Guid, IsFreshAndWellFormed) {
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace ladle::base
