// Where the game's files are. Each of these throws, with a line fit for the player, if there is no such
// place.
#pragma once

#include <string>

namespace ladle::app {

// Beside the program, in the build folder or where it was installed. A folder that lacks a part is refused.
std::string FindAssetFolder();

// These follow the XDG base directories.
std::string DefaultDataFolder();
std::string DefaultLogFolder();
std::string DefaultCacheFolder();

}  // namespace ladle::app
