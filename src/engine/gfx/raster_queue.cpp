#include "engine/gfx/raster_queue.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/log.h"

namespace ladle::engine {

int BackgroundRasterThreads() {
  // The frame loop, the sound and the saving each keep a thread busy at times.
  constexpr int kOtherThreads = 3;
  constexpr int kMostThreads = 4;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - kOtherThreads, 1, kMostThreads);
}

RasterQueue::RasterQueue(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

RasterQueue::~RasterQueue() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  jobAdded_.notify_all();
  threads_.clear();
}

void RasterQueue::Ask(const TileKey& key, RasterJob job) {
  {
    const std::scoped_lock lock(mutex_);
    if (!asked_.insert(key).second) return;
    waiting_.push_back({key, std::move(job), turns_++});
  }
  jobAdded_.notify_one();
}

std::vector<RasterQueue::Done> RasterQueue::TakeDone() {
  std::vector<std::pair<std::uint64_t, Done>> taken;
  {
    const std::scoped_lock lock(mutex_);
    for (const auto& [turn, done] : done_) asked_.erase(done.key);
    taken = std::exchange(done_, {});
  }
  std::ranges::sort(taken, {}, &std::pair<std::uint64_t, Done>::first);
  std::vector<Done> result;
  result.reserve(taken.size());
  for (auto& [turn, done] : taken) result.push_back(std::move(done));
  return result;
}

bool RasterQueue::IsBusy() const {
  const std::scoped_lock lock(mutex_);
  return !asked_.empty();
}

void RasterQueue::WaitForAll() {
  std::unique_lock lock(mutex_);
  jobDone_.wait(lock, [this] { return done_.size() == asked_.size(); });
}

void RasterQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    jobAdded_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    Rasterised result;
    try {
      result = next.job();
    } catch (const std::exception& error) {
      base::LogError("Cannot rasterise: {}", error.what());
    }
    // The tile is still wanted, and something must stand for it.
    if (result.bitmap.pixels.empty()) result.bitmap = Bitmap({1, 1});
    lock.lock();
    done_.push_back({next.turn, {next.key, std::move(result)}});
    jobDone_.notify_all();
  }
}

}  // namespace ladle::engine
