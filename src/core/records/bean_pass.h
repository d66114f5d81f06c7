// Each city's level pass: how far the player has come and which rewards are claimed. The lists are built
// from the tables at every start, with what was stored laid over them. "Curr" is the saved city of normal
// play.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace ladle::core {

// One level's two rewards; a state other than 0 means claimed.
struct PassAttr {
  int cityId = 0;
  int lv = 0;
  int freeState = 0;
  int goldState = 0;
};
BOOST_DESCRIBE_STRUCT(PassAttr, (), (cityId, lv, freeState, goldState))

struct PassBuyState {
  int cityId = 0;
  int passLv = 0;
  int passExp = 0;
  bool isBuyPass = false;
};
BOOST_DESCRIBE_STRUCT(PassBuyState, (), (cityId, passLv, passExp, isBuyPass))

class BeanPass {
 public:
  BeanPass();
  void Save() const;

  PassAttr* GetPassState(int cityId, int lv);
  std::vector<PassAttr*> GetCityPassStates(int cityId);
  std::vector<PassAttr*> GetCurrCityPassStates();
  PassBuyState* GetPassBuyState(int cityId);
  PassBuyState* GetCurrBuyState();

  bool IsPassBuy(int cityId) const;
  bool IsCurrPassBuy() const;
  bool IsPassFinish() const;
  // Whether a reward has been reached and waits to be claimed.
  bool CanGetReward() const;

  // These save.
  void SetCurrPassBuy();
  void SetPassBuy(int cityId);
  void AddPassExp();

 private:
  PassBuyState StateOf(int cityId) const;

  std::vector<PassAttr> passAttrs_;
  std::vector<PassBuyState> buyStates_;
};

}  // namespace ladle::core
