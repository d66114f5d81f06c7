// The short celebration of a forged or hatched item: its cell swells, holds and settles again.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace ladle::inventory {

// Swells to twice its size in 0.5 s, holds, and settles back by 1.5 s; `settled` runs then.
void PlayShowcase(engine::Node& cell, std::function<void()> settled);

}  // namespace ladle::inventory
