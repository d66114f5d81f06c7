#include "inventory/register.h"

#include "inventory/equipment/register.h"

namespace ladle::inventory {

void RegisterInventory() { RegisterEquip(); }

}  // namespace ladle::inventory
