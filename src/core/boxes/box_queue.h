// The boxes that have been opened and wait to be revealed, oldest first.
#pragma once

#include <deque>
#include <optional>

#include "core/boxes/box_loot.h"
#include "core/requests/box_requests.h"

namespace ladle::core {

class BoxQueue {
 public:
  void Push(OpenedBox box) { boxes_.push_back(std::move(box)); }
  std::optional<OpenedBox> Pop();
  bool Empty() const { return boxes_.empty(); }
  int Count() const { return static_cast<int>(boxes_.size()); }

  // What the last box opened in the window left of its random state, for the next held box.
  BoxRandomState leftover = BoxRandomState::Plain;

 private:
  std::deque<OpenedBox> boxes_;
};

// The running game's one queue.
BoxQueue& Boxes();

}  // namespace ladle::core
