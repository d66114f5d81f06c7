// Areas of a map that change how those who pass through them are shown.
#pragma once

#include <string_view>

#include "engine/math/rect.h"
#include "floor/actors/facing.h"
#include "floor/names.h"

namespace ladle::floor {

// An attribute written "left bottom right top".
engine::Rect ReadArea(const Attributes& attributes, std::string_view name);

// Staff who carry a dish through it face one way.
class RegionSetPlayerDirCtr : public engine::Component {
 protected:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  engine::Rect area_;
  Side dir_ = Side::Keep;
};

// Guests who enter it are from then on drawn in another order.
class RegionSetPlayerSortCtr : public engine::Component {
 protected:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  engine::Rect area_;
  int sorting_ = 0;
};

}  // namespace ladle::floor
