// The running game's summer pass. A track is named by its source of gems: `summer_free_pass`,
// `summer_silver_pass` or `summer_gold_pass`.
#pragma once

#include <vector>

#include "core/analytics/analytics_codes.h"
#include "core/summer/bean_summer_pass.h"

namespace ladle::core {

class BeanSummerPassMgr {
 public:
  static void LoadData();
  // Call it after a claim. It also takes the claimed reward off the end rewards.
  static void SaveData();
  static void ClearData();
  static BeanSummerPass& beanSummerPass();

  static const std::vector<GameDatas::SummerPass>& GetSummerPassDataList();
  static const GameDatas::SummerPass* GetSummerPassData(int lv);
  static std::vector<SummerPassAttr>& GetPassStates();
  static SummerPassAttr* GetPassState(int lv);
  static SummerPassBuyState& GetPassBuyState();

  static void AddSummerPassExp(int exp);
  static int GetCurrLvResidueExp();
  static bool IsPassFinish();
  static bool IsPassBuy(OrkGemType passType);
  static void SetPassBuy(OrkGemType passType);
  static bool CanGetReward();

  // While the event is open, records the rewards that are still unclaimed.
  static void InitEndReward();
  static void ClearEndReward();
  // Whether an earlier event's unclaimed rewards are due.
  static bool HasEndReward();
};

}  // namespace ladle::core
