// The player's home: the rooms unlocked, the furniture owned and the piece shown in each spot. The lists are
// built from the tables at every start, with what was stored laid over them.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace ladle::core {

inline constexpr int kNoAdorn = -1;

struct HomeRegionAttr {
  int id = 0;
  int state = 0;  // 1 once unlocked
};
BOOST_DESCRIBE_STRUCT(HomeRegionAttr, (), (id, state))

struct HomeAdornAttr {
  int group = 0;
  int id = 0;
  int region = 0;
  int state = 0;  // 0 until owned
};
BOOST_DESCRIBE_STRUCT(HomeAdornAttr, (), (group, id, region, state))

struct AdornState {
  int group = 0;
  int selectId = kNoAdorn;
};
BOOST_DESCRIBE_STRUCT(AdornState, (), (group, selectId))

class BeanHome {
 public:
  BeanHome();
  void Save() const;

  // Whoever changes one of these saves the record afterwards.
  HomeRegionAttr* GetHomeRegionAttr(int id);
  HomeAdornAttr* GetHomeAdornAttr(int group, int id, int region);
  AdornState* GetAdornState(int group);

  // Whether the player can afford the first piece for an empty spot.
  bool CanShowRedDot() const;

 private:
  void InitBean();
  void LoadData();

  std::vector<HomeRegionAttr> regions_;
  std::vector<HomeAdornAttr> adorns_;
  std::vector<AdornState> selections_;
};

}  // namespace ladle::core
