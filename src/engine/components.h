// Makes the engine's own components known to templates.
#pragma once

namespace ladle::engine {

void RegisterComponents();

}  // namespace ladle::engine
