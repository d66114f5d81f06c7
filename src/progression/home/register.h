// Makes the home's scene and its parts known to templates.
#pragma once

namespace ladle::progression {

void RegisterHome();

}  // namespace ladle::progression
