// A restaurant's card on the big map. The current one's carries the button that moves on.
#pragma once

#include <string>
#include <vector>

#include "shell/windows/view.h"

namespace ladle::progression {

class ItemBigMapSceneNewCtr : public shell::View {
 public:
  // Once, before it is first active.
  void SetData(int sceneId, const std::vector<std::string>& dishes);
  // As the map first opens: the current restaurant's card glows from then on.
  void Glow();

 protected:
  void OnEnable() override;

 private:
  void ShowReward();
  void CreatFoodIcon(const std::vector<std::string>& dishes);
  void ShowMoveButton();

  void Click_GetReward();
  void Click_Renovate();
  void Click_GoNextCity();

  int sceneId_ = 0;
  bool isLast_ = false;
};

}  // namespace ladle::progression
