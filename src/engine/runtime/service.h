// Where state lives that would otherwise be global: one object of each type for each running game.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ladle::engine {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() { Clear(); }

  template <class T>
  T& Get() {
    static const std::size_t slot = NextSlot();
    if (slot >= slots_.size() || !slots_[slot]) Put(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot].get());
  }

  // Destroys the services, the latest made first.
  void Clear();

 private:
  static std::size_t NextSlot();
  void Put(std::size_t slot, std::shared_ptr<void> service);

  std::vector<std::shared_ptr<void>> slots_;
  std::vector<std::size_t> madeOrder_;
};

Services& RunningServices();

// The running game's T: made at first use, destroyed with the Runtime.
template <class T>
T& Service() {
  return RunningServices().Get<T>();
}

}  // namespace ladle::engine
