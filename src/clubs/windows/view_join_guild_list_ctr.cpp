/*
 * Fills a scrolling list with recommended clubs, page by page. ShowWindow empties the list and
 * asks for page 1; Update watches the scroll position and asks for the next page near the end.
 * Both go through GetGuildList, whose reply appends rows and clears isLoad_, the flag that holds
 * Update back while a page is on its way.
 */
#include "clubs/windows/view_join_guild_list_ctr.h"

#include <utility>

#include "base/log.h"
#include "clubs/guild_mgr.h"
#include "clubs/windows/item_guild_join_in_ctr.h"
#include "core/settings/game_setting.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

void ViewJoinGuildListCtr::Bind() {
  OnClick("btJoinFormID", &ViewJoinGuildListCtr::Click_JoinFormID);
  OnClick("btClose", &ViewJoinGuildListCtr::CloseWindow);
}

void ViewJoinGuildListCtr::ShowWindow() {
  // Set before the first request, since Update would otherwise be free to ask for page 2 while
  // page 1 is still loading.
  isLoad_ = true;
  index_ = 1;
  count_ = 0;
  auto& list = Find<engine::ScrollView>("srJoinGuildList");
  list.SetNormalizedPosition({0, 1});
  normalizedPosition_ = 1;
  list.Content().DestroyChildrenNow();
  SetShown("viewLoading", true);
  GetGuildList();
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewJoinGuildListCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

void ViewJoinGuildListCtr::Update() {
  if (isLoad_ || !GetNode().IsActive()) return;
  const float position = Find<engine::ScrollView>("srJoinGuildList").NormalizedPosition().y;
  // The exchange stores the new position even when no page is asked for. The top is 1 and the end
  // 0: moving from 0.30 to 0.08 asks for a page, while resting at 0.08 or moving from 0.90 to 0.50
  // does not.
  if (position == std::exchange(normalizedPosition_, position) || position > kLoadThreshold) return;
  isLoad_ = true;
  base::LogInfo("加载!!!");
  ++index_;
  GetGuildList();
}

void ViewJoinGuildListCtr::GetGuildList() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  mgr->GetRecommendGuildList(index_, [self = engine::Handle<ViewJoinGuildListCtr>(this)](const auto& clubs) {
    if (!self) return;
    self->SetShown("viewLoading", false);
    engine::Node& content = self->Find<engine::ScrollView>("srJoinGuildList").Content();
    for (const auto& club : clubs) {
      // A full club is no club to offer.
      if (static_cast<int>(club.count()) >= core::Settings().clubMemberLimit) continue;
      engine::Node& row = engine::Instantiate("ItemGuildJoinInCtr", content);
      // Numbering runs on across pages and counts only the clubs shown: if the second of three
      // clubs is full, the other two become 1 and 2.
      row.SetName(fmt::format("itemJoinClub_{}", ++self->count_));
      row.Get<ItemGuildJoinInCtr>()->SetData(self->count_, club);
    }
    // Cleared after the rows are in, even when the page brought none, so scrolling can ask again.
    self->isLoad_ = false;
  });
}

void ViewJoinGuildListCtr::Click_JoinFormID() {
  const std::string id = Find<engine::TextField>("ifClubID").Text();
  if (id.empty()) {
    shell::TipsMgr::CreateTips(shell::Text("k_ifCantEmp"));
    return;
  }
  if (const auto mgr = GuildMgr::Instance()) mgr->JoinGuild(id, [](JoinAnswer) {});
}

}  // namespace ladle::clubs
