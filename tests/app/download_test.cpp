/*
 * Plays the online pack's download, in its window and in the loading screen's panel, against a
 * native layer that does nothing of its own accord. The script taps the buttons and lets time
 * pass, while the test sends in states and percentages through NativeBridge::Receive, as the
 * native side would. What the game asked for in return is read from the layer's counters.
 */
#include <memory>

#include "core/native/native_bridge.h"
#include "core/native/native_bridge_stub.h"
#include "core/packs/pack_mgr.h"
#include "played_game.h"

namespace ladle {
namespace {

// A native layer that lacks the online pack, and answers only when the test does so for it.
struct PacklessLayer : core::NativeBridgeStub {
  bool IsLoadAsset() override { return false; }
  void FetchRes() override { ++fetches; }
  void CancelFetchRes() override { ++cancels; }
  void WaitForWifi() override { ++wifiWaits; }

  int fetches = 0;
  int cancels = 0;
  int wifiWaits = 0;
};

class DownloadTest : public testing::Test, protected test::PlayedGame {
 protected:
  // The raw pointer is taken before the move, which leaves `made` null, and it gives the tests the
  // counters afterwards. The layer is put in place before the application launches, so that the
  // launch already runs against it.
  void Launch() {
    app::Application& application = session.EmptyGame();
    auto made = std::make_unique<PacklessLayer>();
    layer = made.get();
    core::NativeBridge::Use(std::move(made));
    application.Launch();
  }

  static void Report(const char* state) { core::NativeBridge::Receive("OnResState", state); }

  PacklessLayer* layer = nullptr;
};

TEST_F(DownloadTest, WindowFollowsADownloadThatIsSilentSlowFailingAndCancelled) {
  Launch();
  Play("enter");
  Report("0");
  // Each wait stops just short of a limit and the following "until" closes it in:
  // viewConnectButton comes between 4.8 and 5.2 s after the tap, and viewDownloadFail some 10 s
  // after that.
  Play(R"(open DownloadWindow
          back
          tap viewDownload/btConfirm
          wait 4.8
          expect gone viewConnectButton
          until visible viewConnectButton 0.4
          wait 9.6
          expect visible viewConnect
          until visible viewDownloadFail 0.6)");
  EXPECT_EQ(layer->cancels, 1);

  Play("tap viewDownloadFail/btConfirm\nwait 10");
  Report("2");
  core::NativeBridge::Receive("OnDownloading", "37.5");
  Play("wait 30\nexpect text tDownloadPercent Downloading 37.5%");
  Report("-100");
  Play("expect visible viewDownloadFail");

  // Without a network the confirm button leaves its panel up and fetches nothing, so the count
  // stays at 2: the first confirm and the retry after the failure.
  engine::Device().networkReachable = false;
  Report("3");
  Play("tap viewNeedConnectNetWork/btConfirm\nexpect visible viewNeedConnectNetWork");
  EXPECT_EQ(layer->fetches, 2);
  engine::Device().networkReachable = true;

  Play(
      "tap viewNeedConnectNetWork/btConfirm\nwait 6\ntap viewConnectButton\nuntil gone DownloadWindow "
      "1\nwait 20");
  EXPECT_EQ(layer->cancels, 2);
  EXPECT_EQ(core::PackMgr::onlineResState(), core::OnlineResState::NeedsDownload);

  Play("open DownloadWindow");
  Report("7");
  Play("until gone DownloadWindow 1\nback\nuntil visible QuitWindow 1");
  EXPECT_EQ(layer->wifiWaits, 1);
}

TEST_F(DownloadTest, PanelHoldsLoadingBeyondTheFirstCityUntilThePackIsConfirmed) {
  Play("set int CurrCity 1\nset int PrivacyState 1");
  Launch();
  Play(R"(until visible viewDownload
          wait 1
          tap viewDownload/btConfirm
          wait 44
          expect visible viewConnect
          until visible viewDownloadFail 2
          tap viewDownloadFail/btConfirm)");
  Report("2");
  Report("7");
  Play("wait 60\nexpect visible viewDownloading");
  EXPECT_EQ(layer->wifiWaits, 1);

  // Called off by the native layer, it is offered again; then it breaks off.
  Report("8");
  Play("expect visible viewDownload\ntap viewDownload/btConfirm");
  Report("-3");
  Play(
      "expect visible viewDownloadFail\nexpect text LoadingHUD/tProgress 25%\ntap "
      "viewDownloadFail/btConfirm");
  // One fetch for each confirm: two taps in viewDownload and two in viewDownloadFail.
  EXPECT_EQ(layer->fetches, 4);

  // State 4 alone does not move the loading on: it still stands at 25% five seconds later, and
  // goes on only after btDone.
  Report("4");
  Play("wait 5\nexpect text LoadingHUD/tProgress 25%\ntap btDone\nenter");
}

}  // namespace
}  // namespace ladle
