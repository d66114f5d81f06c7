// Gets a player from wherever the game stands to an open restaurant with nothing over it.
#pragma once

namespace ladle::playtest {

class Session;

// By taps, through the loading screens and whatever windows come up. Fails if the way stays blocked.
void Enter(Session& session);

}  // namespace ladle::playtest
