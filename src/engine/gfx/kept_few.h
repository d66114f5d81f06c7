// The few things used last, by key, shared by the rasterising threads: what costs more to make again than to
// keep, such as a parsed document, for the next size of the same picture.
#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace ladle::engine {

template <class Key, class Value>
class KeptFew {
 public:
  explicit KeptFew(std::size_t most) : most_(most) {}

  // Hands over what is kept for `key`, which is then no longer kept, so that one thread at a time uses it.
  std::optional<Value> Take(const Key& key) {
    const std::scoped_lock lock(mutex_);
    for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
      if (kept->first != key) continue;
      std::optional<Value> value(std::move(kept->second));
      kept_.erase(kept);
      return value;
    }
    return std::nullopt;
  }

  // Keeps `value` as the one used last, dropping the one used longest ago beyond the most kept.
  void Put(Key key, Value value) {
    const std::scoped_lock lock(mutex_);
    for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
      if (kept->first != key) continue;
      kept_.erase(kept);
      break;
    }
    kept_.emplace_front(std::move(key), std::move(value));
    if (kept_.size() > most_) kept_.pop_back();
  }

 private:
  std::size_t most_;
  std::mutex mutex_;
  std::list<std::pair<Key, Value>> kept_;
};

}  // namespace ladle::engine
