// How a request body is dressed for the club and ranking services: compressed if it is large, then
// scrambled, then signed. This obscures and detects damage; secrecy is the job of HTTPS.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ladle::net {

inline constexpr std::size_t kLargestPlainBody = 1024;
inline constexpr std::string_view kEncodingHeader = "content-encoding";
inline constexpr std::string_view kGzipEncoding = "gzip";

// The headers in which a service expects the key, the request id and the signature.
struct SignatureHeaders {
  std::string_view bid;
  std::string_view nid;
  std::string_view sign;
};

inline constexpr SignatureHeaders kGuildHeaders{"x-guild-bid", "x-guild-nid", "x-guild-sn"};
inline constexpr SignatureHeaders kRankingHeaders{"x-qel-bid", "x-qel-nid", "x-qel-sn"};

// XORs with the key, repeated; doing so twice gives the bytes back. Throws std::invalid_argument for an
// empty key.
std::string SimpleXor(std::string bytes, std::string_view key);

// The signature of a body as it is sent. An empty body has an empty signature.
std::string GetMD5Byte(std::string_view bytes, std::string_view nid);

bool HasGzip(std::string_view body);

}  // namespace ladle::net
