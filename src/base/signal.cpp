/*
 * Keeps a list of callback slots that may change while it is being raised. A Raising walks the
 * slots and counts itself in raises_; until that count is back to zero, removed slots are only
 * marked, and then Sweep drops them. A Subscription holds weak pointers to its list and slot, so
 * it keeps neither alive.
 */
#include "base/signal.h"

#include <algorithm>

namespace ladle::base {
namespace detail {

// Fixes the end at the current size, so slots added during the raise wait for the next one.
SlotList::Raising::Raising(std::shared_ptr<SlotList> list)
    : list_(std::move(list)), end_(list_->slots_.size()) {
  ++list_->raises_;
}

SlotList::Raising::~Raising() {
  --list_->raises_;
  list_->Sweep();
}

Slot* SlotList::Raising::Next() {
  while (next_ < end_) {
    Slot* slot = list_->slots_[next_++].get();
    if (slot && slot->connected) return slot;
  }
  return nullptr;
}

void SlotList::Add(std::shared_ptr<Slot> slot) {
  slot->index = slots_.size();
  slots_.push_back(std::move(slot));
}

void SlotList::Remove(Slot& slot) {
  slot.connected = false;
  // The slot stays in place, as its callback may be the one running and the raises under way count
  // by index.
  if (raises_ > 0) {
    needsSweep_ = true;
    return;
  }
  // The slot may have left already, with its index now past the end, at a gap or at another slot.
  if (slot.index >= slots_.size() || slots_[slot.index].get() != &slot) return;
  // It dies only once the list is in order again, as it may own subscriptions to this very list.
  const std::shared_ptr<Slot> gone = std::move(slots_[slot.index]);
  // Sweeps once more than half the entries are gaps: with 4 slots, the third removal does it. This
  // spares most removals a pass over the list.
  if (2 * ++gaps_ > slots_.size()) {
    needsSweep_ = true;
    Sweep();
  }
}

void SlotList::Clear() {
  for (const auto& slot : slots_) {
    if (slot) slot->connected = false;
  }
  needsSweep_ = true;
  Sweep();
}

bool SlotList::Empty() const {
  return std::ranges::none_of(slots_, [](const auto& slot) { return slot && slot->connected; });
}

void SlotList::Sweep() {
  if (raises_ > 0 || !needsSweep_) return;
  needsSweep_ = false;
  // A callback may own subscriptions to this very list, so it dies only once the list is in order again.
  std::vector<std::shared_ptr<Slot>> gone;
  for (auto& slot : slots_) {
    if (slot && !slot->connected) gone.push_back(std::move(slot));
  }
  std::erase(slots_, nullptr);
  gaps_ = 0;
  // Closing the gaps shifts later slots, and Remove finds a slot by its index.
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->index = i;
}

}  // namespace detail

Subscription::Subscription(std::weak_ptr<detail::SlotList> list, std::weak_ptr<detail::Slot> slot)
    : list_(std::move(list)), slot_(std::move(slot)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Disconnects the old slot at the end of this block, when the new pointers are already in
    // place.
    const Subscription previous = std::move(*this);
    list_ = std::move(other.list_);
    slot_ = std::move(other.slot_);
  }
  return *this;
}

Subscription::~Subscription() { Disconnect(); }

void Subscription::Disconnect() {
  // Both pointers are emptied first, so a second call does nothing.
  const auto list = std::exchange(list_, {}).lock();
  const auto slot = std::exchange(slot_, {}).lock();
  if (list && slot) list->Remove(*slot);
}

bool Subscription::Connected() const {
  const auto slot = slot_.lock();
  return slot && slot->connected;
}

}  // namespace ladle::base
