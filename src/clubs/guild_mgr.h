// The game's one door to the club and chat client. It signs the player in, keeps the club's season, runs
// the club actions that the windows ask for, and carries the club chat. It lives on the persistent object for
// the whole run; the client's answers and listeners run in its Update, on the main thread.
//
// Windows call it and show the result; it grants and charges nothing itself.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "base/signal.h"
#include "club_client/dv_guild_agent.h"
#include "clubs/my_club_info.h"
#include "clubs/routine_queue.h"
#include "core/notify/change_notifys.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

namespace ladle::clubs {

class MMessageListener;

// How a create or join ends for its caller.
enum class JoinAnswer { Success, Error, Applied };

// A member of the club's own chat note, sent as JSON text.
enum class ClubChatMessageKind { Salvaged = 0, Joined = 1, Leaved = 2, KickOut = 3 };

// The service's system notes that the game acts on.
enum class ClubSystemMessageType {
  MemberJoined = 101,
  MemberKicked = 102,
  MemberLeft = 103,
  OfflineKick = 500
};

// What a player removed while away is still owed: summed values by reward type, each type where it first
// came.
using UngetRewards = std::vector<std::pair<int, double>>;

class GuildMgr : public engine::Component, public engine::Singleton<GuildMgr> {
 public:
  template <class... Args>
  using Done = std::function<void(Args...)>;

  // Which club service the player belongs to: the release or the test one.
  const std::string& AppKey() const { return appKey_; }
  const std::string& ActivityId() const { return activityId_; }
  // Absent when the game runs without a club service.
  club_client::DVGuildAgent* Agent() const { return agent_.get(); }

  MyClubInfo myClubInfo;
  std::vector<MyPlayerInfo> myClubPlayerInfos;

  // Login and the player's record.
  void InitGuild();
  bool IsReady() const { return initState_ == InitState::Ready; }
  bool IsJoinGuild() const;
  bool IsManager() const;
  bool IsPresident() const;
  std::string ClubId() const;
  void SyncPlayerInfo();
  void UpdatePlayerInfo();
  // The profile that other members see, and the form in which it travels.
  static base::Json SetPlayerExtendInfo(bool isMember, int clubLv);
  static std::string Compress(const base::Json& profile);
  std::string CompressPlayerExtendInfo() const {
    return Compress(SetPlayerExtendInfo(IsJoinGuild(), myClubInfo.clubLv));
  }
  void ResetSaveClubData();

  // The season.
  void SyncSeasonFlag(Done<bool> callback, Done<bool> callback2);
  void GetSaSeasonClaimRecord(Done<bool> callback);
  void GetFetchSeasonMembers(Done<bool> callback);
  void SaFetchSeasonGuildInfo(Done<bool> callback);
  // Records the profit levels that the club has newly reached, one request each.
  void CheckProfitRewardsGet();
  // Answers whether the claim was recorded. The reward then counts as claimed, whatever the refresh says.
  void ClaimRewards(int rewardId, Done<bool> callback);
  void ClaimRewards(const std::vector<std::string>& rewardIds, Done<bool> callback);
  void GetMembersWithGuild(Done<const std::vector<club_client::wire::Player>&> callback);
  float AddClubProfit() const;
  // While the level at which the player joined is not yet known, no reward is theirs to claim.
  bool CanClaimRewards() const { return IsJoinGuild() && !recordJoinLevel_ && myClubInfo.CanClaimRewards(); }

  // Actions. Each answers once the service has done it. A founder pays, and raises CreateGuildSucc.
  void CreateGuild(const std::string& name, int minLv, bool isPrivate, Done<JoinAnswer> callback);
  // None while the player must wait after leaving a club: a toast says how long.
  void JoinGuild(const std::string& clubId, Done<JoinAnswer> callback);
  // "12h" while an hour or more is left, else the minutes rounded up: "20m".
  static std::string CooldownText(base::TimeSpan left);
  void QuitGuild();
  void KickMember(const std::string& userId, const std::string& name, Done<> callback);
  void UpdateClubInfo(int minLv, bool isPrivate, Done<bool> callback);
  void GetRecommendGuildList(int index, Done<const std::vector<club_client::wire::GuildInfo>&> callback);
  // Answers whether the service took the donation, so that the items go exactly when it did.
  void SaCommitContribute(int amount, Done<bool> callback);
  // Whether the player's season total is known, without which a donation would overwrite it.
  bool CanDonate() const { return IsJoinGuild() && myClubInfo.IsContributeKnown(); }
  void DismissGuild();
  // Reads the removal notices, one window at a time: each is reckoned against the record of claims that
  // the notices before it left.
  void CheckOfflineByKick();
  UngetRewards GetUngetReward(const std::string& json);
  // The club levels whose rewards a removal notice of `clubLv` owes, highest first.
  std::vector<std::string> RemovalClaims(int clubLv) const;
  // The notice has been paid and deleted: the next one shows. False when none is left, and the club may be
  // forgotten.
  bool AnswerRemovalNotice(const std::string& msgId);

  // The chat.
  void OnConnectedToIMSever();
  void SyncMessage();
  void SendMsg(ClubChatMessageKind kind, int contribute, const std::string& userId, const std::string& pName);
  // Chat and system messages, newest first, as the club view shows them.
  const club_client::MessageList& Messages() const { return messages_; }
  base::Signal<>& onMessages() { return onMessages_; }

  // The pause before the next attempt to reach the chat, 0 while it is reached; and the one after a pause.
  float ReconnectPause() const { return reconnectPause_; }
  static float NextReconnectPause(float pause);

  // Whether a club request, a chat send or an answer is still out.
  bool IsBusy() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override { tasks_.RunAll(); }
  void OnDestroy() override;

 private:
  enum class InitState { NotStarted = 0, LoggingIn = 1, Ready = 2, Failed = 3 };

  friend class MMessageListener;
  friend class MConnectStateListener;

  void Post(net::Task task) { tasks_.Post(std::move(task)); }
  void StartGuildInit();
  void RefreshPlayer();
  void Timer();
  void OnQuit();
  void OnDataModifyNotify(core::ChangeNotifys kind);
  // Leaving or being removed: the chat closes, and the season is forgotten.
  void ForgetClub();
  void Reconnect();
  void SetMessages(club_client::MessageList messages);
  void CountSend(int change) { sendsOut_ += change; }
  void OnJoined(const std::string& clubId, Done<JoinAnswer> callback);
  struct RemovalNotice {
    std::string messageId;
    std::string extents;
    int clubLv = 1;
  };
  void QueueRemovalNotice(const club_client::DVSystemMessage& msg);
  void ReadNextRemovalNotice();
  void OpenErrorWindow() const;
  // For a request that fails while the club window waits on it, which would otherwise stay silent.
  void OpenErrorWindowIfClubShown() const;

  std::string appKey_;
  std::string activityId_;
  std::unique_ptr<club_client::DVGuildAgent> agent_;
  std::shared_ptr<std::atomic<int>> requestsOut_ = std::make_shared<std::atomic<int>>(0);
  int sendsOut_ = 0;
  RoutineQueue tasks_;

  InitState initState_ = InitState::NotStarted;
  std::string loginUserId_;
  base::DateTime seaEndTime_;
  // The end of the last season announced as over: one that the service still holds past its end by this
  // clock, the clocks being apart, is asked for again without closing the club window again.
  base::DateTime announcedSeaEnd_;
  bool isCheckOfflineByKick_ = false;
  // Set by a create or join: the next season fetch notes the level at which the player came in.
  bool recordJoinLevel_ = false;
  UngetRewards rewards_;
  std::optional<base::Json> jsonData_;
  // The removal notices not yet answered, oldest first; the first may be showing.
  std::deque<RemovalNotice> removalNotices_;
  bool isRemovalShown_ = false;

  std::shared_ptr<MMessageListener> messageListener_;
  club_client::MessageList messages_;
  base::Signal<> onMessages_;
  // The pause before the next attempt to reach the chat; it doubles up to a minute.
  float reconnectPause_ = 0;
  engine::Timer reconnect_;
};

}  // namespace ladle::clubs
