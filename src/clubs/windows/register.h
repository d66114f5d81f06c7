// Makes the club windows and their views known to the templates.
#pragma once

namespace ladle::clubs {

// The club window with its pop-ups, and the notices that say why there is no club to reach: locked, or no
// network. They are there with or without a club service.
void RegisterClubWindows();

}  // namespace ladle::clubs
