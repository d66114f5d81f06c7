// Registers the small windows that tell the player something once, or on demand.
#pragma once

namespace ladle::progression {

void RegisterNotices();

}  // namespace ladle::progression
