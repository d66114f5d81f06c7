/*
 * Plays the debug tools over the real game: scripts tap the buttons and type into the fields, and
 * the results are read from the game's own data and not only from the screen. Values are noted
 * before each cheat and compared afterwards, so the tests depend little on what a new player
 * starts with. The JSON field finder that the debug code uses is tested by itself at the end,
 * without a game.
 */
#include <string>
#include <vector>

#include "core/data/data_mgr.h"
#include "core/records/bean_equip.h"
#include "core/tables/data_equip.h"
#include "core/tasks/task_mgr.h"
#include "engine/scene/stage.h"
#include "hud/debug/simple_json_parser.h"
#include "inventory/rewards/item_task_ctr.h"
#include "played_game.h"

namespace ladle {
namespace {

using core::DataMgr;

TEST(DebugToolsTest, ShowOnlyWhenAskedFor) {
  // Each game is a temporary that ends with its statement, so the plain game is gone before the
  // debug one starts.
  test::PlayedGame().Play("enter\nexpect gone btConsole\nexpect gone btDebug");
  test::PlayedGame(/*debug=*/true).Play(R"(enter
      tap btConsole
      expect visible tLog
      tap btConsole
      tap btHideUI
      expect gone btConsole
      tap btHideUI
      expect visible btConsole
      tap btDebug
      until visible DebugWindow 1)");
}

TEST(DebugToolsTest, CheatsReadTheirFieldsAndIgnoreRubbish) {
  test::PlayedGame game;
  game.Play("set int UpgradeTaskGuide 1\nenter\nopen DebugWindow");
  const std::int64_t gems = DataMgr::PlayerGems();
  const std::size_t items = DataMgr::beanEquip().GetAllEquipBeans().size();
  // The coins button is first pressed with its field still empty, which must do no harm. After
  // that come text with trailing letters, a word where a number belongs and a negative id, which
  // is answered with a toast.
  game.Play(R"(tap btAddCoins
               tap ifCoins
               type 5ab
               tap btAddCoins
               tap ifGems
               type 40
               tap btAddGems
               tap ifOxygenNum
               type lots
               tap btAddOxygen
               tap ifEquipId
               type -5
               tap btAddEquip
               until visible Toast 1
               expect text Toast 装备ID错误!!!
               tap btChoice
               tap btPetBox
               tap btAddBox)");
  // The expected value is whatever Long3 reads from the same text, so the test fixes that the
  // cheat uses that parser and not how the parser treats the letters.
  EXPECT_EQ(DataMgr::PlayerGold().ToDisplayString(), core::Long3("5ab").ToDisplayString());
  EXPECT_EQ(DataMgr::PlayerGems(), gems + 40);
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans().size(), items);
  EXPECT_EQ(DataMgr::BoxNum(core::BoxType::PetBox), 1);

  game.Play("drag scrollRect 0 600\nwait 2\ntap btMap2_3\nwait 0.5\nenter");
  EXPECT_EQ(DataMgr::LevelId(), "2-3");
}

// The lists are drawn anew, and the task window, whose rows were made when the floor arrived, shows them.
TEST(DebugToolsTest, ResettingTheTasksRebuildsTheirRows) {
  test::PlayedGame game;
  game.Play("goto 1-5\nopen DebugWindow");
  // Reads the names from the row objects in the window, in their order there; the other list is
  // built from the task data.
  const auto rows = [] {
    std::vector<std::string> names;
    for (const auto* row : engine::StageRoot().Find("srDaily/content").GetAll<inventory::ItemTaskCtr>()) {
      names.push_back(row->GetNode().Name());
    }
    return names;
  };
  const auto drawn = [] {
    std::vector<std::string> names;
    for (const core::BeanTask& task : core::TaskMgr::dailyTaskBeans()) {
      // Headers are entries of the task list too, but have no ItemTask row, so they are left out
      // before the comparison.
      if (task.type != core::TaskType::Header) names.push_back("ItemTask_" + std::to_string(task.id));
    }
    return names;
  };
  ASSERT_EQ(rows(), drawn());
  const std::vector<std::string> before = drawn();
  // A draw may give the same tasks again, which would prove nothing about the rows. The reset is
  // repeated until the list differs, at most ten times.
  for (int draw = 0; draw < 10 && drawn() == before; ++draw) {
    game.Play("drag scrollRect 0 900\nwait 2\ntap btResetTask\nwait 0.2");
  }
  ASSERT_NE(drawn(), before) << "ten draws came out alike";
  EXPECT_EQ(rows(), drawn());
}

TEST(DebugToolsTest, DeleteSaveStartsAfreshAndNothingIsWrittenBack) {
  test::PlayedGame game;
  game.Play("set int CurrScene 2\nenter");
  const std::int64_t gems = DataMgr::PlayerGems();
  // The 99 extra gems are saved to disk first. If the deleted save were read again or written
  // back, the count at the end would be higher than at the start.
  DataMgr::SetPlayerGems(gems + 99);
  DataMgr::SaveGame();
  game.Play(R"(open DebugWindow
               drag scrollRect 0 300
               wait 2
               tap btDeleteSave
               until visible goPrivacyPanel 1)");
  EXPECT_EQ(DataMgr::LevelId(), "1-1");
  EXPECT_EQ(DataMgr::PlayerGems(), gems);
  EXPECT_EQ(DataMgr::NormalGameOfflineTime(), base::DateTime());
}

TEST(SimpleJsonParserTest, FindsOneFieldWithoutParsing) {
  // The key is found whatever its case, and a quoted value comes without its quotes. A missing
  // field, an unclosed string, and a number with nothing after it to end it all give an empty
  // result.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"eventType": 12})", "12"}, {R"({"EVENTTYPE":"a b"})", "a b"}, {R"({"other":1})", ""},
      {R"({"eventType":"open)", ""},  {R"({"eventType":12)", ""},        {R"({"eventType": )", ""},
  };
  for (const auto& [json, field] : cases)
    EXPECT_EQ(hud::SimpleJsonParser::ExtractFieldFromJson(json, "eventType"), field) << json;
  EXPECT_EQ(hud::SimpleJsonParser::ExtractEventTypeFromJson(R"({"eventType":7,"a":1})"), 7);
  // Without the field the event type is -1, so callers can tell its absence from a type that was
  // read.
  EXPECT_EQ(hud::SimpleJsonParser::ExtractEventTypeFromJson("{}"), -1);
}

}  // namespace
}  // namespace ladle
