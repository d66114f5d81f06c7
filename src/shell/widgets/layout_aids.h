// Components that fit their node to its grid, the screen's shape or the display's safe area.
#pragma once

#include "engine/scene/node.h"

namespace ladle::shell {

// Pads its node's grid so that the columns that fit are centred.
class AutoGridLayoutSize : public engine::Component {
 protected:
  void OnEnable() override;
};

// Scales its node by how much wider the screen is than the design.
class ImageScaler : public engine::Component {
 protected:
  void OnStart() override;
};

// Anchors its node to the safe area, but for the bottom edge, which stays at the screen's.
class SafeSceen : public engine::Component {
 protected:
  void OnCreate() override;
};

// On phones, makes room for the display's bottom inset. Attributes: dir, isSetViewSize, isMoveViewPos.
class SetViewMoveSafeArea : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;

 private:
  int dir_ = 1;
  bool isSetViewSize_ = false;
  bool isMoveViewPos_ = false;
};

}  // namespace ladle::shell
