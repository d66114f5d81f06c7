/*
 * Runs the club view: its tabs, the club's level and profit, and the next reward to claim.
 * ShowWindow resets the view, draws what the manager already holds, then asks for newer data; the
 * answers arrive in callbacks that test a handle and redraw their own part. Change notices repeat
 * these refreshes while the view is active. isInit_ turns true once the members have loaded: until
 * then the loading note stands on the members and messages tabs, and no open event has been sent.
 */
#include "clubs/windows/view_club_ctr.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "clubs/club_rewards.h"
#include "clubs/guild_mgr.h"
#include "clubs/windows/club_members.h"
#include "clubs/windows/club_notes.h"
#include "clubs/windows/guild_window.h"
#include "clubs/windows/toggle_club_group.h"
#include "clubs/windows/view_salvage_ctr.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/requests/club_requests.h"
#include "core/settings/game_setting.h"
#include "core/utils/time_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "floor/actors/outfits.h"
#include "inventory/rewards/reward_base.h"
#include "shell/texts/text.h"

namespace ladle::clubs {
namespace {

// Donated, joined, left and removed: each has its own background.
constexpr int kNoteKinds = 4;

// How long ago a note was written, in its largest whole unit.
std::string AgeText(base::TimeSpan age) {
  // Fractions are cut, not rounded: 90 minutes gives 1h. A note stamped ahead of the local clock
  // has a negative age, fails each test and ends as 0s.
  if (age.TotalDays() >= 1) return fmt::format("{}d", static_cast<long long>(age.TotalDays()));
  if (age.TotalHours() >= 1) return fmt::format("{}h", static_cast<long long>(age.TotalHours()));
  if (age.TotalMinutes() >= 1) return fmt::format("{}m", static_cast<long long>(age.TotalMinutes()));
  return fmt::format("{}s", std::max(0LL, static_cast<long long>(age.TotalSeconds())));
}

}  // namespace

void ViewClubCtr::Bind() {
  OnClick("btShowClubInfo", [] {
    if (const auto window = GuildWindow::Instance()) window->ShowClubInfo();
  });
  OnClick("btClaimRewards", &ViewClubCtr::Click_ClaimRewards);
  OnClick("btHelpRewards", [] { core::Open(core::GuildRewardsRequest{}); });
  tabs_.clear();
  // Each listener holds its tab's place.
  tabs_.reserve(3);
  for (const auto& [name, tab] : {std::pair{"togMember", Tab::Members}, std::pair{"togEquip", Tab::Donation},
                                  std::pair{"togMsg", Tab::Messages}}) {
    // The listener added next captures the address of this element. The three tabs fill the
    // reserved room exactly; a fourth without a larger reserve could move the earlier ones and
    // leave their listeners with dangling pointers.
    tabs_.emplace_back(Find<engine::Toggle>(name));
    tabs_.back().AddListener(*this, [this, tab](bool on) {
      // A tab turning off needs no work, since ShowTab for the one turning on sets the panels of
      // them all.
      if (on) ShowTab(tab);
    });
  }
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) { OnDataModifyNotify(kind); }));
  if (const auto mgr = GuildMgr::Instance()) Keep(mgr->onMessages().Connect([this] { RefreshMessages(); }));
}

void ViewClubCtr::OnDisable() {
  // The close event goes out only if the open one did, that is, if the members had loaded.
  if (std::exchange(isInit_, false)) core::OrkMgr::Event_team_open(core::Behavior::close);
}

void ViewClubCtr::ShowWindow() {
  // Cleared before ShowTab, which reads it to decide on the loading note.
  isInit_ = false;
  GetNode().SetActive(true);
  // Each opening starts at the members, their tab grown already.
  tabs_[0].SetScale();
  for (std::size_t tab = 0; tab < tabs_.size(); ++tab) tabs_[tab].SetOn(tab == 0);
  // The members toggle may be on already, and then its listener hears no change, so the panels are
  // set directly.
  ShowTab(Tab::Members);
  const auto mgr = GuildMgr::Instance();
  SetShown("viewLeader", mgr && mgr->IsPresident());
  RefreshState();
  RefreshMessages();
  // The reward panel starts out empty, and changes once the claim record has been read.
  SetShown("viewHaveRewards", false);
  SetShown("viewEmptyRewards", true);
  UpdateRewardsState();
  if (!mgr) return;
  // The result is ignored: after a failure too, the state is drawn from what the manager holds.
  mgr->SaFetchSeasonGuildInfo([self = engine::Handle<ViewClubCtr>(this)](bool) {
    if (self) self->RefreshState();
  });
  // Last opening's members give way to the loading note.
  auto& members = Find<engine::ScrollView>("svMember");
  members.SetNormalizedPosition({0, 1});
  members.Content().DestroyChildrenNow();
  memberClicks_.clear();
  RefreshMembers();
  // New messages reach the list through the onMessages connection made in Bind.
  mgr->SyncMessage();
}

void ViewClubCtr::ShowTab(Tab tab) {
  tab_ = tab;
  const auto mgr = GuildMgr::Instance();
  const bool isMax = mgr && mgr->myClubInfo.IsClubMax();
  SetShown("viewMember", tab == Tab::Members);
  SetShown("viewMessage", tab == Tab::Messages);
  // The members and the news wait for the members' season.
  SetShown("viewLoading", tab != Tab::Donation && !isInit_);
  SetShown("viewClubMax", tab == Tab::Donation && isMax);
  const bool donating = tab == Tab::Donation && !isMax;
  SetShown("viewSalvage", donating);
  // The items are built again each time this tab is shown, so calling ShowTab anew is enough to
  // refresh them.
  if (donating) Find<ViewSalvageCtr>("viewSalvage").CreateEquipItems();
}

void ViewClubCtr::RefreshState() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  const MyClubInfo& club = mgr->myClubInfo;
  SetText("tClubName", mgr->Agent() && mgr->Agent()->GetMyGuild() ? mgr->Agent()->GetMyGuild()->name() : "");
  auto& bar = Find<engine::Slider>("sExpProgress");
  if (club.clubLv == 0) {
    SetText("tClubLv", shell::Text("k_Level", ""));
    bar.SetValue(0);
    SetText("sExpProgress/tValue", "xp");
  } else {
    SetText("tClubLv", club.IsClubMax() ? shell::Text("k_Level", base::Format("{0} ({1})", club.clubLv,
                                                                              shell::Text("k_max")))
                                        : shell::Text("k_Level", club.clubLv));
    // At the last level the bar is held full, whatever progress is stored.
    bar.SetValue(club.IsClubMax() ? 1 : club.clubExpProgress);
    SetText("sExpProgress/tValue", club.GetClubExpProgress());
  }
  SetText("tAllProfit", base::Format("{0} x{1}", shell::Text("k_allProfit"),
                                     base::FormatNumber(mgr->AddClubProfit(), "0.##")));
  SetText("tEndTime", club.seasonFlagInfo ? shell::Text("k_seasonEndInfo", club.GetShowEndTime()) : "");
}

// Two requests run one after the other: the club's players give the count in the title, then the
// season's members give the rows. Either the view or the manager may be gone by the time an answer
// comes, so both are tested again. Refreshes may overlap; each answer clears the list before
// filling it, so no row is doubled.
void ViewClubCtr::RefreshMembers() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  SetText("tMembers", shell::Text("k_member"));
  mgr->GetMembersWithGuild([self = engine::Handle<ViewClubCtr>(this)](const auto& players) {
    if (!self) return;
    self->SetText("tMembers", base::Format("{0} {1}/{2}", shell::Text("k_member"), players.size(),
                                           core::Settings().clubMemberLimit));
    if (const auto mgr = GuildMgr::Instance()) {
      mgr->GetFetchSeasonMembers([self](bool known) {
        if (!self) return;
        const auto mgr = GuildMgr::Instance();
        if (!mgr) return;
        // Without the season's totals the loading note stays, under the club's error window.
        if (!known) return;
        // Later refreshes find the flag set, so one opening sends one open event.
        if (!std::exchange(self->isInit_, true)) core::OrkMgr::Event_team_open(core::Behavior::open);
        self->SetShown("viewLoading", false);
        std::vector<MyPlayerInfo> members = mgr->myClubPlayerInfos;
        // The sort works on a copy and leaves the manager's own order alone. Being stable, it
        // keeps members with equal contributions in that order, and they still get ranks of their
        // own: 50, 30 and 30 become 1, 2 and 3.
        std::ranges::stable_sort(members, std::ranges::greater(), &MyPlayerInfo::contribute);
        engine::Node& content = self->Find<engine::ScrollView>("svMember").Content();
        content.DestroyChildrenNow();
        // These connections belong to the buttons of the rows just destroyed.
        self->memberClicks_.clear();
        int rank = 0;
        for (const MyPlayerInfo& member : members) {
          engine::Node& row = engine::Instantiate("ItemGuildMemberCtr", content);
          row.SetName(fmt::format("itemMember_{}", ++rank));
          row.Find<engine::Label>("tRank").SetText(std::to_string(rank));
          row.Find<engine::Label>("tName").SetText(member.userName);
          row.Find<engine::Label>("tCity").SetText(CityText(member.extendInfo));
          row.Find<floor::HelperEquipCtr>("memberEquipCtr")
              .SetSkin(AvatarOf(member.userName, member.extendInfo));
          row.Find<engine::Label>("tRole").SetText(shell::Text(RoleKey(member.role)));
          row.Find<engine::Label>("tContribute").SetText(fmt::format("{} xp", member.contribute));
          if (mgr->Agent() && member.userId == mgr->Agent()->GetUserId())
            row.Get<engine::Image>()->SetSprite("ui/card_selected");
          // The click captures a copy of the member, because the sorted list ends with this
          // callback.
          self->memberClicks_.push_back(row.Find<engine::Button>("").onClick.Connect([member] {
            if (const auto window = GuildWindow::Instance()) window->ShowMemberInfo(member);
          }));
        }
      });
    }
  });
}

void ViewClubCtr::RefreshMessages() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  engine::Node& content = Find<engine::ScrollView>("svMsg").Content();
  content.DestroyChildrenNow();
  int count = 0;
  const base::DateTime now = core::NativeBridge::Now();
  for (const auto& msg : mgr->Messages()) {
    // The news of the last 12 hours of this season, as far as it has reached the service.
    const base::DateTime written = core::Utils::GetUnixLocationTime(msg->ctime / 1000);
    // A note exactly 12 hours old is already left out.
    if (now - written >= base::TimeSpan(12, 0, 0)) continue;
    // Once the season is known, a note written at or after its end is skipped.
    if (mgr->myClubInfo.seasonFlagInfo && mgr->myClubInfo.seaEndTime - written <= base::TimeSpan()) continue;
    // The sending state matters for text messages alone; other types go straight on to NoteOf.
    if (msg->msgType == club_client::MessageType::TEXT && msg->msgState != club_client::MessageState::Sent)
      continue;
    const auto note = NoteOf(*msg);
    if (!note) continue;
    engine::Node& row = engine::Instantiate("ItemGuildMsgCtr", content);
    // Counted after the filters, so the names run without gaps.
    row.SetName(fmt::format("itemMsg_{}", ++count));
    for (int kind = 0; kind < kNoteKinds; ++kind) {
      // At most one background is on, and a note with no kind has none.
      row.Find(fmt::format("iBack_{}", kind)).SetActive(note->kind && static_cast<int>(*note->kind) == kind);
    }
    row.Find<engine::Label>("tMsg").SetText(note->text);
    row.Find<engine::Label>("tTime").SetText(AgeText(now - written));
  }
}

void ViewClubCtr::UpdateRewardsState() {
  // Off while the claim record is read, so that a press cannot act on an old one; SetRewardsData
  // sets it again.
  Find<engine::Button>("btClaimRewards").SetInteractable(false);
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  mgr->GetSaSeasonClaimRecord([self = engine::Handle<ViewClubCtr>(this)](bool) {
    if (self) self->SetRewardsData();
  });
}

void ViewClubCtr::SetRewardsData() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  // Past the last level, every reward is taken.
  const int lv = NextClubRewardLv();
  const bool hasReward = lv <= core::DataMgr::clubLvMax();
  SetShown("viewHaveRewards", hasReward);
  SetShown("viewEmptyRewards", !hasReward);
  if (hasReward) {
    const core::RewardSlot slot = ClubRewardOf(lv);
    Find("itemGuildRewards").Get<inventory::RewardBase>()->SetData(slot.type, slot.value);
    SetText("tRewardLv", shell::Text("k_Level", lv));
  }
  // A reward may be on show before it can be claimed, so the button asks the manager rather than
  // hasReward.
  Find<engine::Button>("btClaimRewards").SetInteractable(mgr->CanClaimRewards());
}

void ViewClubCtr::Click_ClaimRewards() {
  // Off at once, against a second press. After the answer, UpdateRewardsState leads back to
  // SetRewardsData, which turns it on again if a claim is possible, after a failed one too.
  Find<engine::Button>("btClaimRewards").SetInteractable(false);
  ClaimNextClubReward(
      [self = engine::Handle<ViewClubCtr>(this)](const std::optional<core::RewardGrant>& grant) {
        if (!self) return;
        // The grant is shown from this slot before the refresh below puts the next level's reward
        // in it.
        if (grant) self->Find("itemGuildRewards").Get<inventory::RewardBase>()->ShowGrant(*grant);
        self->UpdateRewardsState();
      });
}

void ViewClubCtr::OnDataModifyNotify(core::ChangeNotifys kind) {
  using enum core::ChangeNotifys;
  // A hidden view skips the notice, as ShowWindow reads the data again. The tests below are not
  // exclusive: a donation alone refreshes the state, the open donation tab, the rewards and the
  // members.
  if (!GetNode().IsActive()) return;
  if (kind == DonateSucc || kind == ClaimGuildRewards) RefreshState();
  // A donation can bring the club to its last level, where this tab shows viewClubMax in place of
  // the items.
  if (kind == DonateSucc && tab_ == Tab::Donation) ShowTab(Tab::Donation);
  if (kind == DonateSucc || kind == CreateGuildSucc) UpdateRewardsState();
  // This one redraws from the claim record at hand, without asking for it again.
  if (kind == CheckGuildRewards) SetRewardsData();
  if (kind == MemberJoinClub || kind == MemberQuitClub || kind == KickMemberSucc || kind == DonateSucc) {
    RefreshMembers();
  }
  // The notice carries a kind and no figures, so the season's data is fetched before the level and
  // bar are drawn.
  if (kind == UpdateGuildExp) {
    if (const auto mgr = GuildMgr::Instance()) {
      mgr->SaFetchSeasonGuildInfo([self = engine::Handle<ViewClubCtr>(this)](bool) {
        if (self) self->RefreshState();
      });
    }
  }
}

}  // namespace ladle::clubs
