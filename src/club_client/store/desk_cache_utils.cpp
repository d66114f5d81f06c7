/*
 * Keeps strings and integers on disk, one gzip file per key. PathOf prefixes and hashes the key
 * for both writing and reading, so a change to the prefix or the hash loses sight of the values
 * already stored. Put goes through a draft file, and GetLong builds on GetString and its empty
 * result.
 */
#include "club_client/store/desk_cache_utils.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/errors.h"
#include "base/gzip.h"
#include "base/log.h"
#include "base/text.h"
#include "club_client/common/utf16.h"

namespace ladle::club_client {

std::int32_t StringHash(std::string_view text) {
  constexpr std::uint32_t kSeed = 5381;
  constexpr std::uint32_t kStep = 33;
  constexpr std::uint32_t kOddWeight = 1'566'083'941;

  const std::u16string units = ToUtf16(text);
  std::array lanes{kSeed, kSeed};
  // Even and odd units feed separate lanes. The string's terminator ends the loop, and so does a
  // zero unit inside the text. For the one-letter text a, lane 0 becomes (5381 * 33) ^ 97 = 177604
  // and lane 1 keeps 5381.
  for (std::size_t i = 0; units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * kStep) ^ units[i];
  return static_cast<std::int32_t>(lanes[0] + lanes[1] * kOddWeight);
}

DeskCacheUtils::DeskCacheUtils(const std::string& dataPath, const LogUtils& log)
    : dirPath_(dataPath + "/DovekCach"), log_(log) {
  const std::string logdirPath = dataPath + "/DovekLog";
  base::LogInfo("当前缓存文件夹路径：{} 当前日志文件路径：{}", dirPath_, logdirPath);
  for (const std::string& folder : {dirPath_, logdirPath}) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) base::LogWarning("cannot create {}: {}", folder, error.message());
  }
}

bool DeskCacheUtils::Put(std::string_view key, std::string_view value) const {
  const std::string path = PathOf(key);
  const std::string draft = path + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << base::Gzip(value);
  file.close();

  std::error_code error;
  // The stream is tested after the close, since the last bytes may fail only then. On failure the
  // old file stays as it was.
  if (file) std::filesystem::rename(draft, path, error);
  const bool written = file && !error;
  if (!written) base::LogWarning("cannot write {}", path);
  return written;
}

std::string DeskCacheUtils::GetString(std::string_view key) const {
  const std::ifstream file(PathOf(key), std::ios::binary);
  if (!file) return "";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  try {
    return base::Gunzip(bytes.str());
  } catch (const base::FormatError& damage) {
    log_.I("the cache file of {} is damaged: {}", key, damage.what());
    return "";
  }
}

std::int64_t DeskCacheUtils::GetLong(std::string_view key, std::int64_t defValue) const {
  const std::string text = GetString(key);
  const auto value = base::TryParseInt64(text);
  // Empty text means that there is no value, so it gives the default without an entry here.
  if (!value && !text.empty()) log_.E("the cached value of {} is not a number: {}", key, text);
  return value.value_or(defValue);
}

std::string DeskCacheUtils::PathOf(std::string_view key) const {
  return dirPath_ + "/" + std::to_string(StringHash(GetKey(key)));
}

}  // namespace ladle::club_client
