// Makes the club windows and their views known to the templates.
#pragma once

namespace ladle::clubs {

void RegisterClubWindows();

}  // namespace ladle::clubs
