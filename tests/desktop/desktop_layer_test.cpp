// The game's bridge over the desktop's native layer, end to end.
#include "desktop/desktop_layer.h"

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "core/billing/billing_manager.h"
#include "core/cloud/cloud_copy.h"
#include "core/data/feature_state.h"
#include "core/packs/pack_mgr.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "support/log_capture.h"
#include "support/native_spy.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ladle::desktop {
namespace {

using namespace core;
using testing::ElementsAre;
using testing::IsEmpty;

// One installation with its own data folder, started as the application starts it.
class Installation {
 public:
  explicit Installation(DesktopOptions options = {}, std::map<std::string, Fault> faults = {})
      : game({.device = {.region = "BR", .dataFolder = folder.Path()},
              .prepare = [options, faults] { Install(options, faults); }}) {
    StartBridge();
  }

  // The layer is a service shared by the whole process, not a member, so with two installations in
  // one test this is the layer that was installed last.
  static DesktopLayer& Layer() { return *engine::Service<std::optional<DesktopLayer>>(); }
  static test::NativeSpy& Spy() { return engine::Service<test::NativeSpy>(); }

  void Restart() {
    game.Restart();
    StartBridge();
  }

  // The answer to a sign-in comes in a later frame; half a second is enough for it when no fault
  // is set.
  void SignIn() {
    NativeBridge::Login(0);
    game.Run(0.5);
  }

  std::filesystem::path CloudFile() const { return folder.Path() / LocalAccount::kCloudFile; }

  // Declared before the game, whose setup reads its path. Destruction runs the other way, so the
  // game has stopped before its data folder goes.
  test::TempFolder folder;
  test::TestGame game;

 private:
  // Runs as the game's prepare step. Faults are set here and not after the start, so that they
  // already catch the calls StartBridge makes.
  static void Install(DesktopOptions options, const std::map<std::string, Fault>& faults) {
    options.products = BillingManager::ProductIds();
    // Made first, so that it outlasts the layer.
    engine::Service<engine::NativeLayer>();
    engine::Service<std::optional<DesktopLayer>>().emplace(options);
    for (const auto& [method, fault] : faults) Layer().SetFault(method, fault);
  }

  // Makes the game's opening calls and then runs one frame, in which the layer's first answers
  // arrive. The closing Spy() is there for its side effect: a service is made when first asked
  // for, so the spy is in place before the test acts.
  void StartBridge() {
    NativeBridge::CallOnUseSdk();
    NativeBridge::CallOnDebug();
    NativeBridge::QueryInventoryInApp();
    NativeBridge::Start();
    game.Runtime().Frame();
    Spy();
  }
};

TEST(DesktopLayerTest, FirstFrameBringsTheTimeTheRegionAndThePack) {
  // Opened before the installation, so that warnings from its start are counted too.
  const test::LogCapture log;
  Installation home;
  EXPECT_TRUE(NativeBridge::IsSyncTime());
  EXPECT_TRUE(NativeBridge::IsLimitRegion());
  EXPECT_FALSE(NativeBridge::IsDebug());
  EXPECT_FALSE(NativeBridge::IsLogin());
  EXPECT_TRUE(NativeBridge::IsLoadAsset());
  EXPECT_EQ(PackMgr::onlineResState(), OnlineResState::Done);
  DataMgr::LoadEntity(1, 0);
  // An empty asset under the pack's folder is enough for the load to find.
  engine::Assets().Put("packs/onlinepack/Map_1_0.xml", "");
  EXPECT_TRUE(PackMgr::LoadAbRes("Map_1_0"));

  // Each of these throws if the two sides disagree on its name or arguments.
  for (const auto call : {NativeBridge::Vibrate, NativeBridge::ShowExit, NativeBridge::ContactUs,
                          NativeBridge::Comment, NativeBridge::WaitForWifi, NativeBridge::InitLogin})
    call();
  NativeBridge::ShowInterstitialAd("page");
  EXPECT_FALSE(NativeBridge::IsEu());
  EXPECT_THAT(log.Warnings(), IsEmpty());
}

// The game has to ask for the time again by itself, as the test never does. Only the fault on the
// time is lifted, so the clock must also recover while the remote configuration still fails.
TEST(DesktopLayerTest, ClockRecoversFromEveryFault) {
  for (const Fault fault : {Fault::Fail, Fault::Stall, Fault::Rubbish}) {
    Installation home({.debug = true}, {{"SyncServerTime", fault}, {"GetRemoteConfig", fault}});
    home.game.Run(30);
    EXPECT_TRUE(NativeBridge::IsDebug());
    EXPECT_FALSE(NativeBridge::IsSyncTime());

    home.Layer().SetFault("SyncServerTime", Fault::None);
    home.game.Run(20);
    EXPECT_TRUE(NativeBridge::IsSyncTime());
  }
}

TEST(DesktopLayerTest, RemoteConfigurationThatCannotBeReadCountsAsEmpty) {
  constexpr char kKey[] = "adjust_iaa_iap_gp";
  const std::string thresholds = R"([{"reg":"br","ad":[0.4],"adiap":[0.4]}])";
  // The second text breaks off inside its first number and is no JSON at all; the third is sound
  // JSON but not the list that is expected.
  for (const std::string& config : {thresholds, thresholds.substr(0, 20), std::string("{}")}) {
    const test::LogCapture log;
    Installation home({.remoteConfig = {{kKey, config}}});
    NativeBridge::Receive("OnAdsltv", "0.5");
    const bool isRead = config == thresholds;
    // An ad value of 0.5 passes both thresholds of 0.4, the one under ad and the one under adiap,
    // which makes two milestones. An unreadable configuration gives none and a single warning, and
    // the clock still syncs.
    EXPECT_EQ(home.Spy().TakeMilestones().size(), isRead ? 2u : 0u) << config;
    EXPECT_EQ(log.Warnings().size(), isRead ? 0u : 1u) << config;
    EXPECT_TRUE(NativeBridge::IsSyncTime());
  }
}

TEST(DesktopLayerTest, AdRunsThroughItsStagesEvenWhileTimeStandsStill) {
  Installation home;
  // Game time stands still from here on, so the stages of the ad have to be timed by something
  // other than scaled time.
  engine::Time().SetScale(0);
  int rewards = 0;
  NativeBridge::TryPlayRewardAd(AdsPage::speed_up, [&] { ++rewards; });
  // The reward must not come from within the call itself, only once the ad has run.
  EXPECT_EQ(rewards, 0);
  home.game.Run(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(home.Spy().Take("Event_video_ads"), ElementsAre("-1|1|1|0|0|speed_up|desktop|show_ad|0",
                                                              "-1|1|1|0|0|speed_up|desktop|complete_ad|0"));

  for (const Fault fault : {Fault::Fail, Fault::Stall}) {
    home.Layer().SetFault("ShowRewardAd", fault);
    NativeBridge::TryPlayRewardAd(AdsPage::speed_up, [&] { ++rewards; });
    home.game.Run(1);
  }
  // Neither the ad that failed nor the one that never answered paid out, so the count is still
  // that of the first.
  EXPECT_EQ(rewards, 1);
}

TEST(DesktopLayerTest, CloudCopyRestoresOverAnotherSaveOfTheSameRestaurant) {
  Installation first;
  // The bar also separates fields in the bridge's messages, so this name shows whether the copy
  // keeps it intact.
  DataMgr::beanPlayer().SetPlayerName("a|b");
  DataMgr::SetPlayerGold(Long3("7.5b"));
  DataMgr::SetPlayerGems(600);
  DataMgr::beanEquip().AddNewEquip(EquipAttr{.id = 2, .lv = 1});
  // Nobody is signed in yet, which gives the first tip, k_saveFail. The same call after SignIn
  // gives the last, k_saveSucc.
  NativeBridge::UploadSave(UploadType::ByPlayer);
  first.SignIn();
  NativeBridge::UploadSave(UploadType::ByPlayer);
  first.game.Run(0.1);
  EXPECT_THAT(first.Spy().tips, ElementsAre("k_saveFail", "k_loginSucc", "k_saveSucc"));
  // Both installations use the same engine services, so the first game stops before the second
  // starts. The object itself stays, since its folder still holds the cloud file to be copied.
  first.game.Quit();

  Installation second;
  DataMgr::SetPlayerGold(Long3(3));
  DataMgr::SetPlayerGems(4);
  DataMgr::beanEquip().AddNewEquip(EquipAttr{.id = 1});
  // Puts the first installation's copy where the second looks for it, as if both used one account.
  std::filesystem::copy_file(first.CloudFile(), second.CloudFile());
  second.SignIn();
  ASSERT_EQ(second.Spy().offers.size(), 1u);
  const CloudCopy copy = CloudCopy::Parse(second.Spy().offers[0]).value();
  NativeBridge::SelectData(SaveChoice::Cloud);
  copy.Apply();

  // Item 2 is there and item 1 is gone: the copy replaces the equipment and is not merged into it.
  // This is checked at once and again after a restart, which has to read it from the store.
  const auto expectRestored = [] {
    EXPECT_EQ(DataMgr::beanPlayer().PlayerName(), "a|b");
    EXPECT_EQ(DataMgr::PlayerGold(), Long3("7.5b"));
    EXPECT_EQ(DataMgr::PlayerGems(), 600);
    EXPECT_TRUE(DataMgr::beanEquip().GetEquipBeanBy(2));
    EXPECT_FALSE(DataMgr::beanEquip().GetEquipBeanBy(1));
  };
  expectRestored();
  second.Restart();
  expectRestored();

  // The upload that followed the restore is the copy again, and is not offered unasked.
  NativeBridge::InitLogin();
  second.game.Run(0.1);
  EXPECT_THAT(second.Spy().offers, IsEmpty());
  // A sign-in by the player, unlike InitLogin, does bring the offer again.
  second.SignIn();
  EXPECT_EQ(CloudCopy::Parse(second.Spy().offers.at(0))->Gold(), Long3("7.5b"));

  // A copy with one value that cannot be read is not offered, and changes nothing.
  DataMgr::SetPlayerGold(Long3(8));
  DataMgr::SaveGame();
  // Takes all keys with their values, so that the comparison further down also notices a key that
  // was added or removed.
  const auto stored = [&] {
    engine::PrefValues values;
    for (const std::string& key : second.game.prefs.Keys()) values[key] = *second.game.prefs.Value(key);
    return values;
  };
  const engine::PrefValues before = stored();
  DataFiles files(second.folder.Path());
  const std::string copyText = files.Read(LocalAccount::kCloudFile).value();
  // The file as a whole stays valid JSON; only the text held under b0 is broken. The fault so
  // turns up while a single value is read.
  files.Write(LocalAccount::kCloudFile, base::Json::Parse(copyText).Set("b0", "[{").ToString());
  second.Spy().offers.clear();
  second.SignIn();
  EXPECT_THAT(second.Spy().offers, IsEmpty());
  EXPECT_EQ(second.Spy().tips.back(), "k_cloudCopyUnreadable");
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(8));
}

TEST(DesktopLayerTest, SignInAndUploadReportNoSuccessThatTheyWereNotTold) {
  Installation home;
  for (const Fault fault : {Fault::Fail, Fault::Stall, Fault::Rubbish, Fault::None}) {
    home.Layer().SetFault("Login", fault);
    home.SignIn();
  }
  // Three faults and one good answer give two tips, and the success comes last. The exchange
  // empties the list, so that the uploads below are counted by themselves.
  EXPECT_THAT(std::exchange(home.Spy().tips, {}), ElementsAre("k_loginFail", "k_loginSucc"));

  for (const Fault fault : {Fault::Fail, Fault::Stall, Fault::Rubbish, Fault::None}) {
    home.Layer().SetFault("UploadSave", fault);
    NativeBridge::UploadSave(UploadType::ByPlayer);
    home.game.Run(0.1);
  }
  EXPECT_THAT(home.Spy().tips, ElementsAre("k_saveFail", "k_saveFail", "k_saveSucc"));
}

TEST(DesktopLayerTest, NothingIsHandedOverWhileASignInIsUnderWay) {
  Installation home;
  home.SignIn();
  DataMgr::SetPlayerGems(1);
  DataMgr::SaveGame();
  NativeBridge::Login(0);
  // The first pass uploads while the sign-in is unanswered, so the file shows 1 gem although the
  // game has 2. Its half second lets the sign-in finish, and the same upload in the second pass
  // writes 2.
  for (const int uploaded : {1, 2}) {
    DataMgr::SetPlayerGems(2);
    NativeBridge::UploadSave(UploadType::ByPlayer);
    home.game.Run(0.5);
    const std::string file = DataFiles(home.folder.Path()).Read(LocalAccount::kCloudFile).value();
    EXPECT_EQ(CloudCopy::Parse(file).value().Gems(), uploaded);
  }
}

TEST(DesktopLayerTest, DeletingTheAccountWipesTheSaveOnlyIfItSucceeds) {
  Installation home;
  home.SignIn();
  NativeBridge::UploadSave(UploadType::ByPlayer);
  int quits = 0;
  const auto app = engine::Events().quitRequested.Connect([&] { ++quits; });
  // Halts time and sets the flag before the call, so a refused deletion has both to undo: the
  // checks after Fault::Fail expect a scale of 1 and a cleared flag.
  const auto deleteAccount = [&](Fault fault) {
    home.Layer().SetFault("LoginOut", fault);
    engine::Time().SetScale(0);
    Flags().isDeletePrefs = true;
    NativeBridge::LoginOut();
    home.game.Run(0.1);
  };

  deleteAccount(Fault::Fail);
  EXPECT_EQ(home.Spy().tips.back(), "k_deleteAccountError");
  EXPECT_EQ(engine::Time().Scale(), 1);
  EXPECT_FALSE(Flags().isDeletePrefs);
  EXPECT_EQ(quits, 0);

  deleteAccount(Fault::None);
  EXPECT_EQ(quits, 1);
  // The layer asks for a quit, which the test only counts. The wiped preferences are looked at
  // once the game has really stopped.
  home.game.Quit();
  EXPECT_THAT(home.game.prefs.Keys(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(home.CloudFile()));
}

TEST(DesktopLayerTest, MissingPackCanBeFetchedCancelledOrFail) {
  Installation home({.isPackPresent = false});
  // A cancel follows the request at once, before a frame has run. Two seconds are enough for a
  // fetch to finish and for a stalled one to be given up as failed.
  const auto fetch = [&](Fault fault, bool isCancelled) {
    home.Layer().SetFault("FetchRes", fault);
    NativeBridge::FetchRes();
    if (isCancelled) NativeBridge::CancelFetchRes();
    home.game.Run(2);
    return PackMgr::onlineResState();
  };
  std::string percent;
  const auto view = PackMgr::onDownloadPercent().Connect([&](auto& text) { percent = text; });

  EXPECT_EQ(fetch(Fault::Fail, false), OnlineResState::Failed);
  EXPECT_EQ(fetch(Fault::Stall, false), OnlineResState::Failed);
  // Cancelling is not a failure: the state stays at Downloading with nothing loaded, and the next
  // fetch can still complete.
  EXPECT_EQ(fetch(Fault::None, true), OnlineResState::Downloading);
  EXPECT_FALSE(NativeBridge::IsLoadAsset());
  EXPECT_EQ(fetch(Fault::None, false), OnlineResState::Done);
  EXPECT_EQ(percent, "100");
  EXPECT_TRUE(NativeBridge::IsLoadAsset());
}

}  // namespace
}  // namespace ladle::desktop
