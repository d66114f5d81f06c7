/*
 * Keeps rasterised bitmaps in one file from run to run: first the edition with its check, then
 * records one after another, each a header, a name, pixels and a check. An index in memory maps
 * the hash of a name to its record's place; a thread rebuilds it from the headers at the start,
 * and Find, Has and Keep wait for that. Keep appends, and empties the whole file when the next
 * record would pass the limit. A record that does not fit its check, name or size counts as
 * absent.
 */
#include "engine/gfx/raster_cache.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <zlib.h>

#include "base/log.h"

namespace ladle::engine {
namespace {

constexpr std::array<char, 4> kEditionMagic = {'L', 'L', 'R', 'C'};
constexpr std::array<char, 4> kMagic = {'L', 'L', 'R', 'B'};
// Larger than any bitmap or name that a painter makes.
constexpr std::uint32_t kLargestSide = 1 << 14;
constexpr std::uint32_t kLongestName = 1 << 12;

// Written to the file just as it lies in memory, 24 bytes, so a change of its fields must come
// with another edition or another magic.
struct Header {
  std::array<char, 4> magic;
  std::uint32_t nameSize;
  std::uint32_t width;
  std::uint32_t height;
  float originX;
  float originY;
};

std::uint64_t PixelBytes(const Header& header) {
  return std::uint64_t{header.width} * header.height * sizeof(std::uint32_t);
}

// What the whole record takes, with its check; 0 if the header is none.
std::uint64_t RecordSize(const Header& header) {
  if (header.magic != kMagic || header.nameSize > kLongestName || header.width < 1 || header.height < 1 ||
      header.width > kLargestSide || header.height > kLargestSide) {
    return 0;
  }
  // A header of 24 bytes, a name of 10, 2 by 3 pixels of 4 bytes each and a check of 4 make 62.
  return sizeof(Header) + header.nameSize + PixelBytes(header) + sizeof(std::uint32_t);
}

std::uint32_t CheckOf(std::span<const iovec> parts) {
  uLong check = crc32(0, nullptr, 0);
  for (const iovec& part : parts)
    check = crc32(check, static_cast<const Bytef*>(part.iov_base), static_cast<uInt>(part.iov_len));
  return static_cast<std::uint32_t>(check);
}

std::uint32_t CheckOf(std::string_view bytes) {
  const iovec whole{const_cast<char*>(bytes.data()), bytes.size()};
  return CheckOf({&whole, 1});
}

std::size_t TotalSize(std::span<const iovec> parts) {
  std::size_t total = 0;
  for (const iovec& part : parts) total += part.iov_len;
  return total;
}

// All of `parts` in one call; a record read or written short is as if damaged.
bool ReadWhole(int file, std::uint64_t offset, std::span<const iovec> parts) {
  // The offset goes with the call and the file's own position is not used, so several threads may
  // read at once.
  const ssize_t read = preadv(file, parts.data(), static_cast<int>(parts.size()), static_cast<off_t>(offset));
  return read >= 0 && static_cast<std::size_t>(read) == TotalSize(parts);
}

bool WriteWhole(int file, std::uint64_t offset, std::span<const iovec> parts) {
  const ssize_t written =
      pwritev(file, parts.data(), static_cast<int>(parts.size()), static_cast<off_t>(offset));
  return written >= 0 && static_cast<std::size_t>(written) == TotalSize(parts);
}

std::system_error LastError(const std::string& what) { return {errno, std::generic_category(), what}; }

}  // namespace

RasterCache::RasterCache(const std::filesystem::path& file, std::string_view edition,
                         std::uint64_t limitBytes)
    : limitBytes_(limitBytes) {
  std::filesystem::create_directories(file.parent_path());
  file_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ < 0) throw LastError("cannot open " + file.string());
  // Taken before anything is read or cut off, so that a second run cannot empty a file in use. The
  // lock goes when the file is closed.
  if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    close(file_);
    throw std::runtime_error(file.string() + " is in use by another run");
  }
  // The edition, and a check over it, come first.
  std::string start(kEditionMagic.begin(), kEditionMagic.end());
  start += edition;
  const std::uint32_t check = CheckOf(start);
  start.append(reinterpret_cast<const char*>(&check), sizeof check);
  std::string found(start.size(), '\0');
  // A new file is too short and one of another edition differs, and either is emptied below. The
  // check after the edition also tells it from a longer one that begins alike.
  if (ReadWhole(file_, 0, std::array{iovec{found.data(), found.size()}}) && found == start) {
    recordsStart_ = start.size();
    // A full file holds thousands of records, which are read beside the game's start.
    indexReader_ = std::jthread([this] {
      ReadIndex();
      indexRead_.count_down();
    });
    return;
  }
  if (ftruncate(file_, 0) != 0 || !WriteWhole(file_, 0, std::array{iovec{start.data(), start.size()}})) {
    close(file_);
    throw LastError("cannot write " + file.string());
  }
  recordsStart_ = end_ = start.size();
  indexRead_.count_down();
}

RasterCache::~RasterCache() {
  // Joined by hand: left to its own destructor, the thread could still be reading after the file
  // was closed.
  if (indexReader_.joinable()) indexReader_.join();
  close(file_);
}

void RasterCache::ReadIndex() {
  // Most names are shorter, and come with their header in one read.
  constexpr std::size_t kNameRead = 256;
  struct stat status {};
  const std::uint64_t fileSize = fstat(file_, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
  std::string start(sizeof(Header) + kNameRead, '\0');
  end_ = recordsStart_;
  // Only headers and names are read here, and the pixels are skipped by the size that the header
  // gives. Damage among the pixels shows only when Read checks the record. A header that makes no
  // sense ends the walk, as nothing then tells where the next record starts.
  while (end_ < fileSize) {
    const std::size_t read = static_cast<std::size_t>(std::min<std::uint64_t>(start.size(), fileSize - end_));
    Header header{};
    if (read < sizeof header || !ReadWhole(file_, end_, std::array{iovec{start.data(), read}})) break;
    std::memcpy(&header, start.data(), sizeof header);
    const std::uint64_t size = RecordSize(header);
    if (size == 0 || end_ + size > fileSize) break;
    std::string name = start.substr(sizeof header, std::min<std::size_t>(header.nameSize, kNameRead));
    if (name.size() < header.nameSize) {
      name.resize(header.nameSize);
      if (!ReadWhole(file_, end_ + sizeof header, std::array{iovec{name.data(), name.size()}})) break;
    }
    // A bitmap added again, after its record was found damaged, is found in its later record.
    index_.insert_or_assign(std::hash<std::string_view>{}(name), Span{end_, size});
    end_ += size;
  }
  // Were it left, what follows is written over all the same.
  if (end_ < fileSize && ftruncate(file_, static_cast<off_t>(end_)) != 0)
    base::LogWarning("Cannot cut the damaged end of the drawn pictures kept: {}", std::strerror(errno));
}

std::optional<Rasterised> RasterCache::Find(std::string_view name) const {
  indexRead_.wait();
  Span span{};
  {
    const std::scoped_lock lock(mutex_);
    const auto found = index_.find(std::hash<std::string_view>{}(name));
    if (found == index_.end()) return std::nullopt;
    span = found->second;
  }
  // Read without the lock, so that a slow read does not hold up other threads. Should Keep empty
  // the file and write over this place meanwhile, the name or the check no longer fits and nothing
  // is found.
  return Read(span, name);
}

bool RasterCache::Has(std::string_view name) const {
  indexRead_.wait();
  const std::scoped_lock lock(mutex_);
  // Goes by the hash alone and reads no record, so Find may still come back empty for a name that
  // is here.
  return index_.contains(std::hash<std::string_view>{}(name));
}

std::optional<Rasterised> RasterCache::Read(Span span, std::string_view name) const {
  const std::uint64_t overhead = sizeof(Header) + name.size() + sizeof(std::uint32_t);
  // The span tells how much room the pixels take before the header is read, so that one call
  // fetches the whole record: with a name of 10 bytes, 62 - 38 leaves 24 bytes, or 6 pixels. The
  // span may belong to another name of the same hash, whose size need not come out even.
  if (span.size <= overhead || (span.size - overhead) % sizeof(std::uint32_t) != 0) return std::nullopt;
  Header header{};
  std::string storedName(name.size(), '\0');
  std::vector<std::uint32_t> pixels((span.size - overhead) / sizeof(std::uint32_t));
  std::uint32_t check = 0;
  const std::array<iovec, 3> body{iovec{&header, sizeof header}, iovec{storedName.data(), storedName.size()},
                                  iovec{pixels.data(), pixels.size() * sizeof pixels[0]}};
  const std::array<iovec, 4> record{body[0], body[1], body[2], iovec{&check, sizeof check}};
  if (!ReadWhole(file_, span.offset, record) || header.nameSize != name.size() ||
      RecordSize(header) != span.size || storedName != name || CheckOf(body) != check) {
    return std::nullopt;
  }
  Rasterised done{Bitmap(), {header.originX, header.originY}};
  done.bitmap.size = {static_cast<int>(header.width), static_cast<int>(header.height)};
  done.bitmap.pixels = std::move(pixels);
  return done;
}

void RasterCache::Keep(std::string_view name, const Rasterised& done, bool ahead) const {
  const Bitmap& bitmap = done.bitmap;
  if (bitmap.pixels.empty() || bitmap.size.width > static_cast<int>(kLargestSide) ||
      bitmap.size.height > static_cast<int>(kLargestSide) || name.size() > kLongestName) {
    return;
  }
  const Header header{kMagic,
                      static_cast<std::uint32_t>(name.size()),
                      static_cast<std::uint32_t>(bitmap.size.width),
                      static_cast<std::uint32_t>(bitmap.size.height),
                      done.origin.x,
                      done.origin.y};
  const std::array<iovec, 3> body{iovec{const_cast<Header*>(&header), sizeof header},
                                  iovec{const_cast<char*>(name.data()), name.size()},
                                  iovec{const_cast<std::uint32_t*>(bitmap.pixels.data()),
                                        bitmap.pixels.size() * sizeof bitmap.pixels[0]}};
  const std::uint32_t check = CheckOf(body);
  const std::array<iovec, 4> record{body[0], body[1], body[2],
                                    iovec{const_cast<std::uint32_t*>(&check), sizeof check}};
  const std::uint64_t size = TotalSize(record);
  // One that would fill the file on its own is not kept.
  if (recordsStart_ + size > limitBytes_) return;
  const std::size_t hash = std::hash<std::string_view>{}(name);

  indexRead_.wait();
  // Held from the look-up to the end of the write, so that two threads neither add the same name
  // twice nor write at the same offset.
  const std::scoped_lock lock(mutex_);
  // Another thread may have added it meanwhile; a damaged record is found no more once it is added again.
  if (const auto found = index_.find(hash); found != index_.end() && Read(found->second, name)) return;
  // Records are not dropped one by one: with a limit of 100 and records from 18 on, one of 62 ends
  // at 80, and a second, which would end at 142, empties the file and takes the first one's place.
  if (end_ + size > limitBytes_) {
    // What is drawn ahead must not push out what has been shown.
    if (ahead) return;
    index_.clear();
    end_ = recordsStart_;
    if (ftruncate(file_, static_cast<off_t>(end_)) != 0) return;
  }
  if (!WriteWhole(file_, end_, record)) {
    // What part of the record was written is written over by the next, or cut off by the next run.
    if (!std::exchange(hasFailed_, true))
      base::LogWarning("Cannot keep drawn pictures: {}", std::strerror(errno));
    return;
  }
  // Entered only once it is wholly written, so that Find is not led to half a record; a failed
  // write leaves `end_` where it was.
  index_.insert_or_assign(hash, Span{end_, size});
  end_ += size;
}

}  // namespace ladle::engine
