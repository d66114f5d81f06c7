// Makes the task window known to templates.
#pragma once

namespace ladle::progression {

void RegisterTasks();

}  // namespace ladle::progression
