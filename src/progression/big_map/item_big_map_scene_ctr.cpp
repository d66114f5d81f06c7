/*
 * Fills the tile once at creation, but sets its lock at each enabling, so that progress made while
 * it was hidden shows when it returns.
 */
#include "progression/big_map/item_big_map_scene_ctr.h"

#include "core/data/data_mgr.h"
#include "progression/big_map/places.h"
#include "shell/texts/my_text.h"

namespace ladle::progression {

void ItemBigMapSceneCtr::OnCreate() {
  for (const char* name : {"tSceneName1", "tSceneName2"})
    Find<shell::MyText>(name).SetT([this](auto& label) { label.SetText(SceneTitle(sceneId_)); });
  SetSprite("imgSceneIcon", ScenePicture(sceneId_));
  SetText("tNumber", SceneNumber(sceneId_));
}

void ItemBigMapSceneCtr::OnEnable() {
  // With CurrScene at 2, tiles 0 to 2 are open and tile 3 is locked.
  const bool isLocked = core::DataMgr::CurrScene() < sceneId_;
  SetShown("veil", isLocked);
  SetShown("viewLock", isLocked);
  SetShown("viewUnlock", !isLocked);
}

}  // namespace ladle::progression
