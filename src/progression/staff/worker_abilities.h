// What the special workers' levels add, in the words of their windows.
#pragma once

#include <string>

#include "core/tables/rows/progression_rows.h"

namespace ladle::progression {

// The skill that a level adds, with its value.
std::string WorkerAbilityText(const core::GameDatas::Worker& level);
// "+1 worker".
std::string ExtraWorkerText(int workers);

}  // namespace ladle::progression
