/*
 * Answers reads from a map in memory and notes each real change in a second map, which the end of
 * a frame hands to the writer. Without a writer nothing is noted, so a store in memory runs
 * through the same code. The keys version moves only when a key comes or goes, which lets callers
 * hold on to pointers to values.
 */
#include "engine/prefs/pref_store.h"

#include <atomic>
#include <utility>

#include "engine/prefs/pref_writer.h"
#include "engine/prefs/save_folder.h"

namespace ladle::engine {
namespace {

// Counted across all stores, so that a new store never repeats an old one's version.
std::uint64_t NewKeysVersion() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

PrefStore::PrefStore() : keysVersion_(NewKeysVersion()) {}

PrefStore::PrefStore(const std::string& folder) : keysVersion_(NewKeysVersion()) {
  auto saves = std::make_unique<SaveFolder>(folder);
  // Copied before the folder is handed over, since from then on the writer's thread changes the
  // folder's own values.
  values_ = saves->Values();
  writer_ = std::make_unique<PrefWriter>(std::move(saves));
}

// Only hands over the last changes; the writer's destructor, which runs right after, stores them.
PrefStore::~PrefStore() { EndFrame(); }

template <class T>
const T* PrefStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

const PrefValue* PrefStore::Value(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

bool PrefStore::HasKey(std::string_view key) const { return values_.contains(key); }

std::vector<std::string> PrefStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PrefStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void PrefStore::Set(std::string_view key, PrefValue value) {
  const auto found = values_.find(key);
  // The type counts too: float 1 over int 1 is a change. Setting an equal value costs no write.
  if (found != values_.end() && found->second == value) return;
  if (writer_) changes_.insert_or_assign(std::string(key), value);
  if (found != values_.end()) {
    // Assigned in place, so pointers from `Value` stay good and the version need not move.
    found->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
    keysVersion_ = NewKeysVersion();
  }
}

void PrefStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Has to precede the erase, which destroys the key that `found` refers to.
  if (writer_) changes_.insert_or_assign(found->first, std::nullopt);
  values_.erase(found);
  keysVersion_ = NewKeysVersion();
}

void PrefStore::DeleteAll() {
  // `Keys` returns copies, so deleting does not disturb the loop.
  for (const std::string& key : Keys()) DeleteKey(key);
}

void PrefStore::EndFrame() {
  // Changes are noted only while there is a writer, so a map that is not empty implies one.
  if (!changes_.empty()) writer_->Submit(std::exchange(changes_, {}));
  if (std::exchange(isFlushAtFrameEnd_, false) && writer_) writer_->Flush();
}

bool PrefStore::Flush() {
  EndFrame();
  return !writer_ || writer_->Flush();
}

void PrefStore::Abandon() {
  // Cleared before the flush, which thus covers earlier frames only. Resetting the writer then
  // joins its thread and releases the folder.
  changes_.clear();
  if (writer_) writer_->Flush();
  writer_.reset();
}

bool PrefStore::SavingFails() const { return writer_ && writer_->Failing(); }

}  // namespace ladle::engine
