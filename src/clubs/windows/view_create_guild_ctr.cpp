/*
 * Collects a club's name, level and privacy, shows the price, and hands them to FoundClub.
 * ShowWindow puts privacy and level back to their defaults and marks the price by whether the
 * player can pay it. Click_CreateClub then checks the fields, raises isCreating_ against a second
 * click, and shows viewCreating until the answer arrives.
 */
#include "clubs/windows/view_create_guild_ctr.h"

#include "base/text.h"
#include "clubs/found_club.h"
#include "clubs/windows/min_level_field.h"
#include "core/numbers/number_text.h"
#include "core/settings/game_setting.h"
#include "engine/ui/text_field.h"
#include "progression/settings/switch_block.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/price_button.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

void ViewCreateGuildCtr::Bind() {
  OnClick("swPrivate", &ViewCreateGuildCtr::Click_PrivateSwitch);
  OnClick("btCreate", &ViewCreateGuildCtr::Click_CreateClub);
  OnClick("btClose", &ViewCreateGuildCtr::CloseWindow);
  auto& name = Find<engine::TextField>("ifClubName");
  Keep(name.onEndEdit.Connect(
      [&name](const std::string& text) { name.SetText(core::Settings().FilterText(text)); }));
  auto& level = Find<engine::TextField>("ifClubMinLv");
  Keep(level.onEndEdit.Connect([&level](const std::string& text) { level.SetText(FilterMinLevel(text)); }));
}

void ViewCreateGuildCtr::ShowWindow() {
  isPrivateClub_ = false;
  SetShown("viewCreating", false);
  ShowPrivacy();
  Find<progression::SwitchBlock>("swPrivate").InitSwitchState(false);
  Find<engine::TextField>("ifClubMinLv").SetText("0");
  const int cost = core::Settings().createClubCost;
  const std::string price = core::Utils::GetBigNumberTxt2(cost);
  // The button gets the price together with whether it can be paid, as judged at this opening.
  Find("btCreate").Get<shell::PriceButton>()->SetPrice(price, CanAffordClub());
  SetText("tCreateClubCost", shell::Text("k_createClubCost", price));
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewCreateGuildCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

void ViewCreateGuildCtr::ShowPrivacy() const {
  SetShown("tOpenInfo", !isPrivateClub_);
  SetShown("tPrivateInfo", isPrivateClub_);
}

void ViewCreateGuildCtr::Click_PrivateSwitch() {
  // The flag changes first, since ShowPrivacy and the switch are both drawn from it.
  isPrivateClub_ = !isPrivateClub_;
  ShowPrivacy();
  Find<progression::SwitchBlock>("swPrivate").SetSwitchState(isPrivateClub_);
}

void ViewCreateGuildCtr::Click_CreateClub() {
  if (isCreating_) return;
  auto& nameField = Find<engine::TextField>("ifClubName");
  // Filtering comes before the check for emptiness, so a name that the filter reduces to nothing
  // is refused too. The filtered name goes back into the field, so the player sees what will be
  // sent.
  const std::string name = core::Settings().FilterText(nameField.Text());
  nameField.SetText(name);
  const std::string level = FilterMinLevel(Find<engine::TextField>("ifClubMinLv").Text());
  // The level is tested as typed, not as filtered: a blank field is refused, whatever
  // FilterMinLevel makes of blank text.
  if (name.empty() || Find<engine::TextField>("ifClubMinLv").Text().empty()) {
    shell::TipsMgr::CreateTips(shell::Text("k_ifCantEmp"));
    return;
  }
  // Set before the request goes out, so that an answer arriving at once still finds it set and
  // clears it.
  isCreating_ = true;
  auto& creating = *Find("viewCreating").Get<shell::PanelAnimCtr>();
  creating.ShowWindow(true);
  FoundClub(name, base::TryParseInt(level).value_or(0), isPrivateClub_,
            [self = engine::Handle<ViewCreateGuildCtr>(this)](JoinAnswer) {
              if (!self) return;
              self->isCreating_ = false;
              self->Find("viewCreating").Get<shell::PanelAnimCtr>()->CloseWindow();
            });
  // Without the gems nothing was asked.
  if (!GuildMgr::Instance() || !CanAffordClub()) {
    isCreating_ = false;
    creating.CloseWindow();
  }
}

}  // namespace ladle::clubs
