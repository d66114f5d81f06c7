#include "inventory/register.h"

#include "inventory/rewards/register.h"

namespace ladle::inventory {

void RegisterInventory() { RegisterRewards(); }

}  // namespace ladle::inventory
