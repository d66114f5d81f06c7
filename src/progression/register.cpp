#include "progression/register.h"

#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterProgression() {}

}  // namespace ladle::progression
