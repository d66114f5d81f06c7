// A save may name what the tables no longer hold: an item, a pet, a product, a skill, a task, a restaurant.
// Each such value is skipped with a logged error, and the game goes on to the windows that read it.
#include <regex>
#include <string>

#include "engine/prefs/pref_store.h"
#include "played_game.h"
#include "support/log_capture.h"

namespace ladle {
namespace {

// Kept as text because it is pasted into stored JSON; std::stoi turns it into a number for a key
// that holds a plain integer.
constexpr const char* kMissing = "98765";

// One way to spoil a save: the key to edit, what to put there, and the steps that make the game
// read it.
struct StaleName {
  const char* name;
  const char* key;
  // What in the stored text is replaced; empty replaces it whole.
  const char* pattern;
  // Each "@" in it becomes kMissing. It is not used when the pattern is empty.
  const char* replacement;
  // Played after a restart, to reach what reads the value.
  const char* after;
};

// The inner call fills in the number, and the outer one puts the result in place of the first
// match only. With the Item row, [{"id":0,...},{"id":1,...}] becomes
// [{"id":98765,...},{"id":1,...}], so the other entries stay good. The filled text serves as a
// format string, in which a "$" would have a special meaning.
std::string Replaced(const StaleName& stale, const std::string& stored) {
  return std::regex_replace(stored, std::regex(stale.pattern),
                            std::regex_replace(stale.replacement, std::regex("@"), kMissing),
                            std::regex_constants::format_first_only);
}

class StaleNames : public testing::TestWithParam<StaleName> {};

// Plays a fresh game so that it writes its save, spoils one value while the game is closed, and
// starts it again on that save.
TEST_P(StaleNames, AreSkippedWithAnError) {
  const StaleName& stale = GetParam();
  test::PlayedGame game;
  game.Play("enter");
  game.session.Quit();
  game.session.EditPrefs([&](engine::PrefStore& prefs) {
    // An empty pattern marks a key that holds an integer, which is set whole.
    if (std::string(stale.pattern).empty()) return prefs.SetInt(stale.key, std::stoi(kMissing));
    prefs.SetString(stale.key, Replaced(stale, prefs.GetString(stale.key)));
  });
  // Begun only now, so that it holds what the restart logs and nothing from the first run.
  const test::LogCapture log;
  // Play checks the log after each step, so errors have to be allowed before "enter" loads the
  // spoiled save.
  game.Play(std::string("allow-errors\nenter\n") + stale.after + "\nwait 2");
  EXPECT_THAT(log.Errors(), testing::Each(testing::Not(testing::HasSubstr("Exception"))));
  // This also proves that the edit took hold: had the pattern matched nothing, the number would
  // not turn up in the log. The check before it would pass on an empty log.
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(kMissing)));
}

// The patterns come in three kinds: an id pattern needs an entry already in the save, "^.*$"
// replaces the whole text, even an empty one, and WornPet's pattern swaps the closing bracket for
// one more entry and a new bracket. Rows with nothing to play afterwards rely on "enter" alone to
// read the value. The name of a row becomes part of the test's name, so it must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Save, StaleNames,
    testing::Values(
        StaleName{"Item", "BeanEquip", R"("id":\d+)", R"("id":@)", "open EquipWindow"},
        StaleName{
            "WornPet", "BeanEquip", R"(\]$)",
            R"(,{"id":@,"lv":0,"quality":0,"qualityLv":0,"type":4,"exp":0,"totalExp":0,"isEquip":1,"isShowRedDot":0}])",
            "open EquipWindow"},
        StaleName{"ItemMark", "EquipRedDot", R"("id":\d+)", R"("id":@)", "open EquipWindow"},
        StaleName{"HelperItem", "SaveHelperList", R"("id":\d+)", R"("id":@)", "open HelperWindow"},
        StaleName{"MerchantRow", "BeanMerchants", R"("id":\d+)", R"("id":@)", "open MerchantWindow"},
        StaleName{"VaultSkill", "BeanVault", R"("id":\d+)", R"("id":@)", "open VaultWindow"},
        StaleName{"HomePiece", "HomeAdornAttr", R"("id":\d+)", R"("id":@)", ""},
        StaleName{"HomeRegion", "HomeRegionAttr", R"("id":\d+)", R"("id":@)", ""},
        StaleName{"HomeChoice", "AdornState", R"("selectId":-1)", R"("selectId":@)", ""},
        StaleName{"DailyTask", "BeanDailyTask", R"("id":\d+)", R"("id":@)", "open TaskWindow"},
        StaleName{"ChallengeTask", "BeanChallengeTask", R"("id":\d+)", R"("id":@)",
                  "open ChallengeEventWindow"},
        StaleName{"Restaurant", "CurrScene", "", "@", ""},
        StaleName{"Machine", "BeanChapter0_0", R"("groupId":\d+)", R"("groupId":@)", ""},
        StaleName{"PassLevel", "BeanPass", R"(^.*$)", R"([{"cityId":0,"lv":@,"freeState":0,"goldState":0}])",
                  "open PassWindow"},
        StaleName{"PassCity", "PassBuyState", R"(^.*$)",
                  R"([{"cityId":@,"passLv":3,"passExp":0,"isBuyPass":true}])", "open PassWindow"},
        StaleName{"SummerPassLevel", "SummerPassAttr", R"(^.*$)",
                  R"([{"lv":@,"freeState":0,"silverState":0,"goldState":0}])", "open SummerPassWindow"},
        StaleName{"SummerEndReward", "SummerEndPassReward", R"(^.*$)",
                  R"({"summerEventLastIndex":0,"lv":[@],"passType":[2]})", "open SummerEndPassRewardWindow"},
        StaleName{"EndlessCity", "EndlessCity", "", "", ""},
        StaleName{"WeeklyTask", "BeanWeeklyTask", R"("id":\d+)", R"("id":@)", "open TaskWindow"},
        StaleName{"EventReward", "BeanEventRewards", R"(^.*$)",
                  R"([{"week":0,"eventId":0,"taskId":@,"difficulty":0,"paid":false}])",
                  "open GameEventWindow"},
        StaleName{"Product", "BeanShop", R"(^.*$)", R"([{"purchaseId":@,"isBuy":true}])", "open ShopWindow"},
        StaleName{"AdsReward", "BeanAdsDailyReward", R"("index":\d+)", R"("index":@)",
                  "open AdsFreeRewardWindow"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
