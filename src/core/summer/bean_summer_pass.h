// The summer pass: levels climbed with experience, each with a free, a silver and a gold reward.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/tables/rows/event_rows.h"

namespace ladle::core {

enum class SummerPassTrack { Free = 0, Silver = 1, Gold = 2 };

struct SummerPassBuyState {
  int passLv = 0;
  int passExp = 0;  // towards the next level
  bool isBuySilverPass = false;
  bool isBuyGoldPass = false;
};
BOOST_DESCRIBE_STRUCT(SummerPassBuyState, (), (passLv, passExp, isBuySilverPass, isBuyGoldPass))

// A state is 1 once that reward of the level is claimed.
struct SummerPassAttr {
  int lv = 0;
  int freeState = 0;
  int silverState = 0;
  int goldState = 0;
};
BOOST_DESCRIBE_STRUCT(SummerPassAttr, (), (lv, freeState, silverState, goldState))

// The rewards that an event left unclaimed. The two lists run side by side.
struct SummerEndPassReward {
  int summerEventLastIndex = 0;
  std::vector<int> lv;
  std::vector<SummerPassTrack> passType;

  void Clear() { *this = {}; }
  void Add(int level, SummerPassTrack track) {
    lv.push_back(level);
    passType.push_back(track);
  }
  bool HasRewards() const { return !lv.empty(); }
};
BOOST_DESCRIBE_STRUCT(SummerEndPassReward, (), (summerEventLastIndex, lv, passType))

class BeanSummerPass {
 public:
  // Reads the table and what is stored.
  BeanSummerPass();

  void Save() const;
  // Starts the pass afresh. The end rewards stay.
  void ClearData();

  const std::vector<GameDatas::SummerPass>& PassesData() const { return passes_; }
  const GameDatas::SummerPass* GetDataPass(int lv) const;
  SummerPassBuyState& PassBuyState() { return buyState_; }
  std::vector<SummerPassAttr>& PassAttrs() { return attrs_; }

  void AddSummerPassExp(int exp);
  int GetPassLvMax() const { return static_cast<int>(passes_.size()); }
  // What it takes to reach a level; beyond the top, what the top took.
  int GetPassExpMax(int passLv) const;
  int GetCurrLvResidueExp() const;

  // Whether the level is reached, the track owned and the reward unclaimed.
  bool IsClaimable(const SummerPassAttr& level, SummerPassTrack track) const;
  bool CanGetReward() const;

  const SummerEndPassReward& endPassRewards() const { return endRewards_; }
  // Records what is claimable now, unless an earlier event's rewards are still unpaid.
  void InitEndReward();
  void ClearEndReward();

 private:
  void InitBean();

  std::vector<GameDatas::SummerPass> passes_;
  SummerPassBuyState buyState_;
  std::vector<SummerPassAttr> attrs_;
  SummerEndPassReward endRewards_;
};

}  // namespace ladle::core
