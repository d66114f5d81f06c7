/*
 * Covers restoring purchases from a history text, and the settings window with its name field,
 * login mask, language list and account deletion. The restore tests run on a plain game with a
 * small shop table and read the records afterwards. The window tests add a desktop layer whose
 * faults make a native call stall or fail, so that the time before and after its answer can be
 * observed.
 */
#include "progression/settings/account.h"

#include "core/data/feature_state.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_shop.h"
#include "desktop/desktop_layer.h"
#include "engine/ui/text_field.h"
#include "progression/road/road_test.h"
#include "shell/windows/back_key.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

std::string History(std::initializer_list<std::string_view> products) {
  // The history is one text in which every product, the last included, ends with a comma.
  std::string text;
  for (const auto product : products) text += fmt::format("bq_orvi012306001.{},", product);
  return text;
}

test::GameSetup WithPacks() {
  // Row 10 mixes usable entries with an unknown item, 99999, and a malformed "x", to show that the
  // entries after them are still granted.
  return {.tables = {{"Shop/Shop", test::TableFile(R"(
    Group Reuse GemsNum ItemNum
    0     1     100     -
    6     0     0       -
    10    0     20.9    103,3;-1,1;-1,99999;105,4;x;104,1
    13    0     0       104,2
    40    0     0       -
    42    0     0       -)")}}};
}

TEST(RestorePurchasesTest, GrantsOneTimeProductsOnceAndKeepsThemThroughACrash) {
  test::TestGame game(WithPacks());
  const auto items = DataMgr::beanEquip().GetAllEquipBeans().size();
  const std::string history =
      History({"100gems.199", "doubleprofit.599", "starterpack.099", "noadspack.1999"});
  EXPECT_FALSE(RestorePurchases("fail"));
  EXPECT_TRUE(RestorePurchases(history));
  // The same history again must add nothing; the totals below are those of one restore.
  EXPECT_TRUE(RestorePurchases(history));
  game.Kill();
  game.Start();

  // The reusable 100 gems are not restored, and 20.9 is cut to 20.
  EXPECT_EQ(DataMgr::PlayerGems(), 20);
  // One box kind gets 3 from a single entry; the other gets 1 from row 10 and 2 from row 13.
  EXPECT_EQ(DataMgr::BoxNum(core::BoxType::SmallBox), 3);
  EXPECT_EQ(DataMgr::BoxNum(core::BoxType::BigBox), 3);
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans().size(), items + 1);
  EXPECT_TRUE(DataMgr::beanPlayer().IsNoAds());
  EXPECT_EQ(DataMgr::beanVault().GetVaultSkillLv(core::VaultGroup::AdBoostTime), 2);
  EXPECT_TRUE(DataMgr::IsPurchaseBuy(core::kDoubleProfitProduct));
  EXPECT_FALSE(DataMgr::IsPurchaseBuy(40));
}

TEST(RestorePurchasesTest, NeverLowersTheSpecialWorkersLevel) {
  const test::TestGame game(WithPacks());
  DataMgr::beanPlayer().SetSpecialWorkerLv(3);
  RestorePurchases(History({"level3worker.199"}));
  EXPECT_TRUE(DataMgr::IsPurchaseBuy(40));
  // The product is marked as bought, but the worker keeps the higher level 3. The next restore
  // raises it to 4.
  EXPECT_EQ(DataMgr::beanPlayer().SpecialWorkerLv(), 3);
  RestorePurchases(History({"level5worker.199"}));
  EXPECT_EQ(DataMgr::beanPlayer().SpecialWorkerLv(), 4);
}

class SettingWindowTest : public test::RoadTest {
 protected:
  void OpenSettings(core::SettingRequest request = {}) {
    MakeWindow("SettingWindow");
    core::Open(request);
    Settle();
  }

  desktop::DesktopLayer layer;
};

TEST_F(SettingWindowTest, ANameLosesItsFilteredWordsAndIsNeverLeftEmpty) {
  OpenSettings();
  auto& field = window->Find<engine::TextField>("inpName");
  // Filtering ignores case and leaves "Pepper". An empty name, or one that the filter empties, is
  // dropped, and the field goes back to the stored name.
  for (const char* typed : {"SHITPepper", "", "shit"}) {
    Press("btChangeName");
    field.SetText(typed);
    field.OnKey(engine::Key::Enter);
    EXPECT_EQ(DataMgr::beanPlayer().PlayerName(), "Pepper") << typed;
    EXPECT_EQ(field.Text(), "Pepper");
  }
}

TEST_F(SettingWindowTest, TheMaskHoldsTheBackKeyUntilTheAnswerOrItsOwnEnd) {
  // The stalled call gives no answer, so the mask stays up until the test delivers one itself.
  layer.SetFault("Login", desktop::Fault::Stall);
  OpenSettings({.asLogin = true});
  Press("btLocalAccount");
  EXPECT_TRUE(Shows("cgViewMask") && shell::BackKey::cantUseBackspaceClose());

  core::NativeBridge::Receive("OnLoginCallBack", "success");
  Settle();
  EXPECT_FALSE(Shows("cgViewMask") || shell::BackKey::cantUseBackspaceClose());
  EXPECT_FALSE(Shows("viewLoginChoose") || Shows("goLogin"));
  EXPECT_EQ(TextOf("tUserId"), "ID:" + core::NativeBridge::GetLoginUserID());

  Press("btFetch");
  ASSERT_TRUE(shell::BackKey::cantUseBackspaceClose());
  // The hold on the back key is shared by all windows, so a window destroyed while waiting must
  // release it; otherwise the key would stay blocked.
  window->DestroyNow();
  EXPECT_FALSE(shell::BackKey::cantUseBackspaceClose());
}

TEST_F(SettingWindowTest, TheLanguagesNameThemselvesAndSimplifiedChineseIsNotOffered) {
  MakeWindow("LanguageSelectWindow");
  core::Open(core::LanguageSelectRequest{});
  Settle();
  std::vector<std::string> rows;
  for (const auto& row : window->Find("content").Children()) rows.emplace_back(row->Name());
  // Both the set of rows and their order are fixed here, and the order does not follow the
  // numbers.
  EXPECT_THAT(rows,
              testing::ElementsAre("language10", "language14", "language15", "language34", "language28",
                                   "language30", "language21", "language41", "language22", "language23"));
  EXPECT_EQ(TextOf("language15/tText"), "Deutsch");
  EXPECT_EQ(TextOf("language41/tText"), "繁體中文");
}

TEST_F(SettingWindowTest, AFailedDeletionLetsTheGameGoOn) {
  layer.SetFault("LoginOut", desktop::Fault::Fail);
  // A wrong code starts nothing: the flag stays clear.
  BeginAccountDeletion("1234");
  EXPECT_FALSE(core::Flags().isDeletePrefs);

  BeginAccountDeletion("95224");
  EXPECT_TRUE(core::Flags().isDeletePrefs);
  EXPECT_EQ(engine::Time().Scale(), 0);
  // Game time stands still during the deletion, yet the failure still arrives, clears the flag and
  // sets the scale back to 1.
  Settle();
  EXPECT_FALSE(core::Flags().isDeletePrefs);
  EXPECT_EQ(engine::Time().Scale(), 1);
}

}  // namespace
}  // namespace ladle::progression
