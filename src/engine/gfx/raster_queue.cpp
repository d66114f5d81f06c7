/*
 * Runs jobs on threads that one queue makes and others may borrow. Ask puts a job in its own
 * queue's waiting list, a thread in Work takes it, runs it with the mutex released and files the
 * result, and TakeDone hands the results out. One mutex guards the lists of every queue on the
 * same threads. A key stays in `asked_` from Ask until TakeDone, and IsBusy and WaitForAll rest on
 * that.
 */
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
  // Eight cores give 5, held to 4. Where the count of cores is unknown it is 0, which gives -3 and
  // so 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - kOtherThreads, 1, kMostThreads);
}

RasterQueue::RasterQueue(int threads) : shared_(std::make_shared<Threads>()) {
  shared_->queues.push_back(this);
  for (int i = 0; i < threads; ++i)
    shared_->threads.emplace_back([shared = shared_.get()] { Work(*shared); });
}

RasterQueue::RasterQueue(RasterQueue& lender) : shared_(lender.shared_) {
  const std::scoped_lock lock(shared_->mutex);
  shared_->queues.push_back(this);
}

RasterQueue::~RasterQueue() {
  {
    std::unique_lock lock(shared_->mutex);
    std::erase(shared_->queues, this);
    if (!shared_->queues.empty()) {
      // Its threads go on for the rest, once its own jobs under way are done.
      jobDone_.wait(lock, [this] { return working_ == 0; });
      return;
    }
    shared_->stopping = true;
  }
  shared_->jobAdded.notify_all();
  // This joins the threads, so the mutex must be free by now: they need it to see `stopping`.
  shared_->threads.clear();
}

void RasterQueue::Ask(const TileKey& key, RasterJob job) {
  {
    const std::scoped_lock lock(shared_->mutex);
    if (!asked_.insert(key).second) return;
    waiting_.push_back({key, std::move(job), turns_++});
  }
  shared_->jobAdded.notify_one();
}

std::vector<RasterQueue::Done> RasterQueue::TakeDone() {
  std::vector<std::pair<std::uint64_t, Done>> taken;
  {
    const std::scoped_lock lock(shared_->mutex);
    // From here on the same key may be asked for again.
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
  const std::scoped_lock lock(shared_->mutex);
  return !asked_.empty();
}

void RasterQueue::WaitForAll() {
  std::unique_lock lock(shared_->mutex);
  // An asked key is waiting, under way or done, so equal counts mean that nothing is left to run.
  jobDone_.wait(lock, [this] { return done_.size() == asked_.size(); });
}

void RasterQueue::Work(Threads& shared) {
  std::unique_lock lock(shared.mutex);
  while (true) {
    RasterQueue* queue = nullptr;
    shared.jobAdded.wait(lock, [&] {
      // A borrower has one thread at a time, so that it holds little memory at once.
      const auto found = std::ranges::find_if(shared.queues, [&shared](const RasterQueue* next) {
        return !next->waiting_.empty() && (next == shared.queues.front() || next->working_ == 0);
      });
      queue = found == shared.queues.end() ? nullptr : *found;
      return shared.stopping || queue;
    });
    if (shared.stopping) return;
    Waiting next = std::move(queue->waiting_.front());
    queue->waiting_.pop_front();
    ++queue->working_;
    lock.unlock();
    Rasterised result;
    try {
      result = next.job();
    } catch (const std::exception& error) {
      base::LogError("Cannot rasterise: {}", error.what());
    }
    // The tile is still wanted, and something must stand for it.
    if (result.bitmap.pixels.empty()) result.bitmap = Bitmap({1, 1});
    // The result and the count change under one lock, so a waiter never sees one without the
    // other. The thread then looks through the queues again itself, which is how a borrower's next
    // job starts without another notice.
    lock.lock();
    queue->done_.push_back({next.turn, {next.key, std::move(result)}});
    --queue->working_;
    queue->jobDone_.notify_all();
  }
}

}  // namespace ladle::engine
