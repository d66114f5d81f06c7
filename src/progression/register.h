// Makes the progression windows and their components known to templates.
#pragma once

namespace ladle::progression {

void RegisterProgression();

}  // namespace ladle::progression
