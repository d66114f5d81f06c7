// The desktop's store and support service, with their sheets over the real assets.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/json.h"
#include "core/billing/billing_manager.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "desktop/desktop_layer.h"
#include "desktop/pay_sheet.h"
#include "engine/components.h"
#include "engine/input/input.h"
#include "engine/native/native_layer.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "shell/register.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ladle::desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kPiggySku = "bq_orvi012306001.piggybank.399";
constexpr char kSupport[] = "com.littleladle.Support";

// Gives null when no such sheet is open, which is how the tests see that one has closed.
engine::Node* Sheet(std::string_view name) {
  return engine::Service<engine::Stage>().Persistent().TryFind(name);
}

// Raises the click on the button itself, without a pointer. Find is used and not TryFind because
// the sheet has to be open here.
void Tap(std::string_view path) {
  engine::Service<engine::Stage>().Persistent().Find<engine::Button>(path).onClick.Raise();
}

// Runs the desktop layer in a game on the built assets and writes down the callbacks it sends, so
// that a test can compare their exact texts and order. The members are ready before the
// constructor's body runs, so Listen finds the game already started.
class DesktopStoreTest : public testing::Test {
 protected:
  DesktopStoreTest() { Listen(); }

  static void Install() {
    engine::RegisterComponents();
    shell::RegisterShell();
    engine::Service<engine::NativeLayer>();
    engine::Service<std::optional<DesktopLayer>>().emplace(
        DesktopOptions{.products = core::BillingManager::ProductIds()});
  }

  static DesktopLayer& Layer() { return *engine::Service<std::optional<DesktopLayer>>(); }

  // What the layer said since the last look, each as "Callback text".
  std::vector<std::string> Heard() {
    // Answers arrive in later frames, so a little time has to pass before looking. Taking the list
    // empties it, and the next look shows only what is new.
    game.Run(0.1);
    return std::exchange(heard_, {});
  }

  // Drops what was heard but not looked at, so that it is not taken for something the new start
  // reported.
  void Restart() {
    heard_.clear();
    game.Restart();
    Listen();
  }

  // Calls the implementation beneath the bridge directly. The sheet opens in a later frame, which
  // is why tests run the game before they tap on it.
  static void Pay(const std::string& sku) { core::NativeBridge::Implementation().OnPay(sku); }

  static std::string Unread() { return "OnSupportMessage {\"msgCount\":0}"; }

  // Parsing and writing the text again evens out its layout, so that the content alone is
  // compared. A file that was never written gives nullopt, unlike one that holds an empty list.
  std::optional<std::string> File(const std::string& name) const {
    const std::optional<std::string> text = DataFiles(folder.Path().string()).Read(name);
    if (!text) return std::nullopt;
    return base::Json::Parse(*text).ToString();
  }

  // Comes before the game, which is given its path and has to stop before the folder is removed.
  test::TempFolder folder;
  test::TestGame game{
      {.assetFolder = BUILT_ASSETS, .device = {.dataFolder = folder.Path().string()}, .prepare = Install}};

 private:
  void Listen() {
    // Ends the old subscriptions first; otherwise a message could be written down twice after a
    // restart.
    listening_.clear();
    for (const char* answer : {"PaySuccessCallBack", "PayFailCallBack", "OnPurchaseSuccess",
                               "OnPurchaseFailed", "OnPayRepairList", "OnSupportInit", "OnSupportMessage"}) {
      listening_.push_back(engine::Service<engine::NativeLayer>().Listen(
          BridgeClass::kReceiver, answer,
          [this, answer](const std::string& text) { heard_.push_back(std::string(answer) + " " + text); }));
    }
    // The game's first call, which brings whatever waits from the last run.
    core::NativeBridge::GetTimeStamp();
  }

  std::vector<std::string> heard_;
  // Declared after heard_ and so destroyed before it: no callback can write into a list that is
  // gone.
  std::vector<base::Subscription> listening_;
};

TEST_F(DesktopStoreTest, PaySheetShowsTheProductAndRecordsWhatIsPaid) {
  Pay(kPiggySku);
  game.Run(0.1);
  ASSERT_NE(Sheet("PaySheet"), nullptr);
  // The open sheet takes the input, which is what lets Escape close it in the next test.
  EXPECT_EQ(engine::Input().Focused(), Sheet("PaySheet")->Get<PaySheet>());
  Tap("PaySheet/btPay");
  // The result starts with 0 for a purchase, followed by product, price, currency and order.
  EXPECT_THAT(Heard(), ElementsAre("PaySuccessCallBack " + kPiggySku,
                                   "OnPurchaseSuccess 0|" + kPiggySku + "|3.99|USD|order-1|0"));
  EXPECT_EQ(Sheet("PaySheet"), nullptr);
  EXPECT_EQ(File(FreeStore::kPurchasesFile), "[\"" + kPiggySku + "\"]");
  // Heard, but with no row here to grant it, it waits; once the game has granted it, nothing waits.
  EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[\"" + kPiggySku + "\"]");
  core::NativeBridge::OnPayDelivered(kPiggySku);
  EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[]");
  // The purchase has also marked the player as one who pays.
  EXPECT_EQ(core::BillingManager::IsPurchaseUser.Get(), 1);

  Restart();
  // The product was delivered before the restart, so no repair list is sent.
  EXPECT_THAT(Heard(), IsEmpty());
  std::vector<std::string> histories;
  const auto settings =
      core::NativeBridge::queryHistoryHandler().Connect([&](auto& text) { histories.push_back(text); });
  // A history that is refused and one that cannot be read both reach the game as the word fail.
  for (const Fault fault : {Fault::None, Fault::Fail, Fault::Rubbish}) {
    Layer().SetFault("QueryHistoryInApp", fault);
    core::NativeBridge::QueryHistoryInApp();
    game.Run(0.1);
  }
  EXPECT_THAT(histories, ElementsAre("[" + kPiggySku + "]", "fail", "fail"));
}

TEST_F(DesktopStoreTest, EveryWayOfSayingNoIsAQuitAndAnythingElseAFailure) {
  // Ends at 8: three refusals on the sheet, the unknown product, the second request while a sheet
  // is open, the cancel of the first, the injected failure and the full disk.
  int cancels = 0;
  const auto counted = core::ChangeNotify::Subscribe(core::ChangeNotifys::CancelPurchase, [&] { ++cancels; });
  // The cancel button, a tap on the backdrop beside the sheet, and the Escape key.
  for (const auto& no : std::vector<std::function<void()>>{
           [] { Tap("PaySheet/btCancel"); }, [] { Tap("PaySheet/ImgShieldBg"); },
           [] { engine::Input().PressKey(engine::Key::Escape); }}) {
    Pay(kPiggySku);
    game.Run(0.1);
    no();
    // A result of 2 means that the player called it off; the failures below carry 1.
    EXPECT_THAT(Heard(), ElementsAre("PayFailCallBack " + kPiggySku,
                                     "OnPurchaseFailed 2|" + kPiggySku + "|3.99|USD||0"));
    EXPECT_EQ(Sheet("PaySheet"), nullptr);
  }
  const std::string failed = "OnPurchaseFailed 1|";
  // A product that is not on sale is refused without a sheet.
  Pay("bq_orvi012306001.unknown.199");
  EXPECT_THAT(Heard(), ElementsAre("PayFailCallBack bq_orvi012306001.unknown.199", HasSubstr(failed)));
  Pay(kPiggySku);
  // The first request still has its sheet open, so this second one fails at once. The first goes
  // on unharmed and is cancelled below.
  Pay(kPiggySku);
  EXPECT_THAT(Heard(), ElementsAre("PayFailCallBack " + kPiggySku, HasSubstr(failed)));
  Tap("PaySheet/btCancel");
  // Throws away the messages of that cancel, so that the next check sees its own alone.
  Heard();
  Layer().SetFault("OnPay", Fault::Fail);
  Pay(kPiggySku);
  EXPECT_THAT(Heard(), ElementsAre("PayFailCallBack " + kPiggySku, HasSubstr(failed)));
  EXPECT_EQ(Sheet("PaySheet"), nullptr);
  Layer().SetFault("OnPay", Fault::None);
  {
    // A purchase that cannot be written down is not taken.
    const test::FullDisk full(0);
    Pay(kPiggySku);
    game.Run(0.1);
    Tap("PaySheet/btPay");
    EXPECT_THAT(Heard(), ElementsAre("PayFailCallBack " + kPiggySku, HasSubstr(failed)));
  }
  // Not one of the attempts left a trace: the file was never even made.
  EXPECT_EQ(File(FreeStore::kPurchasesFile), std::nullopt);
  // The game hears every one of them as a purchase called off.
  EXPECT_EQ(cancels, 8);
}

TEST_F(DesktopStoreTest, PaidProductIsReportedAtEveryStartTillTheGameHasGrantedIt) {
  // The purchase is taken and written down, but the game never hears of it, as if it had been
  // closed at that moment.
  Layer().SetFault("OnPay", Fault::Stall);
  Pay(kPiggySku);
  game.Run(0.1);
  Tap("PaySheet/btPay");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[\"" + kPiggySku + "\"]");
  // Reported at every start until the game says that it has granted it.
  for (int start = 0; start < 2; ++start) {
    // Reporting alone must not strike the product off, so the second start has to bring it again.
    Restart();
    EXPECT_THAT(Heard(), ElementsAre("OnPayRepairList " + kPiggySku));
  }
  {
    // Forgotten only once the game's save, with what it granted, is stored.
    const test::FullDisk full(0);
    // Gives the game a change to store, as granting the product would. With the disk full the save
    // fails, and the product has to stay on the list.
    core::BillingManager::IsPurchaseUser.Set(1);
    core::NativeBridge::OnPayDelivered(kPiggySku);
    game.Run(1.1);
    EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[\"" + kPiggySku + "\"]");
  }
  // Nothing is called again here: once the disk has room, the game stores its save by itself and
  // the product is then forgotten.
  game.Run(1.1);
  EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[]");
  Restart();
  EXPECT_THAT(Heard(), IsEmpty());
}

// Killed after the game's save took the grant and before the store forgot the product: the save says that
// it was being forgotten, so the next start neither reports it nor keeps it.
TEST_F(DesktopStoreTest, ProductWhoseGrantIsStoredIsForgottenAtTheNextStart) {
  Layer().SetFault("OnPay", Fault::Stall);
  // Buying the same product twice leaves two entries, which shows below that one entry is struck
  // off and not all of its kind.
  for (int paid = 0; paid < 2; ++paid) {
    Pay(kPiggySku);
    game.Run(0.1);
    Tap("PaySheet/btPay");
    game.Run(0.1);
  }
  EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[\"" + kPiggySku + "\",\"" + kPiggySku + "\"]");
  // Sets up the state in which the game was killed: its save names one of the two entries as being
  // forgotten.
  engine::Prefs().SetString("StoreForgetting", "[\"" + kPiggySku + "\"]");
  Restart();
  EXPECT_THAT(Heard(), ElementsAre("OnPayRepairList " + kPiggySku));
  EXPECT_EQ(File(FreeStore::kUndeliveredFile), "[\"" + kPiggySku + "\"]");
  // The note is used up by the start that acts on it. Were it left, the restart below would strike
  // off the second entry as well, which nobody has granted.
  EXPECT_FALSE(engine::Prefs().HasKey("StoreForgetting"));
  Restart();
  EXPECT_THAT(Heard(), ElementsAre("OnPayRepairList " + kPiggySku));
}

TEST_F(DesktopStoreTest, SupportCountsUnreadAnswersKeepsTheUserAndMarksAnswersReadWhenShown) {
  // One answer has no read mark and one has it, so the unread count has to be 1 and not 2.
  DataFiles(folder.Path().string())
      .Write(SupportDesk::kFile, R"({"answers":[{"text":"Hello!"},{"text":"Old","read":true}]})");
  auto& layer = engine::Service<engine::NativeLayer>();
  layer.Call(kSupport, "Init", {std::string("domain"), std::string("app")});
  layer.Call(kSupport, "AddListener", {std::string("message")});
  layer.Call(kSupport, "FetchUnreadCount");
  EXPECT_THAT(Heard(), ElementsAre("OnSupportInit {\"message\":\"initialized\"}",
                                   "OnSupportMessage {\"msgCount\":1}"));

  // The player's data goes in as JSON text and is stored as an object, as the nested gems value in
  // the file shows.
  layer.Call(kSupport, "Login", {std::string("42"), std::string("Pepper"), std::string(R"({"gems":5})")});
  layer.Call(kSupport, "SetLanguage", {std::string("pt")});
  layer.Call(kSupport, "Show", {std::string("E001")});
  // Showing the sheet marks the answers read, and the new count of 0 is sent without being asked
  // for.
  EXPECT_THAT(Heard(), ElementsAre(Unread()));
  ASSERT_NE(Sheet("SupportSheet"), nullptr);
  Sheet("SupportSheet")->Find<engine::TextField>("ifMessage").SetText("My cake burnt");
  Tap("SupportSheet/btSend");
  engine::Input().PressKey(engine::Key::Escape);
  game.Run(0.1);
  EXPECT_EQ(Sheet("SupportSheet"), nullptr);
  // The old answers stay and gain their marks, while user, language and sent message are added
  // beside them.
  EXPECT_EQ(
      File(SupportDesk::kFile),
      R"({"answers":[{"text":"Hello!","read":true},{"text":"Old","read":true}],)"
      R"("user":{"id":"42","name":"Pepper","data":{"gems":5}},"language":"pt","sent":["My cake burnt"]})");
}

}  // namespace
}  // namespace ladle::desktop
