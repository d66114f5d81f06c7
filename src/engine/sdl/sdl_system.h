// The little that the game asks of the desktop around it.
#pragma once

#include <string>

namespace ladle::engine {

struct DeviceInfo;

// Sets the language and the region to the user's, where the system names them.
void ReadSystemLocale(DeviceInfo& device);

// Hands the address to the desktop's opener without waiting for it. If that fails, `PumpEvents` raises
// `urlFailed` on a later frame.
void OpenInBrowser(const std::string& url);

// Takes an event that `OpenInBrowser` sent, and says whether it was one.
bool DeliverSystemEvent(const union SDL_Event& event);

}  // namespace ladle::engine
