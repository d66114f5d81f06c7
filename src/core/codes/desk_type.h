// Who a desk serves.
#pragma once

namespace ladle::core {

enum class DeskType {
  Walk = 0,
  Car = 1,
  Balloon = 2,
  Vehicle = 3,
  Odin = 4,
};

}  // namespace ladle::core
