// A few values that outlive a run, each in a gzip file that is named by the hash of its key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "club_client/common/log_utils.h"

namespace ladle::club_client {

// Over the text's UTF-16 units. File names depend on it.
std::int32_t StringHash(std::string_view text);

// Any thread may use it, as long as no two write the same key at once.
class DeskCacheUtils {
 public:
  // Creates its folders under `dataPath`.
  DeskCacheUtils(const std::string& dataPath, const LogUtils& log);

  static std::string GetKey(std::string_view key) { return "dovekcach_" + std::string(key); }

  // Replaces the file whole or not at all, and tells which.
  bool Put(std::string_view key, std::string_view value) const;
  bool PutLong(std::string_view key, std::int64_t value) const { return Put(key, std::to_string(value)); }

  // A file that is missing or damaged reads as empty.
  std::string GetString(std::string_view key) const;
  std::int64_t GetLong(std::string_view key, std::int64_t defValue = -1) const;

 private:
  std::string PathOf(std::string_view key) const;

  std::string dirPath_;
  const LogUtils& log_;
};

}  // namespace ladle::club_client
