#include "engine/runtime/service.h"

#include <atomic>
#include <utility>

namespace ladle::engine {

std::size_t Services::NextSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Services::Put(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = std::move(service);
  madeOrder_.push_back(slot);
}

void Services::Clear() {
  // A destructor may ask for another service, so take them out one at a time.
  while (!madeOrder_.empty()) {
    const std::shared_ptr<void> last = std::move(slots_[madeOrder_.back()]);
    madeOrder_.pop_back();
  }
}

}  // namespace ladle::engine
