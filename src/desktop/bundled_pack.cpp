/*
 * Plays the download of a pack that is already among the assets. Fetch reports the start and
 * schedules timed steps that report progress; the last marks the pack as present and announces its
 * path and state.
 */
#include "desktop/bundled_pack.h"

#include <string>

namespace ladle::desktop {
namespace {

// Among the assets, wherever those are.
constexpr char kPackFolder[] = "packs";
constexpr char kPackDownloading[] = "2";
constexpr char kPackDone[] = "4";
constexpr char kPackFailed[] = "5";
constexpr int kDownloadSteps = 5;
constexpr float kStepSeconds = 0.1f;

}  // namespace

BundledPack::BundledPack(BridgeClass& bridge, bool isPresent) : bridge_(bridge), isPresent_(isPresent) {
  bridge.Define(
      "IsLoadAsset", [this] { return isPresent_; }, [] { return false; });
  bridge.Define(
      "FetchRes", [this] { Fetch(); }, [&bridge] { bridge.Answer("OnResState", kPackFailed); });
  bridge.Define("CancelFetchRes", [this] { download_.CancelInvokes(); });
  bridge.Define("WaitForWifi", [] {});
}

void BundledPack::Announce(const BridgeClass::Reply& reply) const {
  if (!isPresent_) return;
  reply("OnResPath", kPackFolder);
  reply("OnResState", kPackDone);
}

void BundledPack::Fetch() {
  // Drops the steps still waiting from an earlier fetch, so that two runs do not mix their
  // progress.
  download_.CancelInvokes();
  bridge_.Answer("OnResState", kPackDownloading);
  // A stalled fetch must schedule nothing: its replies would be dropped, but the last step would
  // still set isPresent_.
  if (bridge_.FaultOf("FetchRes") == Fault::Stall) return;
  for (int step = 1; step <= kDownloadSteps; ++step) {
    download_.InvokeReal(step * kStepSeconds, [this, step, reply = bridge_.KeepReply()] {
      // Step 2 gives 100 * 2 / 5 = 40. Dividing first would give 0 for every step but the last.
      reply("OnDownloading", std::to_string(100 * step / kDownloadSteps));
      if (step < kDownloadSteps) return;
      isPresent_ = true;
      Announce(reply);
    });
  }
}

}  // namespace ladle::desktop
