// What each type of upgrade task does to the current restaurant.
#pragma once

#include "core/tables/rows/chapter_rows.h"

namespace ladle::progression {

// Changes the chapter's record and tells the floor. A desk or machine that it lacks is logged and skipped.
void UpgradeHandle(const core::GameDatas::UpgradeTask& task);

}  // namespace ladle::progression
