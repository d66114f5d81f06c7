#include "app/wiring.h"

#include "clubs/club_settings.h"
#include "clubs/demo/register.h"
#include "clubs/guild_club_state.h"
#include "clubs/guild_mgr.h"
#include "clubs/rank_mgr.h"
#include "clubs/windows/register.h"
#include "core/billing/billing_manager.h"
#include "core/data/club_state.h"
#include "core/game.h"
#include "core/native/native_bridge.h"
#include "core/native/native_bridge_stub.h"
#include "desktop/desktop_layer.h"
#include "engine/components.h"
#include "engine/templates/scenes.h"
#include "events/register.h"
#include "floor/register.h"
#include "hud/register.h"
#include "inventory/register.h"
#include "progression/register.h"
#include "shell/register.h"
#include "shell/startup/framework_init.h"
#include "shell/startup/load_scene.h"
#include "store/purchase/purchase_effects.h"
#include "store/register.h"

namespace ladle::app {
namespace {

// The stub answers for itself, and needs no layer behind it.
std::unique_ptr<desktop::DesktopLayer> ConnectNativeLayer(const Options& options) {
  if (options.native == NativeKind::Stub) {
    core::NativeBridge::Use(std::make_unique<core::NativeBridgeStub>());
    return nullptr;
  }
  return std::make_unique<desktop::DesktopLayer>(
      desktop::DesktopOptions{.debug = options.debug,
                              .products = core::BillingManager::ProductIds(),
                              .productName = store::ProductName});
}

}  // namespace

// In the order in which they are made; each may use those before it.
struct Wiring::Parts {
  explicit Parts(const Options& options) : nativeLayer(ConnectNativeLayer(options)) {}

  std::unique_ptr<desktop::DesktopLayer> nativeLayer;
  core::Game game;
};

Wiring::Wiring(const Options& options) : parts_(std::make_unique<Parts>(options)), scene_(options.scene) {
  engine::RegisterComponents();
  shell::RegisterShell();
  floor::RegisterFloor();
  inventory::RegisterInventory();
  store::RegisterStore();
  progression::RegisterProgression();
  events::RegisterEvents();
  hud::RegisterHud();
  // Without a club service the club button says that the server cannot be reached.
  clubs::RegisterClubWindows();
  if (!options.clubsUrl.empty()) {
    clubs::UseClubService(
        {.baseUrl = options.clubsUrl, .chatPort = options.chatPort, .dataPath = options.dataFolder});
    core::WireClubState(clubs::MakeGuildClubState());
  }
  clubs::RegisterClubDemos();
}

Wiring::~Wiring() = default;

desktop::DesktopLayer* Wiring::NativeLayer() { return parts_->nativeLayer.get(); }

void Wiring::Launch() {
  if (!scene_.empty()) {
    engine::Scenes().Load(scene_, engine::LoadMode::Single);
    return;
  }
  if (!shell::LoadScene::CanLoad(shell::SceneName::LoadingHUD)) return;
  // The club's two managers are there before the loading screen asks for them, and stay for the run.
  engine::Node& persistent = shell::FrameworkInit::Launch().GetNode();
  persistent.Add<clubs::GuildMgr>();
  persistent.Add<clubs::RankMgr>();
}

}  // namespace ladle::app
