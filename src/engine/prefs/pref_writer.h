// The thread that writes preferences, so that a save costs the frame nothing. Frames that end close together
// are stored in one write.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/save_folder.h"

namespace ladle::engine {

class PrefWriter {
 public:
  explicit PrefWriter(std::unique_ptr<SaveFolder> folder);
  // Makes a last attempt at whatever is not yet stored.
  ~PrefWriter();

  void Submit(PrefChanges changes);
  // Writes at once, and waits. True if everything submitted is stored.
  bool Flush();
  // True from a failed write until one succeeds; meanwhile it keeps trying.
  bool Failing();

 private:
  void Run();
  bool Write(PrefChanges changes);

  std::unique_ptr<SaveFolder> folder_;

  std::mutex mutex_;
  std::condition_variable changed_;
  PrefChanges submitted_;
  std::uint64_t flushesAsked_ = 0;
  std::uint64_t flushesDone_ = 0;
  bool failing_ = false;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace ladle::engine
