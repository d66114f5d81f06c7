/*
 * Runs one thread that takes the submitted changes under the mutex and stores them with the mutex
 * released, so that callers never wait for the disk unless they flush. One condition variable
 * carries news both ways: work for the thread, and finished flushes for those who wait.
 */
#include "engine/prefs/pref_writer.h"

#include <chrono>
#include <utility>

#include "base/log.h"

namespace ladle::engine {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenWrites(250);
constexpr std::chrono::milliseconds kPauseAfterFailure(1000);
constexpr std::chrono::minutes kTimeBetweenBackups(2);

}  // namespace

// `thread_` is the last member, so all that `Run` uses exists before the thread starts.
PrefWriter::PrefWriter(std::unique_ptr<SaveFolder> folder)
    : folder_(std::move(folder)), thread_([this] { Run(); }) {}

PrefWriter::~PrefWriter() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void PrefWriter::Submit(PrefChanges changes) {
  {
    const std::scoped_lock lock(mutex_);
    MergeChanges(submitted_, std::move(changes));
  }
  changed_.notify_all();
}

bool PrefWriter::Flush() {
  std::unique_lock lock(mutex_);
  // If this is ticket 4, a write already under way has noted at most 3 and cannot satisfy it; only
  // a pass that begins later can.
  const std::uint64_t ticket = ++flushesAsked_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return flushesDone_ >= ticket; });
  return !failing_;
}

bool PrefWriter::Failing() {
  const std::scoped_lock lock(mutex_);
  return failing_;
}

void PrefWriter::Run() {
  const auto urgent = [this] { return stopping_ || flushesDone_ < flushesAsked_; };
  auto nextBackup = std::chrono::steady_clock::now();
  std::unique_lock lock(mutex_);
  for (bool last = false; !last;) {
    // A failure counts as work even with nothing submitted, since the folder still holds the
    // changes that it could not store.
    changed_.wait(lock, [&] { return urgent() || failing_ || !submitted_.empty(); });
    // Read before the changes are taken, so the pass that ends the loop includes everything
    // submitted before the stop.
    last = stopping_;
    const std::uint64_t flushes = flushesAsked_;
    PrefChanges changes = std::exchange(submitted_, {});

    lock.unlock();
    const bool written = Write(std::move(changes));
    const auto now = std::chrono::steady_clock::now();
    if (written && (last || now >= nextBackup)) {
      folder_->BackUp();
      nextBackup = now + kTimeBetweenBackups;
    }
    lock.lock();

    failing_ = !written;
    flushesDone_ = flushes;
    changed_.notify_all();
    // Gathers the frames that end meanwhile into the next write. A flush or a stop cuts the pause
    // short; a submit does not.
    changed_.wait_for(lock, failing_ ? kPauseAfterFailure : kPauseBetweenWrites, urgent);
  }
}

bool PrefWriter::Write(PrefChanges changes) {
  try {
    folder_->Store(std::move(changes));
    if (failing_) base::LogInfo("Saving works again");
    return true;
  } catch (const std::exception& error) {
    if (!failing_) base::LogError("Saving failed and will be tried again: {}", error.what());
    return false;
  }
}

}  // namespace ladle::engine
