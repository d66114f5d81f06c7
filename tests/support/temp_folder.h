// An empty folder that is removed, with all in it, when this object dies.
#pragma once

#include <filesystem>

#include "base/guid.h"

namespace ladle::test {

class TempFolder {
 public:
  TempFolder() { std::filesystem::create_directories(path_); }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("ladle-" + base::NewGuid());
};

}  // namespace ladle::test
