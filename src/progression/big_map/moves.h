// The two ways out of a finished restaurant: renovating into the city's next, and flying on from its last.
// These decide and pay. The transition screen that the caller then loads takes the player there.
#pragma once

#include <optional>

#include "core/codes/box_type.h"

namespace ladle::progression {

// What leaving a restaurant of the current city grants.
struct SceneReward {
  std::optional<core::BoxType> box;  // none for a type that the game does not know
  int count = 0;
};
SceneReward RewardOfScene(int sceneId);

// Whether normal play has no restaurant after this one.
bool LeadsToEndlessMode(int sceneId);

// Whether the restaurant is finished, has not been left yet, and the game mode has somewhere to go.
bool CanMoveOn();

// Unclaimed pass rewards would be lost with the city, but hold the player only if they can be claimed.
bool IsHeldByPassRewards();

// False, and nothing changes, when the move is not allowed.
bool BeginRenovation();

enum class FlightResult { Begun, NeedsDownload, Refused };
FlightResult BeginFlight();

}  // namespace ladle::progression
