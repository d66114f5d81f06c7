// Hands what happens at the window to the running engine. SDL reports a touch as the mouse.
#pragma once

namespace ladle::engine {

class SdlScreen;

// Gives text fields the system's clipboard and input methods. The screen must outlive the runtime.
void ConnectTextEntry(const SdlScreen& screen);

// Delivers every waiting event. False if the window was closed, or the process told to end.
bool PumpEvents(const SdlScreen& screen);

// Sleeps until there is an event.
void WaitForEvent();

}  // namespace ladle::engine
