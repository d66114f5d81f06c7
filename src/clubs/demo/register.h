// Makes the developer scenes of the club client known to the templates.
#pragma once

namespace ladle::clubs {

void RegisterClubDemos();

}  // namespace ladle::clubs
