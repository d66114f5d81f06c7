#include "hud/guide/guide_mgr.h"

#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "engine/scene/node.h"
#include "engine/ui/hit_area.h"

namespace ladle::hud {
namespace {

// The home tutorial cannot be taken up again once its first choice is made.
constexpr int kHomeVisited = 1;
constexpr int kHomeDone = 3;

constexpr engine::Vec2 kRoomAroundButton{32, 56};

}  // namespace

void GuideMgr::Bind() {
  SetInstance(this);
  viewUpgradeTask_ = &Find("viewUpgradeTask");
  transUpgradeTaskRegion_ = &Find("transUpgradeTaskRegion");
}

void GuideMgr::OnStart() {
  if (core::guide::GuideHome.Get() > kHomeVisited) core::guide::GuideHome.Set(kHomeDone);
}

bool GuideMgr::IsShowGuide() { return Instance() && Instance()->viewUpgradeTask_->IsActive(); }

const engine::Node* GuideMgr::Highlighted() { return IsShowGuide() ? Instance()->button_.Get() : nullptr; }

void GuideMgr::ShowGuideUpgradeTask(bool isShow, engine::Node& button) {
  using core::guide::GuideUpgradeTask;
  if (core::DataMgr::TotalLevel() > 1 && GuideUpgradeTask.Get() == 0) GuideUpgradeTask.Set(1);
  Highlight(isShow && GuideUpgradeTask.Get() == 0, button);
}

void GuideMgr::ShowGuideEquipBox(bool isShow, engine::Node& button) {
  Highlight(isShow && core::guide::GuideEquip.Get() == 0, button);
}

void GuideMgr::Highlight(bool isShow, engine::Node& button) {
  if (!isShow && button_.Get() != &button) return;
  // A machine's bubble left open would stand under the shade, where nothing in it can be tapped.
  if (isShow && !viewUpgradeTask_->IsActive() && core::CanOpen<core::CloseMachineBubbleRequest>())
    core::Open(core::CloseMachineBubbleRequest{});
  button_ = isShow ? &button : nullptr;
  viewUpgradeTask_->SetActive(isShow);
  viewUpgradeTask_->Get<engine::HoleOverlay>()->SetHole(button_);
  LateUpdate();
}

// The button moves when others come and go in its column.
void GuideMgr::LateUpdate() {
  if (!button_) return;
  transUpgradeTaskRegion_->SetSize(button_->Size() + kRoomAroundButton);
  transUpgradeTaskRegion_->SetPosition(button_->Position());
}

}  // namespace ladle::hud
