/*
 * Hands out opened boxes in the order they were pushed, from one queue shared through the service.
 */
#include "core/boxes/box_queue.h"

#include "engine/runtime/service.h"

namespace ladle::core {

std::optional<OpenedBox> BoxQueue::Pop() {
  if (boxes_.empty()) return std::nullopt;
  OpenedBox box = std::move(boxes_.front());
  boxes_.pop_front();
  return box;
}

BoxQueue& Boxes() { return engine::Service<BoxQueue>(); }

}  // namespace ladle::core
