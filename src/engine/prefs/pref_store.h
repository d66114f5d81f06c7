// Everything that the game remembers between runs: integers, floats and texts under text keys.
//
// Reads and writes touch only memory, and belong to the main thread. `EndFrame` hands the frame's changes
// to a writer thread, which stores all of them or none.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ladle::engine {

class PrefWriter;

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// A key without a value is one that was deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// Says in one line, fit to show to the player, why a data folder cannot be used.
class PrefStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrefStore {
 public:
  // A store that lives in memory alone.
  PrefStore();
  // The store in `folder`, which is made if need be. Throws PrefStoreError when the folder cannot be
  // written or another game has it open.
  explicit PrefStore(const std::string& folder);
  // Flushes.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key that is absent, or holds a value of another type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;
  // Of whichever type; null if the key is absent.
  const PrefValue* Value(std::string_view key) const;
  // In sorted order.
  std::vector<std::string> Keys() const;
  // Changes whenever a key is added or deleted, and is never the same in two stores. While it stays, what
  // `Value` found stays where it was, and a key found absent stays absent.
  std::uint64_t KeysVersion() const { return keysVersion_; }

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Hands what has changed since the last call to the writer, without waiting, unless the frame is to be
  // stored before it ends.
  void EndFrame();
  // Has this frame's end wait until all that has changed is on disk, as it must when the frame shows the
  // player something granted: were the game to die once it has been seen, it must not be lost.
  void FlushAtFrameEnd() { isFlushAtFrameEnd_ = true; }
  // Ends the frame and waits for the writer. False if the write failed; it will be tried again.
  bool Flush();
  // As a crash would: waits for the writer to store what earlier frames handed over, and drops the changes
  // since, as well as any later one. The store goes on in memory alone.
  void Abandon();
  // True from a failed write until one succeeds; the writer keeps trying meanwhile. Never for a store in
  // memory.
  bool SavingFails() const;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);

  PrefValues values_;
  std::uint64_t keysVersion_;
  PrefChanges changes_;
  std::unique_ptr<PrefWriter> writer_;
  bool isFlushAtFrameEnd_ = false;
};

// The store of the running game.
PrefStore& Prefs();

}  // namespace ladle::engine
