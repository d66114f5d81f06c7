#include "inventory/register.h"

#include "inventory/equipment/register.h"
#include "inventory/rewards/register.h"

namespace ladle::inventory {

void RegisterInventory() {
  RegisterEquip();
  RegisterRewards();
}

}  // namespace ladle::inventory
