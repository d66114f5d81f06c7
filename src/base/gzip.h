// gzip (RFC 1952). Here and in the other codecs, bytes travel in strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ladle::base {

inline constexpr std::size_t kMaxInflatedBytes = 64 << 20;

std::string Gzip(std::string_view bytes);

// Throws FormatError for data that is damaged or cut short, or that inflates to more than `maxBytes`.
std::string Gunzip(std::string_view compressed, std::size_t maxBytes = kMaxInflatedBytes);

}  // namespace ladle::base
