// The loop that paces the game to its window, and stands it still while the window cannot be seen.
#pragma once

#include "app/application.h"

namespace ladle::app {

// What the loop asks of the window that it runs in.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;

  // Delivers every waiting event. False if the window was closed, or the process told to end.
  virtual bool PumpEvents() = 0;
  virtual bool IsMinimised() const = 0;
  // Sleeps until there is an event.
  virtual void WaitForEvent() = 0;
  // Draws the game's frame and puts it on the screen.
  virtual void Show(Application& application) = 0;
};

// Plays frames on the machine's clock until the game wishes otherwise or the window is closed.
Application::Wish RunFrames(Application& application, FrameWindow& window);

}  // namespace ladle::app
