// The little that the game asks of the desktop around it.
#pragma once

#include <string>

namespace ladle::engine {

struct DeviceInfo;

// Sets the language and the region to the user's, where the system names them.
void ReadSystemLocale(DeviceInfo& device);

void OpenInBrowser(const std::string& url);

}  // namespace ladle::engine
