// A way of taps to a window, found as a player would find it: by trying what can be tapped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle::playtest {

class Session;

// A tap, or the back key.
struct WayStep {
  std::string path;  // of the node, to find it again; empty for the back key
  std::string name;  // the shortest that `tap` takes for it on that screen

  std::string Line() const { return path.empty() ? "back" : "tap " + name; }
};

// Brings the game to where the way begins, always to the same place.
using Beginning = std::function<void()>;

struct WayHints {
  // Words, apart from those of the window's name, that the buttons on the way may bear: "pet".
  std::string about;
  // Begins again after every try, for a way that the tries before might open or close.
  bool strict = false;
};

// From the beginning, tries every tap a few taps deep, the likeliest first, and the back key, until the
// window shows. Between tries it steps back with the back key or, where that does not lead back, begins again
// and taps its way forward. Fails if no way is found.
std::vector<WayStep> FindWay(Session& session, std::string_view window, const WayHints& hints,
                             const Beginning& begin);

// Begins again and goes along the way as a script would. Fails if it no longer leads to the window.
void FollowWay(Session& session, const std::vector<WayStep>& way, std::string_view window,
               const Beginning& begin);

}  // namespace ladle::playtest
