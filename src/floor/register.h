// Lets templates use the floor's components.
#pragma once

namespace ladle::floor {

void RegisterFloor();

}  // namespace ladle::floor
