/*
 * Holds the rules by which HUD buttons are earned, and the memory of those that have been.
 * ButtonsEarnedOn filters the table by moment and rule but writes nothing; a button counts as
 * shown only after RememberButton stores a 1 for it in the prefs. CanShowButton reads that stored
 * value and does not look at the rules again.
 */
#include "hud/buttons/reveals.h"

#include "core/calendar/game_event_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/utils/text_utils.h"
#include "engine/prefs/pref_store.h"
#include "hud/buttons/progress.h"

namespace ladle::hud {
namespace {

// A button may have several rows, one for each moment; any of them is enough to earn it.
struct Reveal {
  ButtonName button;
  core::ChangeNotifys moment;
  // A plain function pointer, so a rule cannot capture anything and must ask for the state when it
  // is called.
  bool (*holds)();
};

using core::guide::GuideUpgradeTask;
using enum ButtonName;
constexpr auto kOnUnlock = core::ChangeNotifys::UnlockMachine;
constexpr auto kOnUpgrade = core::ChangeNotifys::UpgradeMachine;
constexpr auto kOnOpenShop = core::ChangeNotifys::OpenShop;

// Others reveal BtEquip, and BtUpgrade and BtSignIn the first time.
constexpr Reveal kReveals[] = {
    {BtUpgrade, kHudStart, [] { return HasMachine(0) && GuideUpgradeTask.Get() != 0; }},
    {BtUpgrade, kOnUnlock, [] { return FromLevel(2) || GuideUpgradeTask.Get() == 1; }},
    {BtRenovate, kHudStart, [] { return FromLevel(2) && InMode(GameMode::Normal); }},
    {BtRenovate, kOnUpgrade, [] { return !FromLevel(2) && MachineLv(0) >= 15; }},
    {BtAdBoost, kHudStart, [] { return FromLevel(2); }},
    {BtAdBoost, kOnUpgrade, [] { return !FromCity(1) && MachineLv(0) >= 20; }},
    {BtShop, kHudStart, [] { return FromLevel(2); }},
    {BtAdsReward, kOnUpgrade, [] { return FromLevel(2) && MachineLv(1) >= 10; }},
    {BtSkill, kOnUnlock, [] { return FromLevel(3) && HasMachine(2); }},
    {BtHome, kHudStart, [] { return FromLevel(4) || (FromLevel(3) && HasMachine(1)); }},
    {BtHome, kOnUnlock, [] { return FromLevel(3) && HasMachine(1); }},
    {BtVault, kOnOpenShop, [] { return core::GameEventMgr::InEvent.Get(); }},
    {BtVault, kOnUnlock, [] { return FromLevel(4) && HasMachine(1); }},
    {BtHelper, kHudStart, [] { return FromLevel(5) || (FromLevel(4) && HasMachine(2)); }},
    {BtHelper, kOnUnlock, [] { return FromLevel(4) && HasMachine(2); }},
    {BtSignIn, kHudStart, [] { return FromLevel(5); }},
    {BtTask, kHudStart, [] { return FromLevel(5); }},
    {BtGuild, kHudStart, [] { return FromCity(1); }},
    {BtAdventure, kHudStart, [] { return FromCity(4); }},
};

// The key is the enumerator's name, so renaming one would make players lose that button's stored
// state.
std::string KeyOf(ButtonName name) { return std::string(core::Utils::GetNameFromEnum(name)); }

}  // namespace

// A button that was never stored reads as 0, which means not earned.
bool CanShowButton(ButtonName name) { return engine::Prefs().GetInt(KeyOf(name), 0) == 1; }

void RememberButton(ButtonName name) {
  engine::Prefs().SetInt(KeyOf(name), 1);
  // Runs on every call with BtShop, even if the button was already remembered.
  if (name == BtShop) DataMgr::InitNoobPackEndTime();
}

void SetDisableButton(ButtonName name) { engine::Prefs().SetInt(KeyOf(name), 0); }

std::vector<ButtonName> ButtonsEarnedOn(core::ChangeNotifys moment) {
  std::vector<ButtonName> earned;
  for (const Reveal& reveal : kReveals) {
    // Buttons already remembered are returned again whenever their rule holds. The moment is
    // compared first, so rules of other moments are not run.
    if (reveal.moment == moment && reveal.holds()) earned.push_back(reveal.button);
  }
  return earned;
}

}  // namespace ladle::hud
