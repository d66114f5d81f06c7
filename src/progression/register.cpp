/*
 * Makes the templates and windows of the progression module known by name. RegisterProgression
 * enters two components and four windows itself, then calls one function per feature area for the
 * rest.
 */
#include "progression/register.h"

#include "progression/big_map/register.h"
#include "progression/boosts/boost_profit_state_window.h"
#include "progression/boosts/lnvestor_window.h"
#include "progression/dish_skill/register.h"
#include "progression/home/register.h"
#include "progression/merchant/register.h"
#include "progression/notices/register.h"
#include "progression/offline/offline_earning_window.h"
#include "progression/settings/register.h"
#include "progression/sign_in/register.h"
#include "progression/staff/register.h"
#include "progression/tasks/register.h"
#include "progression/upgrades/item_fly_piggy_bank_gem_ctr.h"
#include "progression/upgrades/upgrade_task_window.h"
#include "progression/vault/register.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterProgression() {
  engine::Templates().Register<ItemUpgradeTaskCtr>("ItemUpgradeTaskCtr");
  engine::Templates().Register<ItemFlyPiggyBankGemCtr>("ItemFlyPiggyBankGemCtr");
  shell::RegisterWindow<UpgradeTaskWindow>("UpgradeTaskWindow");
  // The function builds a request of 75 minutes, enough for the window to write the time in hours
  // and to pass the 30 minutes that an invite reward needs, unless the offline limit cuts it
  // shorter.
  shell::RegisterWindow<OfflineEarningWindow>(
      "OfflineEarningWindow", [] { return core::OfflineEarningRequest{base::TimeSpan::FromMinutes(75)}; });
  // Naming the gold field leaves any other member of the request at its default.
  shell::RegisterWindow<LnvestorWindow>("LnvestorWindow",
                                        [] { return core::InvestorRequest{.gold = core::Long3("12.5a")}; });
  shell::RegisterWindow<BoostProfitStateWindow>("BoostProfitStateWindow");
  RegisterBigMap();
  RegisterDishSkill();
  RegisterHome();
  RegisterMerchant();
  RegisterNotices();
  RegisterSettings();
  RegisterSignIn();
  RegisterStaff();
  RegisterTasks();
  RegisterVault();
}

}  // namespace ladle::progression
