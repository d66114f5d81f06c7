// The files that ship with the game, named by their path within the asset folder.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladle::engine {

class AssetStore {
 public:
  // With no folder there are only the files that Put supplies.
  explicit AssetStore(std::string folder = {}) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }

  // Where the file is on disk. An absolute path stays as it is.
  std::string PathOf(std::string_view path) const;

  bool Exists(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;

  // The paths of all files in and below a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // Supplies a file from memory, ahead of any on disk.
  void Put(std::string path, std::string bytes) { supplied_[std::move(path)] = std::move(bytes); }

 private:
  std::string folder_;
  std::map<std::string, std::string, std::less<>> supplied_;
};

// The running game's.
AssetStore& Assets();

}  // namespace ladle::engine
