// A game starts on the desktop's own files whatever one of them holds: what was bought, what was paid for
// and not yet delivered, the account, its cloud copy and the support desk. The first byte picks the file,
// the rest is its text. The game then asks for all that they answer.
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "base/log.h"
#include "core/billing/billing_manager.h"
#include "core/cloud/cloud_copy.h"
#include "core/native/ai_help_mgr.h"
#include "core/native/native_bridge.h"
#include "core/requests/native_requests.h"
#include "core/requests/requests.h"
#include "desktop/desktop_layer.h"
#include "desktop/free_store.h"
#include "desktop/local_account.h"
#include "desktop/support_desk.h"
#include "engine/native/native_layer.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ladle {
namespace {

constexpr std::array<const char*, 5> kFiles = {
    desktop::FreeStore::kPurchasesFile, desktop::FreeStore::kUndeliveredFile,
    desktop::LocalAccount::kAccountFile, desktop::LocalAccount::kCloudFile, desktop::SupportDesk::kFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  base::SetLogLevel(base::LogLevel::Error);
  const test::TempFolder folder;
  std::ofstream(folder.Path() / kFiles[data[0] % kFiles.size()], std::ios::binary)
      .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));

  test::TestGame game({.syncClock = true, .device = {.dataFolder = folder.Path().string()}, .prepare = [] {
                         engine::Service<engine::NativeLayer>();
                         engine::Service<std::optional<desktop::DesktopLayer>>().emplace(
                             desktop::DesktopOptions{.products = core::BillingManager::ProductIds()});
                       }});
  // A cloud copy that is offered is taken, as the player may.
  const auto choice = core::HandleRequest<core::ChooseSaveRequest>([](const core::ChooseSaveRequest& offer) {
    core::NativeBridge::SelectData(core::SaveChoice::Cloud);
    core::CloudCopy::Parse(offer.json).value().Apply();
  });
  core::NativeBridge::Start();
  core::NativeBridge::QueryInventoryInApp();
  core::NativeBridge::QueryHistoryInApp();
  core::NativeBridge::Login(0);
  core::AIHelpMgr::Start();
  core::AIHelpMgr::SetAIHelpUserData();
  game.Run(1);
  core::AIHelpMgr::ShowAIHelp();
  game.Run(1);
  return 0;
}

}  // namespace ladle
