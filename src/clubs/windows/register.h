// Makes the club windows and their views known to the templates.
#pragma once

namespace ladle::clubs {

// The windows that need the club service.
void RegisterClubWindows();
// Those that say why there is none to reach: locked, or no network.
void RegisterClubNotices();

}  // namespace ladle::clubs
