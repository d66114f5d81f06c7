// The rules behind the loading and transition screens: how each move changes where the player is.
#pragma once

#include <string_view>

namespace ladle::hud {

// Loads the chapter of the saved place, in whichever mode the player has entered. When one of its tables
// cannot be read, the game is ended as failed.
void LoadSavedChapter();

// Brings a player in endless mode back to normal play, if an update has added a city.
void LeaveEndlessForNewCity();

// Goes on to the next restaurant of the mode being played, and loads it. An event moves on within its own
// city, never in normal play.
void MoveToNextScene();

// Endless mode picks its city at take-off, so that the flight can name it. Normal play moves on at landing.
void TakeOff();
void Land();

// Loads the game that a cloud copy holds. If the copy is refused it loads the local one, and gives false.
bool RestoreCloudCopy(std::string_view json);

}  // namespace ladle::hud
