#include "inventory/register.h"

namespace ladle::inventory {

void RegisterInventory() {}

}  // namespace ladle::inventory
