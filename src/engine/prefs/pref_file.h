// Preferences as an SQLite file. However a write ends, the file holds all of it or none.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/prefs/pref_store.h"

namespace ladle::engine {

// The fault lies in the file, so trying again is of no use. A full disk, say, throws other exceptions.
class DamagedPrefFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

PrefValues ReadPrefFile(const std::filesystem::path& file);
// Makes the file, or replaces it.
void WritePrefFile(const std::filesystem::path& file, const PrefValues& values);
void UpdatePrefFile(const std::filesystem::path& file, const PrefChanges& changes);
// Moves the file together with the journal of an unfinished write, if it has one.
void MovePrefFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ladle::engine
