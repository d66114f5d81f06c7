/*
 * Answers the core's questions about the club by asking the current GuildMgr on every call, and
 * keeps no state of its own. Without a manager the queries fall back to false, an empty id, level
 * 0 or flag -1, and the three update calls do nothing.
 */
#include "clubs/guild_club_state.h"

#include "clubs/guild_mgr.h"

namespace ladle::clubs {
namespace {

// Until the manager exists, the player is in no club.
class GuildClubState final : public core::ClubState {
 public:
  bool HasService() const override { return true; }
  bool IsMember() const override { return Mgr() && Mgr()->IsJoinGuild(); }
  std::string ClubId() const override { return Mgr() ? Mgr()->ClubId() : std::string(); }
  // IsMember also covers a missing manager, so Mgr() is not null where the level is read.
  int ClubLv() const override { return IsMember() ? Mgr()->myClubInfo.clubLv : 0; }
  int SeasonFlag() const override { return Mgr() ? Mgr()->myClubInfo.GetFlag() : -1; }
  bool CanClaimRewards() const override { return Mgr() && Mgr()->CanClaimRewards(); }
  void InitGuild() override {
    if (Mgr()) Mgr()->InitGuild();
  }
  void UpdatePlayerInfo() override {
    if (Mgr()) Mgr()->UpdatePlayerInfo();
  }
  void SyncPlayerInfo() override {
    if (Mgr()) Mgr()->SyncPlayerInfo();
  }

 private:
  static engine::Handle<GuildMgr> Mgr() { return GuildMgr::Instance(); }
};

}  // namespace

std::unique_ptr<core::ClubState> MakeGuildClubState() { return std::make_unique<GuildClubState>(); }

}  // namespace ladle::clubs
