// Registers the settings page, and the windows about language, saves and quitting.
#pragma once

namespace ladle::progression {

void RegisterSettings();

}  // namespace ladle::progression
