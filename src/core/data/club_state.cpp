/*
 * Holds the one club object that the game talks to, in a service that is created with a do-nothing
 * club inside. Callers of Club() therefore need no null check before the real feature is wired in.
 */
#include "core/data/club_state.h"

#include <utility>

#include "base/log.h"
#include "engine/runtime/service.h"

namespace ladle::core {

namespace {

const engine::TextPref kSaveClubId{"SaveClubId"};

class NoClub final : public ClubState {
 public:
  bool HasService() const override { return false; }
  bool IsMember() const override { return false; }
  std::string ClubId() const override { return {}; }
  int ClubLv() const override { return 0; }
  int SeasonFlag() const override { return 0; }
  bool CanClaimRewards() const override { return false; }
  void InitGuild() override {}
  void UpdatePlayerInfo() override {}
  void SyncPlayerInfo() override {}
};

struct WiredClub {
  std::unique_ptr<ClubState> state = std::make_unique<NoClub>();
};

}  // namespace

std::string club::SaveClubId() { return kSaveClubId.Get(); }

void club::SetSaveClubId(std::string id) {
  // Logged before the move, which may leave the id empty.
  base::LogInfo("SaveClubId:{}", id);
  kSaveClubId.Set(std::move(id));
}

ClubState& Club() { return *engine::Service<WiredClub>().state; }

// The new state must not be null, as Club() dereferences it unchecked. The former one is destroyed
// here, and references to it with it.
void WireClubState(std::unique_ptr<ClubState> state) {
  engine::Service<WiredClub>().state = std::move(state);
}

}  // namespace ladle::core
