/*
 * Logs the player in to the club service, follows changes of game account, and clears the club's
 * data when the player no longer belongs to it. A LoginSuccess notice leads to InitGuild, which
 * moves initState_ to LoggingIn and sends the player's profile; StartGuildInit then starts the
 * chat and ends in Ready. A failure in either step sets Failed, from which the next InitGuild
 * tries again. Timer, SyncPlayerInfo and UpdatePlayerInfo do nothing before Ready. The agent
 * exists only if a service URL is configured, so entry points test agent_ first.
 */
#include "clubs/guild_mgr.h"

#include <utility>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "clubs/club_settings.h"
#include "clubs/counted_http.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/records/endless_mgr.h"
#include "core/requests/club_requests.h"
#include "core/requests/requests.h"
#include "engine/runtime/app_events.h"
#include "shell/windows/base_window.h"
#include "shell/windows/hud.h"
#include "shell/windows/shell_requests.h"

namespace ladle::clubs {
namespace {

using club_client::Result;

// The service tells the game's two builds apart by these.
constexpr char kAppKey[] = "little-ladle";
constexpr char kTestAppKey[] = "little-ladle-test";
constexpr char kActivityId[] = "club_season_gp";
constexpr char kTestActivityId[] = "club_season_gp_test_1d";
constexpr int kPlatformCode = 1;
// Stored chat help older than this many minutes is let go at login: 5 days.
constexpr std::int64_t kHelpKeptMinutes = 7200;

// An empty slot leaves its key out of the profile. An item is stored as JSON text inside a string,
// not as a nested object, so a reader has to parse that value a second time.
void SetItem(base::Json& profile, const char* key, const core::EquipItem& item) {
  if (!item) return;
  base::Json record;
  base::WriteJson(record, *item);
  profile.Set(key, record.ToString());
}

}  // namespace

void GuildMgr::OnCreate() { SetInstance(this); }

void GuildMgr::OnStart() {
  const bool debug = core::NativeBridge::IsDebug();
  appKey_ = debug ? kTestAppKey : kAppKey;
  activityId_ = debug ? kTestActivityId : kActivityId;
  myClubInfo = {};
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) { OnDataModifyNotify(kind); }));
  Keep(core::NativeBridge::onTimer().Connect([this] { Timer(); }));
  Keep(engine::Events().quitting.Connect([this] { OnQuit(); }));

  const ClubSettings& settings = ClubService();
  // The subscriptions above stay active without an agent, so their handlers must cope with a null
  // agent_.
  if (settings.baseUrl.empty()) return;
  agent_ = std::make_unique<club_client::DVGuildAgent>(
      club_client::ClientOptions{.baseUrl = settings.baseUrl,
                                 .dataPath = settings.dataPath,
                                 .http = std::make_unique<CountedHttp>(net::MakeHttpClient(), requestsOut_)});
  agent_->Log().SetDebug(core::NativeBridge::IsUseLog());
  Keep(core::NativeBridge::onDebugSettings().Connect(
      [this] { agent_->Log().SetDebug(core::NativeBridge::IsUseLog()); }));
}

void GuildMgr::OnDestroy() {
  // The pending retry holds this, so it must not outlive the manager.
  reconnect_.Cancel();
  agent_.reset();
}

// Busy while an HTTP request or a chat send is unfinished, or while tasks are still queued.
bool GuildMgr::IsBusy() const { return *requestsOut_ > 0 || sendsOut_ > 0 || !tasks_.IsEmpty(); }

void GuildMgr::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::LoginSuccess) InitGuild();
}

// Can be called repeatedly: a login in progress is left alone, a finished one only refreshes the
// player, and a new or failed one starts over. If account A is Ready and B signs in, A's club is
// forgotten, the state drops to NotStarted, and the full login runs for B.
void GuildMgr::InitGuild() {
  if (!agent_) return;
  const std::string userId = core::NativeBridge::GetLoginUserID();
  // Another account signed in: its club is not this one's.
  if (initState_ == InitState::Ready && userId != loginUserId_) {
    base::LogInfo("club account changed from {} to {}", loginUserId_, userId);
    ForgetClub();
    initState_ = InitState::NotStarted;
  }
  switch (initState_) {
    case InitState::LoggingIn:
      return;
    case InitState::Ready:
      RefreshPlayer();
      return;
    case InitState::NotStarted:
    case InitState::Failed:
      break;
  }
  if (!core::NativeBridge::IsLogin()) return;
  if (userId.empty()) {
    base::LogInfo("初始化错误: UserID={}", userId);
    return;
  }
  // Set only after the checks above, so that a call made too early can be repeated, and before the
  // request, so that a second call doesn't start another login.
  initState_ = InitState::LoggingIn;
  // Another account's removal notices are not this one's.
  if (std::exchange(loginUserId_, userId) != userId) {
    removalNotices_.clear();
    isRemovalShown_ = false;
  }
  const ClubSettings& settings = ClubService();
  agent_->SetSociketIP(ChatHost(settings.baseUrl));
  agent_->SetSociketPORT(settings.chatPort);
  agent_->SetPlatformCode(kPlatformCode);
  agent_->SetUserId(userId);
  agent_->SetUserName(core::DataMgr::beanPlayer().PlayerName());
  agent_->SetRoutineHost(tasks_.Executor());
  agent_->SetConfig({.appKey = appKey_, .isInland = false});
  agent_->SyncPlayerInfo(core::EndlessMgr::EndlessLv(), "", core::NativeBridge::currentRegion(),
                         CompressPlayerExtendInfo(), [this](const Result& result) {
                           if (!result) {
                             // Leaving LoggingIn is essential here, because InitGuild returns at
                             // once in that state and could never retry.
                             initState_ = InitState::Failed;
                             base::LogError("同步玩家信息失败 code:{} msg:{}", result.code, result.msg);
                             OpenErrorWindowIfClubShown();
                             return;
                           }
                           StartGuildInit();
                         });
}

void GuildMgr::StartGuildInit() {
  agent_->StartGuildInit([this](const Result& result) {
    if (!result) {
      initState_ = InitState::Failed;
      base::LogError("公会初始化失败 code:{} msg:{}", result.code, result.msg);
      OpenErrorWindowIfClubShown();
      return;
    }
    agent_->GetAllHistoryMessage(kHelpKeptMinutes, 0);
    base::LogInfo("club profile: {}", agent_->GetCurrentUserExtentInfo());
    // Must follow the successful init, as it relies on the agent knowing whether the player is a
    // member.
    OnConnectedToIMSever();
    SyncSeasonFlag({}, [this](bool flagKnown) {
      // Only requests the check; Timer carries it out later, once the state is Ready and the HUD
      // exists.
      if (flagKnown) isCheckOfflineByKick_ = true;
    });
    initState_ = InitState::Ready;
  });
}

// Asks the service for the player's current role behind a waiting window, which is closed before
// the result is looked at so that an error doesn't leave it open.
void GuildMgr::RefreshPlayer() {
  core::Open(shell::WaittingRequest{});
  agent_->GetPlayerInfo(loginUserId_, [this](const Result& result,
                                             const std::optional<club_client::wire::Player>& player) {
    shell::Close<shell::WaittingRequest>();
    if (!result) {
      base::LogError("获取主角数据出错, code: {}, msg: {}", result.code, result.msg);
      OpenErrorWindow();
      return;
    }
    // The service says the player has no club while the agent still counts a member, so the local
    // club data is cleared. An answer without a player changes nothing.
    if (player && player->role() == static_cast<int>(club_client::PlayerRole::NO_GUILD) && IsJoinGuild()) {
      ForgetClub();
    }
    CheckOfflineByKick();
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::UpdateGuildPlayerInfo);
  });
}

void GuildMgr::Timer() {
  if (!agent_ || initState_ != InitState::Ready) return;
  // A default DateTime means that no season end is pending. A difference of exactly zero already
  // counts as ended.
  if (seaEndTime_ != base::DateTime() && seaEndTime_ - core::NativeBridge::Now() <= base::TimeSpan()) {
    // Remembers the end time last announced. If the same end time is set again, the flag is synced
    // once more but SeasonEnd isn't repeated.
    if (std::exchange(announcedSeaEnd_, seaEndTime_) != seaEndTime_)
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SeasonEnd);
    // Cleared before the sync, so that the following ticks don't send the same request while the
    // answer is on its way.
    seaEndTime_ = {};
    SyncSeasonFlag({}, {});
  }
  // Until a scene with the HUD is loaded, the check waits.
  if (isCheckOfflineByKick_ && shell::Hud::Instance()) {
    // Cleared first, so one request leads to one check.
    isCheckOfflineByKick_ = false;
    CheckOfflineByKick();
  }
}

void GuildMgr::OnQuit() {
  if (!agent_) return;
  if (IsJoinGuild()) core::club::SetSaveClubId(ClubId());
  if (initState_ == InitState::Ready && agent_->IsConnected()) agent_->CloseConnection();
}

// Needs a non-null agent_. The retry is cancelled before the connection is closed, so it can't
// reopen it. initState_ is left alone: a removed player stays Ready, and InitGuild resets the
// state itself when the account changes.
void GuildMgr::ForgetClub() {
  reconnect_.Cancel();
  if (agent_->IsConnected()) agent_->CloseConnection();
  agent_->QuitGuildInfo();
  messageListener_.reset();
  myClubInfo.seasonClubInfo.reset();
  myClubInfo.clubLv = 0;
  myClubInfo.clubExp = 0;
  myClubInfo.clubNeedExp = 0;
  myClubInfo.clubExpProgress = 0;
  myClubInfo.totalClubExp = 0;
  myClubInfo.SetPlayerContribute(0);
  myClubInfo.rewardIdList.clear();
  myClubPlayerInfos.clear();
  // Comes last because it raises the message signal, and handlers should find the rest of the club
  // data already cleared.
  SetMessages({});
}

bool GuildMgr::IsJoinGuild() const { return agent_ && agent_->IsGuildMember(); }
bool GuildMgr::IsManager() const { return agent_ && agent_->IsManager(); }
bool GuildMgr::IsPresident() const { return agent_ && agent_->IsPresident(); }
std::string GuildMgr::ClubId() const { return agent_ ? agent_->GetMyGuildId() : std::string(); }

// Sends the full profile again, with the name set anew because it may have changed since login.
// The callback captures nothing and only logs, so it doesn't depend on the manager still being
// there.
void GuildMgr::SyncPlayerInfo() {
  if (!agent_ || initState_ != InitState::Ready) return;
  agent_->SetUserName(core::DataMgr::beanPlayer().PlayerName());
  agent_->SyncPlayerInfo(core::EndlessMgr::EndlessLv(), "", core::NativeBridge::currentRegion(),
                         CompressPlayerExtendInfo(), [](const Result& result) {
                           if (result) {
                             base::LogInfo("同步玩家信息成功 code:{} msg:{}", result.code, result.msg);
                           } else {
                             base::LogError("同步玩家信息失败 code:{} msg:{}", result.code, result.msg);
                           }
                         });
}

void GuildMgr::UpdatePlayerInfo() {
  if (!agent_ || initState_ != InitState::Ready) return;
  // Ready alone isn't enough, since signing out doesn't reset it here.
  if (core::NativeBridge::GetLoginUserID().empty() || !core::NativeBridge::IsLogin()) return;
  agent_->UpdateCurrentUser(
      core::EndlessMgr::EndlessLv(), CompressPlayerExtendInfo(), [](const Result& result) {
        if (result) {
          base::LogInfo("更新用户信息成功");
        } else {
          base::LogError("更新用户信息失败, code: {}, msg: {}", result.code, result.msg);
        }
      });
}

// Builds and returns the profile without changing the manager. City and scene go out counted from
// 1, so index 0 is sent as 1. A player without a club gets level 0, whatever clubLv says.
base::Json GuildMgr::SetPlayerExtendInfo(bool isMember, int clubLv) {
  const core::BeanEquip& equip = core::DataMgr::beanEquip();
  base::Json profile = base::Json::Object();
  profile.Set("el", core::EndlessMgr::EndlessCount.Get());
  profile.Set("cc", core::DataMgr::CurrCity() + 1);
  profile.Set("cs", core::DataMgr::CurrScene() + 1);
  SetItem(profile, "hat", equip.GetEquipHat());
  SetItem(profile, "clothing", equip.GetEquipClothing());
  SetItem(profile, "handL", equip.GetEquipLeftHand());
  SetItem(profile, "handR", equip.GetEquipRightHand());
  SetItem(profile, "pet1", equip.GetEquipPet1());
  SetItem(profile, "pet2", equip.GetEquipPet2());
  SetItem(profile, "ring", equip.GetEquipRing());
  SetItem(profile, "necklace", equip.GetEquipNecklace());
  profile.Set("sex", core::DataMgr::beanPlayer().PlayerSex());
  profile.Set("es", core::EndlessMgr::EndlessStart.Get());
  profile.Set("gl", isMember ? clubLv : 0);
  base::LogInfo("PlayerExtendInfo={}", profile.ToString());
  return profile;
}

// Gzip output is binary, so Base64 turns it into text that fits a string field. A reader has to
// undo the Base64 first, then the gzip.
std::string GuildMgr::Compress(const base::Json& profile) {
  return base::Base64Encode(base::Gzip(profile.ToString()));
}

void GuildMgr::ResetSaveClubData() { core::club::JoinClubLv.Set(1); }

void GuildMgr::OpenErrorWindow() const { core::Open(core::GuildErrorRequest{}); }

// Login can fail in the background, so the error window opens only if the player has the club
// window up. RefreshPlayer, which shows a waiting window, reports its errors in any case.
void GuildMgr::OpenErrorWindowIfClubShown() const {
  if (shell::IsShowed<core::GuildRequest>()) OpenErrorWindow();
}

}  // namespace ladle::clubs
