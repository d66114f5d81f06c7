// A machine's row of stars, and the bar towards the next.
#pragma once

#include <string>

#include "core/tables/data_food.h"
#include "shell/windows/view.h"

namespace ladle::hud {

class StarProgressState : public shell::View {
 public:
  void SetStar(const core::DataFood& levels, int groupId, int level);

  // The highest star that is lit, and the picture in which it flies off.
  engine::Node& LatestStar() const { return Find("stars").Child(starIndex_); }
  const std::string& FlyStarSprite() const;

 private:
  int starColor_ = 0;
  int starIndex_ = 0;
};

}  // namespace ladle::hud
