/*
 * Keeps named texts in a map when the folder is empty, and otherwise as files in that folder.
 */
#include "desktop/data_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/log.h"

namespace ladle::desktop {

std::optional<std::string> DataFiles::Read(const std::string& name) const {
  if (folder_.empty()) {
    const auto found = inMemory_.find(name);
    return found == inMemory_.end() ? std::nullopt : std::optional(found->second);
  }
  std::ifstream file(std::filesystem::path(folder_) / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool DataFiles::Write(const std::string& name, const std::string& text) {
  if (folder_.empty()) {
    inMemory_[name] = text;
    return true;
  }
  const std::string path = std::filesystem::path(folder_) / name;
  // The text goes to a draft beside the file and replaces it by a rename only once written, so a
  // write that fails midway touches the draft alone.
  const std::string draft = path + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  // Closing flushes what is still buffered, so a full disk may show only now, in the stream state
  // tested below.
  file.close();
  std::error_code error;
  if (file) std::filesystem::rename(draft, path, error);
  if (file && !error) return true;
  base::LogWarning("{} cannot be written", path);
  return false;
}

bool DataFiles::Remove(const std::string& name) {
  inMemory_.erase(name);
  std::error_code error;
  if (!folder_.empty()) std::filesystem::remove(std::filesystem::path(folder_) / name, error);
  // Removing a file that does not exist sets no error, so that counts as success.
  return !error;
}

}  // namespace ladle::desktop
