/*
 * Drives the shared demo client from one scene of text boxes and buttons. A press runs in Button's
 * wrapper, which calls a handler; the handler reads its boxes, asks the agent, and hands it a
 * callback that turns the answer into a line. Answers come back through Demo().tasks and lines
 * through uiActions_, and Update runs both, so without it no answer shows. InitSDK comes first,
 * since it names the user and the chat host to the agent. The accept and reject handlers work on
 * the message that the last list query kept.
 */
#include "clubs/demo/guild_demo.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "clubs/club_settings.h"
#include "clubs/demo/demo_client.h"
#include "engine/draw/label.h"
#include "engine/runtime/runtime.h"
#include "engine/templates/scenes.h"
#include "engine/ui/text_field.h"

namespace ladle::clubs {
namespace {

using club_client::GuildJoinModle;
using club_client::Result;
using club_client::wire::GuildInfo;
using club_client::wire::Player;

constexpr char kTestActivityId[] = "club_season_gp_test_1d";

// A record with just the ids set. The club id stays empty unless the caller gives one, as
// setManager and unsetManager do.
Player PlayerOf(const std::string& userId, const std::string& guildId = {}) {
  Player player;
  player.set_user_id(userId);
  player.set_guild_id(guildId);
  return player;
}

// A number field: its default when empty, and nothing when it holds no whole number.
int Number(const std::string& text, int empty) {
  // An empty box is no error, so the caller's default stands in for it: Page gives 1, Count 50,
  // the level 0 and the club type -1.
  if (text.empty()) return empty;
  const auto number = base::TryParseInt(text);
  // Thrown, not defaulted, so that a typing slip such as "1x" stops the press before its request
  // goes out; Button catches it.
  if (!number) throw std::invalid_argument(fmt::format("{} is no number", text));
  return *number;
}

// One bracketed group for each invitation, run together on a single line; an empty list gives an
// empty text.
std::string Invitations(const std::vector<club_client::Invitation2JoinMsg>& list) {
  std::string text;
  for (const auto& msg : list) {
    text += fmt::format("(messageId:{}, guildId:{}, guildName:{}, ctime:{})", msg.messageId, msg.guildId,
                        msg.guildName, msg.ctime);
  }
  return text;
}

// The same shape as Invitations, but with the player who applies where that one has the club.
std::string Applications(const std::vector<club_client::Apply2JoinMsg>& list) {
  std::string text;
  for (const auto& msg : list) {
    text += fmt::format("(messageId:{}, UserId:{}, UserName:{}, ctime:{})", msg.messageId, msg.userId,
                        msg.userName, msg.ctime);
  }
  return text;
}

}  // namespace

void GuildDemo::OnCreate() { Demo().agent.Log().SetDebug(true); }

void GuildDemo::OnStart() {
  Demo().agent.Log().SetDebug(true);
  // Each name is looked up with "bt" before it: "InitSDK" is the scene's button "btInitSDK".
  Button("InitSDK", &GuildDemo::InitSDK);
  Button("startGuildInit", &GuildDemo::startGuildInit);
  Button("createGuild", &GuildDemo::createGuild);
  Button("updateGuildInfo", &GuildDemo::updateGuildInfo);
  Button("dismissGuild", &GuildDemo::dismissGuild);
  Button("getRecommandGuild", &GuildDemo::getRecommandGuild);
  Button("getRankingSorce", &GuildDemo::getRankingSorce);
  Button("getRecommandUser", &GuildDemo::getRecommandUser);
  Button("searchGuild", &GuildDemo::searchGuild);
  Button("searchUser", &GuildDemo::searchUser);
  Button("getMembersInGuild", &GuildDemo::getMembersInGuild);
  Button("transferGuild", &GuildDemo::transferGuild);
  Button("applyToJoinGuild2", &GuildDemo::applyToJoinGuild2);
  Button("inviteUser", &GuildDemo::inviteUser);
  Button("quitGuild", &GuildDemo::quitGuild);
  Button("kickoutFromGuild", &GuildDemo::kickoutFromGuild);
  Button("SendOfflineSystemMsg", &GuildDemo::SendOfflineSystemMsg);
  Button("getGuildInfo", &GuildDemo::getGuildInfo);
  Button("getInvitation2JoinGuildList", &GuildDemo::getInvitation2JoinGuildList);
  Button("handleInvitation2JoinMsgAccept", &GuildDemo::handleInvitation2JoinMsgAccept);
  Button("handleInvitation2JoinMsgReject", &GuildDemo::handleInvitation2JoinMsgReject);
  Button("setManager", &GuildDemo::setManager);
  Button("unsetManager", &GuildDemo::unsetManager);
  Button("updateUserInfo", &GuildDemo::updateUserInfo);
  Button("getApplication", &GuildDemo::getApplication);
  Button("agreeApplication", &GuildDemo::agreeApplication);
  Button("disagreeApplication", &GuildDemo::disagreeApplication);
  Button("enterIM", &GuildDemo::enterIM);
  Button("SyncSeasonFlag", &GuildDemo::SyncSeasonFlag);
  // The one button whose name differs from its method's.
  Button("MyGuildInfo", &GuildDemo::showMyGuild);
}

void GuildDemo::Update() {
  // Answers run before the lines and scene loads, so what an answer posts to uiActions_ is carried
  // out in the same Update.
  Demo().tasks.RunAll();
  uiActions_.RunAll();
}

// A number that is no number ends the press in the log, and sends nothing.
void GuildDemo::Button(const char* operation, void (GuildDemo::*handler)()) {
  OnClick(fmt::format("bt{}", operation), [this, handler] {
    // Catches only what is thrown during the press. The boxes are therefore read before a request
    // is sent and not inside its callback, which runs later.
    try {
      (this->*handler)();
    } catch (const std::invalid_argument& error) {
      base::LogError("{}", error.what());
    }
  });
}

std::string GuildDemo::Field(std::string_view name) const { return Find<engine::TextField>(name).Text(); }
void GuildDemo::Clear(std::string_view name) const { Find<engine::TextField>(name).SetText(""); }

// Takes the id that the next request is about. A press writes the prompt straight to the tip,
// while answers go through toast. With `clear` the box is emptied as the id is taken, so the next
// operation starts from a new one.
std::optional<std::string> GuildDemo::Key(bool isGuild, bool clear) {
  std::string key = Field("inputKey");
  if (key.empty()) {
    SetText("tipText", isGuild ? "请在搜索key中输入公会id" : "请在搜索key中输入用户id");
    return std::nullopt;
  }
  if (clear) Clear("inputKey");
  return key;
}

void GuildDemo::toast(const std::string& msg) {
  // Posted, not set at once, so that the text changes in Update; msg is copied because the
  // caller's string may be gone by then.
  uiActions_.Post([this, msg] { SetText("tipText", msg); });
}

void GuildDemo::toastUser(const std::string& msg) {
  uiActions_.Post([this, msg] { SetText("userInfo", msg); });
}

void GuildDemo::Report(const Result& result, const std::string& success, const std::string& failure) {
  // A failure text must end where the code belongs, since the code follows it directly: "解散公会失败,
  // code: " with code 5 and msg "x" reads "解散公会失败, code: 5, msg: x". On success neither code nor
  // message is shown.
  const std::string text = result ? success : fmt::format("{}{}, msg: {}", failure, result.code, result.msg);
  toast(text);
  Demo().agent.Log().D("{}", text);
}

// Read at the press: an empty page box and "20" in the count box ask for page 1 with 20 entries.
int GuildDemo::Page() const { return Number(Field("searchPage"), 1); }
int GuildDemo::Count() const { return Number(Field("searchNumber"), 50); }

club_client::GuildSettings GuildDemo::Settings() const {
  // The remainder keeps the number at 2147483647 or below. Each call draws anew, so an empty name
  // and an empty badge get separate draws.
  const auto random = [] { return std::to_string(engine::Rng().Next() % 2'147'483'648U); };
  std::string name = Field("createGuildName");
  std::string badge = Field("createGuildBadge");
  std::string description = Field("createGuildDesc");
  // Both Number calls can throw, in which case no settings are made and neither CreateGuild nor
  // UpdateGuildInfo is called.
  return {.guildName = name.empty() ? "随机公会_" + random() : name,
          .guildBadge = badge.empty() ? random() : badge,
          .description = description.empty() ? "这里是公会描述" : description,
          .minLevel = Number(Field("createGuildLevel"), 0),
          .geo = Field("guildGeo"),
          .joinModle = static_cast<GuildJoinModle>(Number(Field("guildType"), -1))};
}

void GuildDemo::setUserInfoUI() {
  const club_client::DVGuildAgent& agent = Demo().agent;
  const auto& guild = agent.GetMyGuild();
  std::string role = "非公会玩家";
  // A plain member is shown with the club's id, a manager or president with the club's name. The
  // president is looked for only among managers, so IsManager has to hold for both titles. If
  // neither test holds, the role stays "非公会玩家".
  if (agent.IsGuildMember() && !agent.IsManager()) {
    role = agent.GetMyGuildId() + "公会玩家";
  } else if (agent.IsManager()) {
    // The agent may hold no club record, so a missing one leaves the name out and is not read.
    role = (guild ? guild->name() : "") + (agent.IsPresident() ? "公会会长" : "公会管理员");
  }
  toastUser(fmt::format("UID:{} U_NAME:{} 玩家身份:{}", userid_, username_, role));
}

void GuildDemo::InitSDK() {
  // Checked before anything is changed: without an id, the earlier user and the agent's settings
  // stay as they were.
  if (Field("inputUserid").empty()) {
    SetText("tipText", "初始化未设置用户,请输入用户id");
    return;
  }
  userid_ = Field("inputUserid");
  username_ = Field("inputUserName");
  club_client::DVGuildAgent& agent = Demo().agent;
  // Host, user, queue and config are all set before SyncPlayerInfo, so that the sync is asked with
  // the new user in place.
  agent.SetSociketIP(ChatHost(ClubService().baseUrl));
  agent.SetUserId(userid_);
  agent.SetUserName(username_);
  agent.SetRoutineHost(Demo().tasks.Executor());
  agent.SetConfig({.appKey = "little-ladle-demo", .isInland = false});
  const std::string level = Field("inputUserLevel");
  const std::string icon = Field("inputUserIcon");
  agent.Log().D("xxxx:{},{}{}", level, level.size(), icon.size());
  // The level is parsed as an argument, so a bad one throws with the user already set on the
  // agent, but before the sync is asked.
  agent.SyncPlayerInfo(
      Number(level, 0), icon, Field("userGeo"), "userExtenInfo", [this](const Result& result) {
        // Report would drop the code and message on success; here they are shown either way.
        const std::string text = fmt::format(
            "{}{} msg:{}", result ? "同步玩家信息成功 code:" : "同步玩家信息失败 code:", result.code,
            result.msg);
        toast(text);
        Demo().agent.Log().D("{}", text);
        // A successful sync goes straight on to the club setup; the button for startGuildInit runs
        // the same step by hand.
        if (result && !userid_.empty()) startGuildInit();
      });
}

void GuildDemo::startGuildInit() {
  Demo().agent.Log().D("start guild init");
  Demo().agent.StartGuildInit([this](const Result& result) {
    // History is asked for only once the setup has succeeded. No callback is passed, so its answer
    // is not shown here.
    if (result) Demo().agent.GetAllHistoryMessage(7200, 0);
    const std::string text = fmt::format(
        "{}{} msg:{}", result ? "公会初始化成功 code:" : "公会初始化失败 code:", result.code, result.msg);
    toast(text);
    Demo().agent.Log().D("{}", text);
    // Runs on failure too, so the user line shows whichever role the agent then holds.
    setUserInfoUI();
  });
}

void GuildDemo::createGuild() {
  Demo().agent.CreateGuild(Settings(), [this](const Result& result) {
    const auto& guild = Demo().agent.GetMyGuild();
    // The success text is built before Report looks at the result, and so after a failure too; the
    // test for a missing record covers that case.
    Report(result, "创建公会成功: " + (guild ? JsonText(*guild) : ""), "创建公会失败, code: ");
  });
}

void GuildDemo::updateGuildInfo() {
  // Settings fills empty boxes here as for a new club, so an empty name box sends a random name,
  // not the present one.
  Demo().agent.UpdateGuildInfo(Settings(), [this](const Result& result) {
    const auto& guild = Demo().agent.GetMyGuild();
    Report(result, "更新公会信息成功: " + (guild ? JsonText(*guild) : ""), "更新公会信息失败, code: ");
  });
}

void GuildDemo::dismissGuild() {
  Demo().agent.DismissGuild(
      [this](const Result& result) { Report(result, "解散公会成功", "解散公会失败, code: "); });
}

void GuildDemo::getRecommandGuild() {
  Demo().agent.GetRecommondedGuilds(Page(), Count(), [this](const Result& result, const auto& list) {
    Report(result, "获取推荐公会成功", "获取推荐公会失败, code: ");
    // A second line, on success only: both go to the log, and the tip ends on the later one. An
    // answer without a list gets its own text. The last argument can stay empty because a good
    // result never uses it.
    if (result) Report(result, list ? "公会信息: " + ListText(*list) : "无公会信息", "");
  });
}

void GuildDemo::getRankingSorce() {
  Demo().agent.GetRankingSorce(
      "country.guild.ranking", 0, 10, "CN", [this](const Result& result, const auto& list) {
        Report(result, "获取公会排行榜成功", "获取公会排行榜失败, code: ");
        if (result) Report(result, list ? "获取公会排行榜: " + ListText(*list) : "无公会排行榜", "");
      });
}

void GuildDemo::getRecommandUser() {
  Demo().agent.GetRecommondedPlayers(Page(), Count(), [this](const Result& result, const auto& list) {
    Report(result, "获取推荐玩家成功", "获取推荐玩家失败, code: ");
    if (result) Report(result, list ? "玩家信息: " + ListText(*list) : "无玩家信息", "");
  });
}

void GuildDemo::searchGuild() {
  const auto key = Key(true);
  // An empty box has already put its prompt on the tip, so the handler only has to stop.
  if (!key) return;
  Demo().agent.SearchGuilds(*key, Page(), Count(), [this](const Result& result, const auto& list) {
    Report(result, "搜索公会成功", "搜索公会失败, code: ");
    if (result) Report(result, list ? "公会信息: " + ListText(*list) : "无公会信息", "");
  });
}

void GuildDemo::searchUser() {
  const auto key = Key(false);
  if (!key) return;
  Demo().agent.SearchPlayers(*key, Page(), Count(), [this](const Result& result, const auto& list) {
    Report(result, fmt::format("搜索玩家成功，{}", result.code), "搜索玩家失败, code: ");
    if (result) Report(result, list ? "玩家信息: " + ListText(*list) : "无玩家信息", "");
  });
}

void GuildDemo::getMembersInGuild() {
  const auto key = Key(true);
  if (!key) return;
  Demo().agent.GetAllMembersWithGuild(*key, [this](const Result& result, const auto& list) {
    Report(result, "获取公会成员成功", "获取公会成员失败, code: ");
    if (!result) return;
    // A success without a list has to end here, as the lines below read its size.
    if (!list) return Report(result, "无玩家信息", "");
    toast(fmt::format("玩家信息 size: {}  {}", list->size(), ListText(*list)));
    Demo().agent.Log().D("玩家信息size: {}{}", list->size(), ListText(*list));
  });
}

void GuildDemo::transferGuild() {
  const auto key = Key(false);
  if (!key) return;
  Demo().agent.TransferGuild(PlayerOf(*key), [this](const Result& result) {
    Report(result, "转移公会成功", "转移公会失败, code: ");
  });
}

void GuildDemo::applyToJoinGuild2() {
  // The id stays in the box, so that the next press can use the same club.
  const auto key = Key(true, false);
  if (!key) return;
  Demo().agent.Apply2JoinGuild(*key, SampleExtents(), [this](const Result& result) {
    // Success covers two outcomes, told apart by the code: kJoinedById means that the player is in
    // the club at once, another code that the application was sent. On failure Report ignores this
    // text.
    const std::string joined =
        result.code == club_client::kJoinedById
            ? "直接进入公会成功"
            : fmt::format("成功发送申请入会申请, code: {}, msg: {}", result.code, result.msg);
    Report(result, joined, "申请入会失败, code: ");
  });
}

void GuildDemo::inviteUser() {
  const auto key = Key(false);
  if (!key) return;
  Demo().agent.Invitation2JoinGuild(PlayerOf(*key), [this](const Result& result) {
    Report(result, "邀请入会成功", "邀请入会失败, code: ");
  });
}

void GuildDemo::quitGuild() {
  Demo().agent.QuitGuild(
      [this](const Result& result) { Report(result, "退出公会成功", "退出公会失败, code: "); });
}

void GuildDemo::kickoutFromGuild() {
  const auto key = Key(false);
  if (!key) return;
  Demo().agent.KickoutFromGuild(
      PlayerOf(*key), [this](const Result& result) { Report(result, "踢人成功", "踢人失败, code: "); });
}

void GuildDemo::SendOfflineSystemMsg() {
  Demo().agent.SendOfflineSystemMsg("test_uid", 9001, "test_uid 升级到1000级", "extnts",
                                    [this](const Result& result) {
                                      Report(result, "发送升级系统消息成功", "发送升级系统消息失败, code: ");
                                    });
}

void GuildDemo::getGuildInfo() {
  const auto key = Key(true);
  if (!key) return;
  // Kept before the request, so the club page has the id even if this answer is a failure.
  Demo().demoGuildId = *key;
  if (const auto& mine = Demo().agent.GetMyGuild()) Demo().agent.Log().D("我的公会信息:{}", JsonText(*mine));
  Demo().agent.GetGuildInfo(*key, [this](const Result& result, const std::optional<GuildInfo>& guild) {
    Report(result, "公会信息:" + (guild ? JsonText(*guild) : ""), "获取公会信息失败, code: ");
  });
}

void GuildDemo::getInvitation2JoinGuildList() {
  Demo().agent.GetInvitation2JoinGuildList([this](const Result& result, const auto& list) {
    // Dropped first, so that a failed or empty query leaves nothing for accept and reject to act
    // on. Otherwise the first entry is kept: of three invitations, the first is the one that can
    // be answered.
    lastMessage_.reset();
    if (result && list && !list->empty()) lastMessage_ = list->front();
    Report(result, list && !list->empty() ? "查询入会邀请成功:" + Invitations(*list) : "查询入会邀请成功",
           "查询入会邀请失败, code: ");
  });
}

void GuildDemo::handleInvitation2JoinMsgAccept() {
  // A result made up as good, so that Report prints the first text; no request is sent.
  if (!lastMessage_) return Report({true, 0, ""}, "无入会邀请", "");
  Report({true, 0, ""}, "入会邀请:" + Invitations({*lastMessage_}), "");
  Demo().agent.HandleInvitation2JoinMsg(*lastMessage_, true, [this](const Result& result) {
    // Given up whatever the answer is, so a failed accept needs a new list query before it can be
    // tried again.
    lastMessage_.reset();
    Report(result, "接受入会邀请成功", "接受入会邀请失败, code: ");
  });
}

void GuildDemo::handleInvitation2JoinMsgReject() {
  if (!lastMessage_) return Report({true, 0, ""}, "无入会邀请", "");
  Demo().agent.HandleInvitation2JoinMsg(*lastMessage_, false, [this](const Result& result) {
    lastMessage_.reset();
    Report(result, "拒绝入会邀请成功", "拒绝入会邀请失败, code: ");
  });
}

void GuildDemo::setManager() {
  const auto key = Key(false);
  if (!key) return;
  // Unlike in transferGuild and kickoutFromGuild, the record also carries the user's own club id,
  // as the agent holds it at the press.
  Demo().agent.AddGuildManager(PlayerOf(*key, Demo().agent.GetMyGuildId()), [this](const Result& result) {
    lastMessage_.reset();
    Report(result, "设为管理员成功", "设为管理员失败, code: ");
  });
}

void GuildDemo::unsetManager() {
  const auto key = Key(false);
  if (!key) return;
  Demo().agent.DelGuildManager(PlayerOf(*key, Demo().agent.GetMyGuildId()), [this](const Result& result) {
    lastMessage_.reset();
    Report(result, "取消管理员成功", "取消管理员失败, code: ");
  });
}

void GuildDemo::updateUserInfo() {
  Demo().agent.UpdateCurrentUser(0, "extentUpadatee", 36234730, [this](const Result& result) {
    lastMessage_.reset();
    Report(result, "更新用户信息成功", "更新用户信息失败, code: ");
  });
}

void GuildDemo::getApplication() {
  Demo().agent.GetApply2JoinUserList([this](const Result& result, const auto& list) {
    // Applications have their own field, so reading them leaves a kept invitation alone. The first
    // entry is the one that agree and disagree answer.
    lastApplyMessage_.reset();
    if (result && list && !list->empty()) lastApplyMessage_ = list->front();
    Report(result, list && !list->empty() ? "查询入会申请成功:" + Applications(*list) : "查询入会申请成功",
           "查询入会申请失败, code: ");
  });
}

void GuildDemo::agreeApplication() {
  if (!lastApplyMessage_) return Report({true, 0, ""}, "无入会申请", "");
  Demo().agent.HandleApply2JoinMsg(*lastApplyMessage_, true, [this](const Result& result) {
    // Cleared on failure as well, so one listed application is good for one try.
    lastApplyMessage_.reset();
    Report(result, "接受入会申请成功", "接受入会申请失败, code: ");
  });
}

void GuildDemo::disagreeApplication() {
  if (!lastApplyMessage_) return Report({true, 0, ""}, "无入会申请", "");
  Demo().agent.HandleApply2JoinMsg(*lastApplyMessage_, false, [this](const Result& result) {
    lastApplyMessage_.reset();
    Report(result, "拒绝入会申请成功", "拒绝入会申请失败, code: ");
  });
}

void GuildDemo::enterIM() {
  Demo().agent.Log().D("进入公会活动场景");
  // The agent's own state is asked first, so a player known to have no club is told so with no
  // request sent.
  if (!Demo().agent.IsGuildMember()) {
    toast("未加入公会，不能进入聊天室");
    return;
  }
  uiActions_.Post([] { engine::Scenes().Load("ImScene", engine::LoadMode::Single); });
  Demo().agent.GetPlayerInfo(userid_, [this](const Result& result, const std::optional<Player>& player) {
    if (!result || !player) {
      toast("获取玩家信息失败，不能进入聊天室");
      return;
    }
    Demo().agent.Log().I("myLevel: {}", player->level());
    if (player->guild_id().empty() ||
        club_client::GetPlayerRole(player->role()) == club_client::PlayerRole::NO_GUILD) {
      toast("未加入公会，不能进入聊天室");
      return;
    }
    uiActions_.Post([] { engine::Scenes().Load("ImScene", engine::LoadMode::Single); });
  });
}

void GuildDemo::SyncSeasonFlag() {
  // The id is whatever stands in the box at the press, not userid_. The answer goes only to the
  // game's log, so the callback needs nothing from the scene.
  Demo().agent.SAGetSeasonFlag(
      kTestActivityId, Field("inputUserid"), [](const Result& result, const auto& flag) {
        if (result && flag) {
          base::LogInfo("SAGetSeasonFlag 获取赛季标识 成功{}", flag->ToString());
        } else {
          base::LogInfo("SAGetSeasonFlag 获取赛季标识失败code：{} msg:{}", result.code, result.msg);
        }
      });
}

void GuildDemo::showMyGuild() {
  // Posted, so that the scene changes in Update and not in the middle of the press.
  uiActions_.Post([] { engine::Scenes().Load("MyGuildInfo", engine::LoadMode::Single); });
}

}  // namespace ladle::clubs
