// The small JSON files that the native layer keeps beside the save.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace ladle::desktop {

class DataFiles {
 public:
  // With no folder the files live in memory.
  explicit DataFiles(std::string folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(const std::string& name) const;
  // These say whether they succeeded. A write that fails leaves the old file whole.
  bool Write(const std::string& name, const std::string& text);
  bool Remove(const std::string& name);

 private:
  std::string folder_;
  std::map<std::string, std::string> inMemory_;
};

}  // namespace ladle::desktop
