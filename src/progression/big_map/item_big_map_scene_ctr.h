// A plain tile for one restaurant of the current city: its front, its name and whether it is reached.
#pragma once

#include "shell/windows/view.h"

namespace ladle::progression {

// Attribute: sceneId.
class ItemBigMapSceneCtr : public shell::View {
 protected:
  void Load(const engine::Attributes& attributes) override { sceneId_ = attributes.Int("sceneId"); }
  void OnCreate() override;
  void OnEnable() override;

 private:
  int sceneId_ = 0;
};

}  // namespace ladle::progression
