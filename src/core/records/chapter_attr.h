// The stored shapes of the chapter record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "base/date_time.h"
#include "base/decimal.h"
#include "core/codes/desk_type.h"

namespace ladle::base {
class Json;
}

namespace ladle::core {

inline constexpr int kNoDish = -1;

struct MachineAttr {
  int groupId = 0;
  int lv = 0;  // 0 until it is bought
  base::Decimal multipleProfit = 1;
  base::Decimal makeTimeSub = 1;  // the cooking time is divided by this
};
BOOST_DESCRIBE_STRUCT(MachineAttr, (), (groupId, lv, multipleProfit, makeTimeSub))

struct UpgradeTaskAttr {
  int groupId = 0;
  int isUnlock = 0;  // 1 once it is bought
};
BOOST_DESCRIBE_STRUCT(UpgradeTaskAttr, (), (groupId, isUnlock))

struct DeskAttr {
  int groupId = 0;
  int isUnlock = 0;
  DeskType type{};
};
BOOST_DESCRIBE_STRUCT(DeskAttr, (), (groupId, isUnlock, type))

struct ChapterAttr {
  std::vector<MachineAttr> machineAttrs;
  std::vector<UpgradeTaskAttr> upgradeTaskAttrs;
  std::vector<DeskAttr> deskAttrs;
  int cityGroup = 0;
  int sceneGroup = 0;
  bool sceneOpen = false;
  std::optional<std::string> playerGold;
  int waiterNum = 0;
  int chefNum = 0;
  // These three are only stored: speeds follow from the upgrades bought.
  base::Decimal playerSpeedMulti;
  base::Decimal chefSpeedMulti;
  base::Decimal guestSpeedMulti;
  int allFoodMultiProfit = 1;
  int placeNum = 0;
  int selectActiveDishId = kNoDish;
  base::DateTime selectActiveDishTime;    // when the dish boost ends
  base::DateTime selectActiveDishCdTime;  // when its cool-down ends

  bool IsActivateDish() const;
  bool IsActivateDishCd() const;
  // The stored text begins with those two flags, which are never read back.
  void WriteComputed(base::Json& object) const;
};
BOOST_DESCRIBE_STRUCT(ChapterAttr, (),
                      (machineAttrs, upgradeTaskAttrs, deskAttrs, cityGroup, sceneGroup, sceneOpen,
                       playerGold, waiterNum, chefNum, playerSpeedMulti, chefSpeedMulti, guestSpeedMulti,
                       allFoodMultiProfit, placeNum, selectActiveDishId, selectActiveDishTime,
                       selectActiveDishCdTime))

}  // namespace ladle::core
