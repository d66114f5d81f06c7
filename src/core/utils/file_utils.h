// Loose files beside the tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ladle::core::Utils {

// The trimmed text of the asset "path.suffix"; when that is absent or empty, of the asset "path".
std::string GetAssetFromStreaming(std::string_view resPath, std::string_view suffix);

// The files of a folder whose names match a pattern such as "*.json", then those of its sub-folders.
std::vector<std::string> GetAllFilePaths(const std::string& folder, const std::string& pattern);

}  // namespace ladle::core::Utils
