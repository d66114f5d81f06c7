/*
 * Looks files up in memory first and then below the folder on disk; List merges the two.
 */
#include "engine/runtime/assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace ladle::engine {

std::string AssetStore::PathOf(std::string_view path) const { return std::filesystem::path(folder_) / path; }

bool AssetStore::Exists(std::string_view path) const {
  if (supplied_.contains(path)) return true;
  const std::filesystem::path file = PathOf(path);
  std::error_code error;
  // Without a folder, a relative path would be sought in the working directory, so it counts as
  // absent. The error code keeps a failing lookup from throwing.
  return (!folder_.empty() || file.is_absolute()) && std::filesystem::exists(file, error);
}

std::optional<std::string> AssetStore::Read(std::string_view path) const {
  if (const auto found = supplied_.find(path); found != supplied_.end()) return found->second;
  if (!Exists(path)) return std::nullopt;
  const std::ifstream file(PathOf(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, yet still reads as an empty string rather than as
  // absent.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
  // The slash keeps "rig" from matching "rigs/a".
  const std::string prefix = std::string(folder) + '/';
  // Sorts the paths, and lists a file once that is both supplied and on disk.
  std::set<std::string> paths;
  for (const auto& [path, bytes] : supplied_) {
    if (path.starts_with(prefix)) paths.insert(path);
  }
  if (Exists(folder)) {
    const std::filesystem::path root = PathOf(folder);
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
      if (entry.is_regular_file()) paths.insert(prefix + entry.path().lexically_relative(root).string());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace ladle::engine
