// What the floor and the features may ask of the main HUD, which lives above them.
//
//   if (const auto hud = shell::Hud::Instance()) hud->SetShowButton(shell::ButtonName::BtEquip);
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/singleton.h"
#include "shell/windows/view.h"

namespace ladle::shell {

// The buttons that the player earns. Each name is the preference that remembers it.
BOOST_DEFINE_ENUM_CLASS(ButtonName, BtUpgrade, BtAdBoost, BtRenovate, BtSetting, BtShop, BtVault, BtSkill,
                        BtEquip, BtSignIn, BtTask, BtHelper, BtAdsReward, BtHome, BtGuild, BtAdventure)

class Hud : public View, public engine::Singleton<Hud> {
 public:
  // Reveals a button for good.
  virtual void SetShowButton(ButtonName name) = 0;

  // Slide a visitor's button in or out.
  virtual void ShowInvestorButton(bool isShow) = 0;
  virtual void ShowSpeedUpButton(bool isShow) = 0;

  // Checks every button, red dot and arrow at once, for a change that no notification announces.
  virtual void RefreshButtons() = 0;
};

}  // namespace ladle::shell
