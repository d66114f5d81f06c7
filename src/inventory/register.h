// Makes the windows of boxes, rewards, equipment and pets, and their components, known to templates.
#pragma once

namespace ladle::inventory {

void RegisterInventory();

}  // namespace ladle::inventory
