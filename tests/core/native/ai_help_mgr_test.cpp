// The support desk's events, which come as answers of the native layer.
#include "core/native/ai_help_mgr.h"

#include <gmock/gmock.h>

#include "core/data/feature_state.h"
#include "core/native/native_names.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/service.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

TEST(AIHelpMgrTest, UnreadMarkFollowsTheCountAndIgnoresWhatCannotBeRead) {
  test::TestGame game;
  test::NativeSpy spy;
  AIHelpMgr::Start();
  // The event goes through the native layer to the bridge's receiver instead of straight to the
  // manager. The game then runs for a moment so that it can arrive before the flag is read.
  const auto arrive = [&game](const std::string& event) {
    engine::Service<engine::NativeLayer>().Send(kBridgeReceiver, "OnSupportMessage", event);
    game.Run(0.1);
  };
  // The cases share one game, so their order matters. Unreadable events follow one that set the
  // mark and must leave it on. A count of 0 clears it, also when written as text, and the 2 sets
  // it again so that the last case has something to clear.
  for (const auto& [event, isUnread] : std::vector<std::pair<std::string, bool>>{
           {R"({"msgCount":3})", true},
           {R"({"msgCount":"x"})", true},
           {R"({"count":0})", true},
           {"not json", true},
           {R"({"msgCount":"0"})", false},
           {R"({"msgCount":2})", true},
           {R"({"msgCount":0})", false},
       }) {
    arrive(event);
    EXPECT_EQ(Flags().isUnreadMsg, isUnread) << event;
  }
}

TEST(AIHelpMgrTest, LanguagesThatTheServiceLacksAreEnglish) {
  EXPECT_EQ(AIHelpMgr::LanguageCode(GameLanguage::Portuguese), "pt");
  EXPECT_EQ(AIHelpMgr::LanguageCode(GameLanguage::ChineseTraditional), "zh-TW");
  EXPECT_EQ(AIHelpMgr::LanguageCode(GameLanguage::Chinese), "en");
  EXPECT_EQ(AIHelpMgr::LanguageCode(GameLanguage::English), "en");
}

}  // namespace
}  // namespace ladle::core
