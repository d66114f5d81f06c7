/*
 * Packs and unpacks gzip data with zlib. Gzip works in one call on a buffer sized for the worst
 * case, while Gunzip, which does not know the size ahead, collects chunks until the input is used
 * up.
 */
#include "base/gzip.h"

#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "base/errors.h"

namespace ladle::base {
namespace {

// Adding 16 asks zlib for the gzip wrapper in place of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;

// The fields left out are zero, which makes zlib use its own allocator. The stream points into
// `input`, which has to outlive it.
z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
          .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Frees zlib's state on every way out, throws included.
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanUp(&stream, deflateEnd);
  std::string compressed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("compression failed");
  compressed.resize(stream.total_out);
  return compressed;
}

std::string Gunzip(std::string_view compressed, std::size_t maxBytes) {
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
  std::string bytes;
  std::array<char, 16 << 10> chunk;
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    const int status = inflate(&stream, Z_NO_FLUSH);
    // Input that is cut short ends here too, as inflate reports Z_BUF_ERROR once it can make no
    // progress.
    if (status != Z_OK && status != Z_STREAM_END) throw FormatError("the gzip data is damaged");
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    // Counts all members together, and overshoots by at most one chunk.
    if (bytes.size() > maxBytes) throw FormatError("the gzip data inflates to more than is allowed");
    if (status == Z_STREAM_END) {
      if (stream.avail_in == 0) return bytes;
      inflateReset(&stream);  // Another member follows.
    }
  }
}

}  // namespace ladle::base
