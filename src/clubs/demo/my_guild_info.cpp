/*
 * Shows one club, the one in Demo().demoGuildId, together with its members, and enables the quit,
 * chat and dismiss buttons only once the answers show that they apply. Opening the page sends two
 * independent requests, for the club and for its member list, and they touch different labels and
 * buttons, so either may be answered first. Each answer is logged, and its changes to the view are
 * posted to uiActions_, which Update runs. Leaving or dismissing returns to the GuildDemo scene
 * only when the request succeeds.
 */
#include "clubs/demo/my_guild_info.h"

#include <fmt/core.h>

#include "clubs/demo/demo_client.h"
#include "engine/templates/scenes.h"
#include "engine/ui/button.h"

namespace ladle::clubs {
namespace {

using club_client::Result;

}  // namespace

void MyGuildInfo::OnStart() {
  OnClick("back", &MyGuildInfo::back);
  OnClick("quitBtn", &MyGuildInfo::quitGuild);
  OnClick("dismissBtn", &MyGuildInfo::dismissGuild);
  OnClick("chatBtn", &MyGuildInfo::enterIM);
  for (const char* button : {"quitBtn", "chatBtn", "dismissBtn"})
    Find<engine::Button>(button).SetInteractable(false);
  club_client::DVGuildAgent& agent = Demo().agent;
  // Read before the request goes out, so the answer cannot change it. Dismissing needs both this
  // and an owner id equal to the user's own.
  const bool heldMine = agent.GetMyGuild().has_value();
  agent.GetGuildInfo(Demo().demoGuildId, [this, heldMine](const Result& result, const auto& guild) {
    if (!result || !guild) {
      Demo().agent.Log().D("获取公会信息失败, code: {}, msg: {}", result.code, result.msg);
      return;
    }
    Demo().agent.Log().D("公会信息:{}", JsonText(*guild));
    uiActions_.Post([this, heldMine, guild = *guild] {
      SetText("guildBadge", "公会头像:" + guild.badge());
      SetText("guildName", "公会名称:" + guild.name());
      SetText("guildDesc", "公会描述:" + guild.description());
      SetText("guildCount", fmt::format("公会人数:{}", guild.count()));
      SetText("guildStatus", fmt::format("公会状态:{}", guild.type()));
      SetText("guildLevel", fmt::format("入会等级:{}", guild.level()));
      if (heldMine && guild.owner_id() == Demo().agent.GetUserId()) {
        Find<engine::Button>("dismissBtn").SetInteractable(true);
      }
    });
  });
  agent.GetAllMembersWithGuild(Demo().demoGuildId, [this](const Result& result, const auto& list) {
    if (!result) {
      Demo().agent.Log().D("获取公会成员失败, code: {}, msg: {}", result.code, result.msg);
      return;
    }
    Demo().agent.Log().D("获取公会成员成功");
    if (!list) {
      Demo().agent.Log().D("无玩家信息");
      return;
    }
    const std::string text = ListText(*list);
    // A player who is not on the list keeps the quit and chat buttons disabled.
    for (const auto& member : *list) {
      if (member.user_id() != Demo().agent.GetUserId()) continue;
      uiActions_.Post([this] {
        Find<engine::Button>("quitBtn").SetInteractable(true);
        Find<engine::Button>("chatBtn").SetInteractable(true);
      });
    }
    Demo().agent.Log().D("玩家信息: {}", text);
    uiActions_.Post([this, text] { SetText("guildMember", "公会成员:\n" + text); });
  });
}

void MyGuildInfo::Update() {
  // Tasks go first, so that whatever they post to uiActions_ is shown in the same frame.
  Demo().tasks.RunAll();
  uiActions_.RunAll();
}

void MyGuildInfo::back() { engine::Scenes().Load("GuildDemo", engine::LoadMode::Single); }

void MyGuildInfo::quitGuild() {
  // A president does not quit: the same button dismisses the whole club.
  if (Demo().agent.IsPresident()) return dismissGuild();
  Demo().agent.QuitGuild([this](const Result& result) {
    if (!result) return Demo().agent.Log().D("退出公会失败, code: {}, msg: {}", result.code, result.msg);
    Demo().agent.Log().D("退出公会成功");
    uiActions_.Post([this] { back(); });
  });
}

void MyGuildInfo::dismissGuild() {
  Demo().agent.DismissGuild([this](const Result& result) {
    if (!result) return Demo().agent.Log().D("解散公会失败, code: {}, msg: {}", result.code, result.msg);
    Demo().agent.Log().D("解散公会成功");
    uiActions_.Post([this] { back(); });
  });
}

void MyGuildInfo::enterIM() {
  Demo().agent.Log().D("进入聊天室场景");
  if (Demo().agent.IsGuildMember()) engine::Scenes().Load("ImScene", engine::LoadMode::Single);
}

}  // namespace ladle::clubs
