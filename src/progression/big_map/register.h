// Makes the big map's windows and views known to templates.
#pragma once

namespace ladle::progression {

void RegisterBigMap();

}  // namespace ladle::progression
