// Feeds a fresh game with answers of the native layer: one a line, its first byte choosing the callback.
// A cloud copy that is offered is also applied, as it must then be whole.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "base/log.h"
#include "base/text.h"
#include "core/billing/billing_manager.h"
#include "core/cloud/cloud_copy.h"
#include "core/cloud/cloud_payload.h"
#include "core/requests/native_requests.h"
#include "core/requests/requests.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

constexpr const char* kCallbacks[] = {"GetRegion",
                                      "OnSyncTime",
                                      "OnLoginCallBack",
                                      "OnLoginOut",
                                      "OnSaveCallBack",
                                      "OnSyncCallback",
                                      "OnPurchasePrice",
                                      "OnPurchaseSuccess",
                                      "OnPurchaseFailed",
                                      "PaySuccessCallBack",
                                      "PayFailCallBack",
                                      "OnPayRepairList",
                                      "OnPurchaseHistoryResponse",
                                      "InitAds",
                                      "OnAdPlatformName",
                                      "OnAdsShow",
                                      "OnAdsClick",
                                      "OnAdsComplete",
                                      "OnAdsltv",
                                      "OnRewardGet",
                                      "OnResPath",
                                      "OnLocationResPath",
                                      "OnResState",
                                      "OnDownloading",
                                      "Unknown"};

// Chance alone would never spell a whole copy, so this is the game's own with one value replaced.
std::string CopyWith(std::size_t index, const std::string& value) {
  CloudPayload payload = InitSave();
  payload[index % payload.size()].second = value;
  base::Json copy;
  for (const auto& [key, held] : payload) copy.Set(key, engine::ToText(held));
  return "0|" + copy.ToString();
}

void Feed(const std::string& line) {
  if (line.empty()) return;
  const std::size_t choice = static_cast<unsigned char>(line[0]);
  // Nor would it spell a product's id.
  const std::string text = base::ReplaceAll(line.substr(1), "@", BillingManager::FindById(0)->sku);
  if (choice < 128) {
    NativeBridge::Receive(kCallbacks[choice % std::size(kCallbacks)], text);
  } else {
    NativeBridge::Receive("OnSyncCallback", CopyWith(choice, text));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  base::SetLogLevel(base::LogLevel::Error);
  test::TestGame game;
  NativeBridge::Start();
  const auto choice = HandleRequest<ChooseSaveRequest>(
      [](const ChooseSaveRequest& offer) { CloudCopy::Parse(offer.json).value().Apply(); });
  for (const std::string& line : base::Split({reinterpret_cast<const char*>(data), size}, '\n')) {
    Feed(line);
    game.Runtime().Frame(1);
  }
  return 0;
}

}  // namespace ladle::core
