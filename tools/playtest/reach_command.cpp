// The way to a window, found by taps.
#include "playtest/commands.h"
#include "playtest/reach.h"

namespace ladle::playtest {

void AddReachCommand(Commands& commands) {
  commands.push_back({"reach WINDOW", [](Session& session, const Arguments& arguments) {
                        // All the work is done here: the constructor searches, follows the way
                        // once and throws if that fails, so only a way that has worked is printed.
                        const Reach reach(session, arguments.Text(0));
                        if (reach.Way().empty()) fmt::print("# {} shows with no tap\n", arguments.Text(0));
                        for (const WayStep& step : reach.Way()) fmt::print("{}\n", step.Line());
                      }});
}

}  // namespace ladle::playtest
