// Callbacks that end with their owner. For use on one thread.
//
//   Signal<int> goldChanged;
//   Subscription subscription = goldChanged.Connect([](int gold) { ... });
//   goldChanged.Raise(10);
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ladle::base {

namespace detail {

struct Slot {
  virtual ~Slot() = default;
  bool connected = true;
  std::size_t index = 0;  // where its list holds it
};

// A signal's subscribers. While any raise is under way a slot is only marked as gone, so that indices
// stay valid and a callback is never destroyed while it runs. Outside a raise one that goes leaves a
// gap, closed up with the others once gaps make half the list, so that leaving costs the same however
// many stay.
class SlotList {
 public:
  class Raising {
   public:
    explicit Raising(std::shared_ptr<SlotList> list);
    ~Raising();
    Raising(const Raising&) = delete;
    Raising& operator=(const Raising&) = delete;

    // The next subscriber that was connected when the raise began and still is; null after the last.
    Slot* Next();

   private:
    std::shared_ptr<SlotList> list_;
    std::size_t next_ = 0;
    std::size_t end_;
  };

  void Add(std::shared_ptr<Slot> slot);
  void Remove(Slot& slot);
  void Clear();
  bool Empty() const;

 private:
  void Sweep();

  std::vector<std::shared_ptr<Slot>> slots_;  // null where one has left
  std::size_t gaps_ = 0;
  int raises_ = 0;
  bool needsSweep_ = false;
};

}  // namespace detail

// Keeps a callback connected for as long as it lives. It may outlive its signal.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SlotList> list, std::weak_ptr<detail::Slot> slot);
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void Disconnect();
  bool Connected() const;

 private:
  std::weak_ptr<detail::SlotList> list_;
  std::weak_ptr<detail::Slot> slot_;
};

// Calls its subscribers in the order in which they connected. A callback may connect (the newcomer waits
// for the next raise), disconnect anyone, raise again or destroy the signal.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&& other) noexcept {
    if (this != &other) {
      Clear();
      list_ = std::move(other.list_);
    }
    return *this;
  }
  ~Signal() { Clear(); }

  [[nodiscard]] Subscription Connect(Callback callback) {
    if (!list_) list_ = std::make_shared<detail::SlotList>();
    std::shared_ptr<detail::Slot> slot = std::make_shared<Slot>(std::move(callback));
    list_->Add(slot);
    return {list_, slot};
  }

  void Raise(Args... args) const {
    if (!list_) return;
    detail::SlotList::Raising raising(list_);
    while (detail::Slot* slot = raising.Next()) static_cast<Slot*>(slot)->callback(args...);
  }

  // Disconnects every subscriber.
  void Clear() {
    if (const auto list = std::move(list_)) list->Clear();
  }

  bool Empty() const { return !list_ || list_->Empty(); }

 private:
  struct Slot final : detail::Slot {
    explicit Slot(Callback function) : callback(std::move(function)) {}
    Callback callback;
  };

  std::shared_ptr<detail::SlotList> list_;
};

}  // namespace ladle::base
