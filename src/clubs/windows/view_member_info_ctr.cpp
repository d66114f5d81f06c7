/*
 * Shows one member's card from the record that the caller passes in. ShowWindow copies the record,
 * derives the worn items into beanMember_, and picks the button: leaving on the player's own card,
 * removing when the president looks at someone else. Both buttons only open a question in
 * GuildWindow; the card itself closes on the notice that a member was removed or the club was
 * left.
 */
#include "clubs/windows/view_member_info_ctr.h"

#include "clubs/guild_mgr.h"
#include "clubs/windows/club_members.h"
#include "clubs/windows/guild_window.h"
#include "core/notify/change_notify.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "floor/actors/outfits.h"
#include "progression/staff/helper_equip_quality.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

namespace {

// The order has to match the items in ItemIn, because one slot number indexes both lists. Slot 4,
// for instance, is heqRing here and the ring there.
constexpr const char* kSlots[] = {"heqHat", "heqClothing", "heqHand", "heqHand2", "heqRing", "heqNecklace"};
constexpr float kCardWidth = 885;
constexpr float kCardHeight = 950;
constexpr float kCardWithButton = 1172;

}  // namespace

void ViewMemberInfoCtr::Bind() {
  OnClick("btClose", &ViewMemberInfoCtr::CloseWindow);
  for (int slot = 0; slot < 6; ++slot)
    OnClick(std::string(kSlots[slot]) + "/iBack", [this, slot] { ClickEquip(slot); });
  OnClick("btLeave", [] {
    if (const auto window = GuildWindow::Instance()) window->ShowQuit();
  });
  OnClick("btKick", [this] {
    if (const auto window = GuildWindow::Instance()) window->ShowKick(member_.userId, member_.userName);
  });
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    if (kind == core::ChangeNotifys::KickMemberSucc || kind == core::ChangeNotifys::QuitGuildSucc)
      CloseWindow();
  }));
}

void ViewMemberInfoCtr::ShowWindow(const MyPlayerInfo& member) {
  // Kept as a copy because btKick needs the id and name later, after the caller's record may have
  // changed.
  member_ = member;
  const auto mgr = GuildMgr::Instance();
  const bool isSelf = mgr && mgr->Agent() && member.userId == mgr->Agent()->GetUserId();
  SetText("tHelperName", member.userName);
  // This has to come before the slots are filled, since ItemIn points into beanMember_.
  beanMember_ = AvatarOf(member.userName, member.extendInfo);
  Find<floor::HelperEquipCtr>("memberEquipCtr").SetSkin(beanMember_);
  for (int slot = 0; slot < 6; ++slot)
    Find<progression::HelperEquipQuality>(kSlots[slot]).SetData(*ItemIn(slot));
  SetText("tRole", shell::Text(RoleKey(member.role)));
  SetText("tCity", CityText(member.extendInfo));
  SetText("tContribute", fmt::format("{} xp", member.contribute));
  // The president's own card therefore offers leaving and not removing, and another member's card
  // offers an ordinary member no button.
  const bool mayKick = !isSelf && mgr && mgr->IsPresident();
  SetShown("btLeave", isSelf);
  SetShown("btKick", mayKick);
  // The card is taller where it has a button.
  Find("Card").SetSize({kCardWidth, isSelf || mayKick ? kCardWithButton : kCardHeight});
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

const std::optional<core::EquipAttr>* ViewMemberInfoCtr::ItemIn(int slot) const {
  const std::optional<core::EquipAttr>* items[] = {&beanMember_.hat,  &beanMember_.clothing,
                                                   &beanMember_.hand, &beanMember_.hand2,
                                                   &beanMember_.ring, &beanMember_.necklace};
  return slot >= 0 && slot < 6 ? items[slot] : nullptr;
}

// Information only: the item is the member's, not the player's.
void ViewMemberInfoCtr::ClickEquip(int slot) const {
  const std::optional<core::EquipAttr>* item = ItemIn(slot);
  // Two separate cases: no such slot, or a slot with nothing worn in it.
  if (!item || !*item) return;
  // The request gets its own copy of the item, so it doesn't depend on beanMember_, which the next
  // showing overwrites.
  core::Open(core::EquipInfoRequest{.item = std::make_shared<core::EquipAttr>(**item)});
}

void ViewMemberInfoCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

}  // namespace ladle::clubs
