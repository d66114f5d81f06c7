#include "progression/home/home_scene.h"

#include "engine/templates/templates.h"
#include "floor/map/game_mgr.h"
#include "shell/windows/back_key.h"
#include "shell/windows/window.h"

namespace ladle::progression {
namespace {

constexpr float kRefreshSeconds = 0.5f;
// What a purchase in the home reaches: the shop, the pack of tickets, what a purchase brought, and notices;
// and what the shop's rows tell of: the piggy bank's help and the items that a pack holds.
constexpr const char* kHostedWindows[] = {"ShopWindow", "FurTicketPackageWindow", "PurchaseSuccWindow",
                                          "TipWindow",  "PiggyBankHelpWindow",    "EquipInfoWindow"};

}  // namespace

void HomeScene::OnCreate() {
  shell::BackKey::SetCantUseBackspaceClose(false);
  engine::Node& windows = Find("Windows");
  for (const char* name : kHostedWindows) engine::Instantiate(name, windows, false);
}

void HomeScene::OnStart() {
  // Each sets itself up, and hides again before it is drawn.
  for (shell::Window* window : GetNode().GetAll<shell::Window>()) window->SetActive(true);
  InvokeRepeating(kRefreshSeconds, kRefreshSeconds, [] { floor::GameMgr::refreshHandle().Raise(); });
}

}  // namespace ladle::progression
