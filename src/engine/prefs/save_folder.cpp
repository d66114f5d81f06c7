/*
 * Guards the data folder with a lock, loads the save or its copy, and then applies changes to both
 * memory and disk. The values in memory are always complete, so a save that is missing or damaged
 * can be written afresh from them. Damaged files are renamed, not deleted.
 */
#include "engine/prefs/save_folder.h"

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/log.h"
#include "engine/prefs/pref_file.h"

namespace ladle::engine {
namespace {

void SetAside(const std::filesystem::path& file, const DamagedPrefFile& damage) {
  std::filesystem::path aside;
  // Takes the first free number: if save.db.unreadable-1 exists, the file becomes
  // save.db.unreadable-2.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  MovePrefFile(file, aside);
  base::LogWarning("{} cannot be read ({}); it is kept as {}", file.string(), damage.what(),
                   aside.filename().string());
}

std::optional<PrefValues> ReadOrSetAside(const std::filesystem::path& file) {
  // No result means missing or damaged. A readable save without entries gives an empty map, and so
  // does not bring in the copy.
  if (!std::filesystem::exists(file)) return std::nullopt;
  try {
    return ReadPrefFile(file);
  } catch (const DamagedPrefFile& damage) {
    SetAside(file, damage);
    return std::nullopt;
  }
}

}  // namespace

void MergeChanges(PrefChanges& changes, PrefChanges newer) {
  // `merge` moves over only the keys that `newer` lacks: {a: 1, b: 2} under {b: 3} becomes {a: 1,
  // b: 3}. Deletions win in the same way.
  newer.merge(changes);
  changes = std::move(newer);
}

SaveFolder::SaveFolder(const std::filesystem::path& folder)
    : save_(folder / "save.db"), backup_(folder / "save.backup.db") {
  // Comes before any reading, because that may undo an unfinished write or rename a file.
  Lock(folder);
  try {
    std::optional<PrefValues> values = ReadOrSetAside(save_);
    if (!values) values = ReadOrSetAside(backup_);
    if (values) values_ = std::move(*values);
  } catch (const std::exception& error) {
    throw PrefStoreError(fmt::format("cannot open the save in {}: {}", folder.string(), error.what()));
  }
}

void SaveFolder::Lock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Append mode creates the file without emptying it, and "e" keeps child processes started with
    // exec from inheriting the lock.
    if (access(folder.c_str(), W_OK) == 0) lock_.reset(std::fopen((folder / "save.lock").c_str(), "ae"));
    if (!lock_) error.assign(errno, std::generic_category());
  }
  if (error)
    throw PrefStoreError(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
  // The system drops this lock with the process, however that ends.
  if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw PrefStoreError(fmt::format("the game is already running with the data folder {}", folder.string()));
  }
}

void SaveFolder::Store(PrefChanges changes) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else {
      values_.erase(key);
    }
  }
  MergeChanges(unstored_, std::move(changes));
  try {
    if (!unstored_.empty() && std::filesystem::exists(save_)) UpdatePrefFile(save_, unstored_);
  } catch (const DamagedPrefFile& damage) {
    // With the file moved away, the check below finds no save and writes all values, not just the
    // changes.
    SetAside(save_, damage);
  }
  if (!std::filesystem::exists(save_)) WritePrefFile(save_, values_);
  // Reached only if nothing threw; otherwise the changes wait here for the next call.
  unstored_.clear();
}

void SaveFolder::BackUp() const {
  try {
    WritePrefFile(backup_, values_);
  } catch (const std::exception& error) {
    base::LogWarning("The copy of the save was not renewed: {}", error.what());
  }
}

}  // namespace ladle::engine
