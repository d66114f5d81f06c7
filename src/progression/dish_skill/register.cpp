/*
 * Registers the boost's panel and the dish entry as template views, then the two windows that use
 * them, one finding the panel and the other instantiating an entry per machine.
 */
#include "progression/dish_skill/register.h"

#include "progression/dish_skill/active_skill_window.h"
#include "progression/dish_skill/select_dish_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterDishSkill() {
  engine::Templates().Register<ItemSkillSelectDishCtr>("ItemSkillSelectDishCtr");
  engine::Templates().Register<ItemSelectFoodCtr>("ItemSelectFoodCtr");
  shell::RegisterWindow<ActiveSkillWindow>("ActiveSkillWindow");
  shell::RegisterWindow<SelectDishWindow>("SelectDishWindow");
}

}  // namespace ladle::progression
