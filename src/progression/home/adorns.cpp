/*
 * Decides which variant of furniture each spot of the room shows. Each AdornMgr gathers the
 * variants below it, hands them its group and region, and has them compare their id with the
 * shared HomeSelection whenever a SelectAdorn notice arrives. Code that changes the selection must
 * therefore send that notice, or the room keeps its old look.
 */
#include "progression/home/adorns.h"

#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "engine/runtime/service.h"
#include "engine/tween/motions.h"
#include "engine/view/graphic.h"

namespace ladle::progression {
namespace {

constexpr float kFlashAlpha = 0.45f;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

// With variant 1 stored, 2 picked and 3 previewed in the same group, this gives 3; dropping the
// preview gives 2, and dropping the pick gives 1. Entries for other groups are passed over. With
// nothing stored either, the result matches no real variant and the spot stays empty.
int HomeSelection::ShownIn(int group) const {
  if (previewState.group == group && previewState.selectId != core::kNoAdorn) return previewState.selectId;
  if (selectState.group == group && selectState.selectId != core::kNoAdorn) return selectState.selectId;
  const core::AdornState* stored = core::DataMgr::beanHome().GetAdornState(group);
  return stored ? stored->selectId : core::kNoAdorn;
}

HomeSelection& Selection() { return engine::Service<HomeSelection>(); }

void AdornCtr::SetData(int group, int region) {
  group_ = group;
  region_ = region;
}

void AdornCtr::SetState() {
  const HomeSelection& selection = Selection();
  const bool isPreview =
      selection.previewState.group == group_ && selection.previewState.selectId != core::kNoAdorn;
  const bool isShown = selection.ShownIn(group_) == id_;
  GetNode().SetActive(isShown);
  SetSpriteTint(isShown && isPreview);
}

// A piece being previewed, not yet owned, flashes.
void AdornCtr::SetSpriteTint(bool isActivate) {
  for (engine::Graphic* graphic : GetNode().GetAll<engine::Graphic>()) {
    // The old flash is endless, so it is stopped and full opacity restored before another may
    // start.
    engine::KillTweens(*graphic);
    graphic->SetAlpha(1);
    if (isActivate) engine::FadeTo(*graphic, kFlashAlpha, kFlashSeconds).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void AdornMgr::Load(const engine::Attributes& attributes) {
  group_ = attributes.Int("group");
  region_ = attributes.Int("region");
}

AdornCtr* AdornMgr::Variant(int id) const {
  for (AdornCtr* variant : adornCtr_) {
    if (variant->id() == id) return variant;
  }
  return nullptr;
}

void AdornMgr::OnStart() {
  adornCtr_ = GetNode().GetAll<AdornCtr>();
  // The group must be handed over before the first RefreshState, since a variant would otherwise
  // look up group 0.
  for (AdornCtr* variant : adornCtr_) variant->SetData(group_, region_);
  selectAdorn_ = core::ChangeNotify::Subscribe(core::ChangeNotifys::SelectAdorn, [this] { RefreshState(); });
  RefreshState();
}

void AdornMgr::RefreshState() {
  for (AdornCtr* variant : adornCtr_) variant->SetState();
}

}  // namespace ladle::progression
