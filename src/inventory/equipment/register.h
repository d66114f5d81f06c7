// Makes the equipment windows and their parts known to templates.
#pragma once

namespace ladle::inventory {

void RegisterEquip();

}  // namespace ladle::inventory
