// Makes the dish boost's windows and panels known to templates.
#pragma once

namespace ladle::progression {

void RegisterDishSkill();

}  // namespace ladle::progression
