// Rasterises pictures and glyphs on threads of its own, so that a frame that meets many new ones need not
// wait for them all. A job must only read what outlives the queue.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/bitmap.h"

namespace ladle::engine {

// A rasterised bitmap, and the point that it is placed by, in pixels from its top left.
struct Rasterised {
  Bitmap bitmap;
  Vec2 origin;
};

using RasterJob = std::function<Rasterised()>;

// As many threads as leave the rest of the game's threads a core each, and at least one.
int BackgroundRasterThreads();

class RasterQueue {
 public:
  struct Done {
    TileKey key;
    Rasterised result;
  };

  explicit RasterQueue(int threads);
  // Rasterises on `lender`'s threads, one job at a time, which they take only while `lender` has none
  // waiting: it costs no thread of its own nor slows what `lender` is asked for. `lender` must outlive it.
  explicit RasterQueue(RasterQueue& lender);
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;
  // Finishes the jobs under way and drops the rest.
  ~RasterQueue();

  // Queues `job` for `key`, unless the key is queued or done and not yet taken.
  void Ask(const TileKey& key, RasterJob job);
  // What is done since the last call, in the order asked for, so that an atlas that takes them in turn is
  // laid out alike however the threads ran.
  std::vector<Done> TakeDone();
  // Whether anything asked for has not been taken.
  bool IsBusy() const;
  // Until everything asked for is done.
  void WaitForAll();

 private:
  struct Waiting {
    TileKey key;
    RasterJob job;
    std::uint64_t turn;
  };

  // What the threads share with every queue that they work for, the one that made them first.
  struct Threads {
    std::mutex mutex;
    std::condition_variable jobAdded;
    std::vector<RasterQueue*> queues;
    bool stopping = false;
    std::vector<std::jthread> threads;
  };

  static void Work(Threads& shared);

  std::shared_ptr<Threads> shared_;
  // The rest is guarded by the shared mutex.
  std::condition_variable jobDone_;
  std::deque<Waiting> waiting_;
  std::vector<std::pair<std::uint64_t, Done>> done_;
  std::unordered_set<TileKey, TileKeyHash> asked_;
  std::uint64_t turns_ = 0;
  int working_ = 0;
};

}  // namespace ladle::engine
