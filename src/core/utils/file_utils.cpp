/*
 * Reads trimmed text assets through the engine, and lists files on disk by walking folders
 * recursively.
 */
#include "core/utils/file_utils.h"

#include <filesystem>

#include <fmt/core.h>
#include <fnmatch.h>

#include "base/text.h"
#include "engine/runtime/assets.h"

namespace ladle::core::Utils {

namespace {

std::string TrimmedAsset(std::string_view path) {
  return std::string(base::Trim(engine::Assets().Read(path).value_or("")));
}

}  // namespace

std::string GetAssetFromStreaming(std::string_view resPath, std::string_view suffix) {
  const std::string text = TrimmedAsset(fmt::format("{}.{}", resPath, suffix));
  // An absent asset reads as empty, so one that holds only white space falls back to the bare path
  // too.
  return text.empty() ? TrimmedAsset(resPath) : text;
}

std::vector<std::string> GetAllFilePaths(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> files;
  std::vector<std::string> deeper;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_directory()) {
      for (std::string& path : GetAllFilePaths(entry.path(), pattern)) deeper.push_back(std::move(path));
    } else if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0) {
      files.push_back(entry.path());
    }
  }
  // Matches from sub-folders are gathered apart so that this folder's own files come first. Within
  // a folder the order is that of directory_iterator, which is unspecified.
  files.insert(files.end(), deeper.begin(), deeper.end());
  return files;
}

}  // namespace ladle::core::Utils
