// Makes the windows of the timed events and their components known to templates.
#pragma once

namespace ladle::events {

void RegisterEvents();

}  // namespace ladle::events
