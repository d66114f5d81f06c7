// A game starts, and saves again, whatever one of its records holds. The first byte picks the record; the
// rest replaces it, or a stretch of it, so that inputs close to a real save are easy to reach. The fifth
// picks the day: an ordinary one, one of a weekly event, or one of the summer, whose records are read only
// then.
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/log.h"
#include "support/test_game.h"

namespace {

// Records that a fresh game does not write, or writes nearly empty, each as a game that has used them would
// hold it.
const std::map<std::string, std::string>& LaterRecords() {
  static const std::map<std::string, std::string> records = {
      {"BeanShop", R"([{"purchaseId":6,"isBuy":true},{"purchaseId":0,"isBuy":false}])"},
      {"BeanPass", R"([{"cityId":0,"lv":1,"freeState":1,"goldState":0}])"},
      {"PassBuyState", R"([{"cityId":0,"passLv":2,"passExp":40,"isBuyPass":true}])"},
      {"BeanEquip",
       R"([{"id":0,"lv":3,"quality":0,"qualityLv":0,"type":0,"exp":4,"totalExp":30,"isEquip":1,"isShowRedDot":0},)"
       R"({"id":1000,"lv":0,"quality":0,"qualityLv":0,"type":3,"exp":10,"totalExp":10,"isEquip":0,"isShowRedDot":1},)"
       R"({"id":2000,"lv":2,"quality":1,"qualityLv":0,"type":4,"exp":14,"totalExp":24,"isEquip":2,"isShowRedDot":0}])"},
      {"EquipRedDot", R"([{"id":0},{"id":1000},{"id":2000}])"},
      {"BeanMerchants", R"([{"id":0,"type":1,"num":2,"price":40,"isBuy":1}])"},
      {"SaveHelperList",
       R"([{"name":"Player4590","sex":1,"hat":{"id":1,"lv":3,"quality":1,"qualityLv":0,"type":0,"exp":0,"totalExp":0,)"
       R"("isEquip":0,"isShowRedDot":0}}])"},
      {"InviteHelperBean",
       R"({"name":"Player4590","sex":0,"ring":{"id":4,"lv":0,"quality":2,"qualityLv":0,"type":5}})"},
      {"BeanEventTask", R"([{"id":0,"progress":3,"state":0},{"id":1,"progress":10,"state":2}])"},
      {"BeanEventRewards", R"([{"week":2608,"eventId":0,"taskId":1,"difficulty":1,"paid":false}])"},
      {"BeanEventBadges", R"([{"eventIndex":2608,"eventId":0,"rank":2}])"},
      {"SummerPassBuyState", R"({"summerExp":40,"summerLv":1,"isBuySilver":true,"isBuyGold":false})"},
      {"SummerPassAttr", R"([{"lv":1,"freeState":1,"silverState":0,"goldState":0}])"},
      {"SummerEndPassReward", R"({"summerEventLastIndex":2608,"lv":[1,2],"passType":[0,2]})"},
      {"SummerDailyTask", R"([{"groupIds":[0,1],"taskType":1,"value":40,"progress":1}])"},
      {"SummerWeeklyTask", R"([{"groupIds":[0],"taskType":4,"value":2,"progress":0}])"},
      {"SaveClubId", "100001"},
  };
  return records;
}

// The same for whole numbers, which an input replaces with its first four bytes.
const std::map<std::string, int>& LaterNumbers() {
  static const std::map<std::string, int> numbers = {
      {"SaveClubLv", 3},
      {"JoinClubLv", 3},
      {"JoinClubFlag", 2608},
      {"ClubClaimingLv", 2},
      {"ClubClaimingFlag", 2608},
      {"HaveGuildBoxNum", 1},
      {"HaveEvent0BoxNum", 1},
      {"HaveSummerBoxNum", 1},
      {"PiggyLv", 1},
      {"PiggyBankHasNum", 400},
      {"InEvent", 1},
      {"InSummerEvent", 1},
      {"EventCity", -4},
      {"SelectRingLevel", 2},
      {"AdventureRingLevel", 2},
      {"PendingMove", 1},
  };
  return numbers;
}

const std::array<ladle::base::DateTime, 3> kDays = {ladle::base::DateTime{2024, 1, 3, 12},
                                                    ladle::base::DateTime{2024, 1, 5, 12},
                                                    ladle::base::DateTime{2024, 1, 10, 12}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 5;
  constexpr int kReplaceAll = 255;
  if (size < kHeader) return 0;
  ladle::base::SetLogLevel(ladle::base::LogLevel::Error);
  ladle::test::TestGame game({.now = kDays[data[4] % kDays.size()], .syncClock = true});
  game.Quit();

  for (const auto& [key, text] : LaterRecords()) game.prefs.SetString(key, text);
  for (const auto& [key, number] : LaterNumbers()) {
    if (!game.prefs.HasKey(key)) game.prefs.SetInt(key, number);
  }
  std::vector<std::string> keys = game.prefs.Keys();
  const auto isNumber = [&](const std::string& key) {
    return std::holds_alternative<int>(*game.prefs.Value(key));
  };
  std::erase_if(keys,
                [&](const std::string& key) { return !isNumber(key) && game.prefs.GetString(key).empty(); });
  const std::string& key = keys[data[0] % keys.size()];
  if (isNumber(key)) {
    std::int32_t number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    game.prefs.SetInt(key, number);
  } else {
    std::string text = data[3] == kReplaceAll ? "" : game.prefs.GetString(key);
    const std::size_t start = (data[1] * 256U + data[2]) % (text.size() + 1);
    text.replace(start, data[3], reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
    game.prefs.SetString(key, text);
  }

  game.Start();
  game.Runtime().Frame(1);
  game.Quit();
  return 0;
}
