/*
 * Ties TaskWindow to the name under which windows are registered.
 */
#include "progression/tasks/register.h"

#include "progression/tasks/task_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterTasks() { shell::RegisterWindow<TaskWindow>("TaskWindow"); }

}  // namespace ladle::progression
