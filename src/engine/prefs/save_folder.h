// The folder that holds the save and its last good copy, locked for one game while this object lives.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/prefs/pref_store.h"

namespace ladle::engine {

// Lays `newer` over `changes`.
void MergeChanges(PrefChanges& changes, PrefChanges newer);

class SaveFolder {
 public:
  // Reads the save, or the copy if the save is missing or cannot be read. Throws PrefStoreError.
  explicit SaveFolder(const std::filesystem::path& folder);

  const PrefValues& Values() const { return values_; }

  // Stores all the changes or none. If it throws, the next call stores them along with its own.
  void Store(PrefChanges changes);
  // Renews the last good copy. If that fails the old one stays.
  void BackUp() const;

 private:
  void Lock(const std::filesystem::path& folder);

  std::filesystem::path save_;
  std::filesystem::path backup_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_{nullptr, std::fclose};
  PrefValues values_;
  PrefChanges unstored_;
};

}  // namespace ladle::engine
