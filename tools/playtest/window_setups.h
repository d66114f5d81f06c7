// What each window needs before a player can tap their way to it: the least that makes its button show.
#pragma once

#include <string>
#include <string_view>

namespace ladle::playtest {

// What the club service, given by --clubs, holds for the player.
enum class ClubService {
  None,     // it is not needed
  Open,     // the stand-in's sample clubs, none of which the player has joined
  Member,   // the same, with the player in the first of them, 100001
  Removed,  // the player joined 100001 and was removed by its president, sample-1, with the notice of it
  Silent,   // nothing listens there
  Stalled,  // it takes every request and answers none
};

struct WindowSetup {
  std::string window;
  // Lines of script that bring the game to where the taps begin: short cuts such as `goto`, `gold` and
  // `set`. By default `enter`, on a fresh save.
  std::string script;
  // The options that the game starts with, where the window needs them.
  std::string region;  // --region
  std::string now;     // --now
  bool debug = false;  // --debug
  ClubService clubs = ClubService::None;
  bool offline = false;  // the device has no network
  // Words that the buttons on its way bear, apart from those of its name.
  std::string about;
  // Why no way is looked for, where a player does not meet the window by a few taps, or the search could
  // not tell that they had.
  std::string unreached;
};

// An empty one for a window that a fresh save reaches.
const WindowSetup& SetupFor(std::string_view window);

}  // namespace ladle::playtest
