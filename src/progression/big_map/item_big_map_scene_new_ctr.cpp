/*
 * Fills a restaurant's card and runs the button that leaves the restaurant. SetData writes what
 * stays fixed for the card, and OnEnable then sorts it into left behind, current or ahead by
 * comparing its scene id with the current one. A click goes to the next restaurant or, from the
 * city's last, to the next city. The decision and payment are made in moves.h, and the card loads
 * the transition screen once a move has begun.
 */
#include "progression/big_map/item_big_map_scene_new_ctr.h"

#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_chapter.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_scenes.h"
#include "engine/draw/image.h"
#include "engine/tween/motions.h"
#include "engine/ui/slider.h"
#include "engine/view/groups.h"
#include "progression/big_map/moves.h"
#include "progression/big_map/places.h"
#include "shell/feedback/mark_ctr.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/startup/load_scene.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {

using core::DataMgr;

namespace {

constexpr float kOtherCardsBarAlpha = 0.35f;
constexpr float kHighlightLowAlpha = 0.55f;
constexpr float kHighlightSeconds = 0.8f;

}  // namespace

void ItemBigMapSceneNewCtr::SetData(int sceneId, const std::vector<std::string>& dishes) {
  sceneId_ = sceneId;
  // Fixed for the card's life. It picks the button's text here and the route of a click later.
  isLast_ = DataMgr::CanNextCity(sceneId);

  SetSprite("imgSceneIcon", ScenePicture(sceneId));
  // A restaurant is named for its last dish.
  SetShown("dishSign", !dishes.empty());
  if (!dishes.empty()) SetSprite("imgSceneDish", dishes.back());
  SetText("tNumber", SceneNumber(sceneId));
  SetShown("goNextArrow", !isLast_);
  Find<shell::MyText>("tSceneName").SetT([sceneId](auto& label) { label.SetText(SceneTitle(sceneId)); });
  // The level needed is that of the current restaurant, whichever card shows it.
  Find<shell::MyText>("tNeedInfo").SetT([](auto& label) {
    label.SetText(shell::Text("k_renovateInfo2", DataMgr::dataScenes().GetCurrSceneRenovateNeedLv()));
  });
  Find<shell::MyText>("btRenovate/tText").SetKey(isLast_ ? "k_flyOn" : "k_moveOn");
  ShowReward();
  CreatFoodIcon(dishes);
  OnClick("btRenovate", &ItemBigMapSceneNewCtr::Click_GetReward);
  OnClick("btLocked", [] { shell::TipsMgr::CreateTips(shell::Text("k_sceneAheadTip")); });
}

void ItemBigMapSceneNewCtr::Glow() {
  // The window calls this on all its cards, and the others drop out here.
  if (sceneId_ != DataMgr::SceneId()) return;
  // Goes from the present alpha to 0.55 in 0.8 seconds and back again in the same time.
  engine::FadeTo(Find<engine::Image>("highlight"), kHighlightLowAlpha, kHighlightSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void ItemBigMapSceneNewCtr::ShowReward() {
  const SceneReward reward = RewardOfScene(sceneId_);
  const bool leadsToEndless = LeadsToEndlessMode(sceneId_);
  // A box type the game does not know still gets a picture, that of the big box, though leaving
  // the restaurant then grants no box.
  SetSprite("imgBoxIcon", core::Settings().GetBoxIcon(reward.box.value_or(core::BoxType::BigBox), true));
  SetText("tRewardNum", base::Format("x{0}", reward.count));
  // At most one of the three views below shows. The endless mode comes before a reward, and the
  // news of dishes needs a count of 0.
  SetShown("viewBox", reward.count != 0 && !leadsToEndless);
  // Dishes ahead are news only on a restaurant still to be finished.
  SetShown("viewNextInfo", reward.count == 0 && !leadsToEndless && sceneId_ >= DataMgr::SceneId());
  SetShown("tEndlessMode", leadsToEndless);
}

void ItemBigMapSceneNewCtr::CreatFoodIcon(const std::vector<std::string>& dishes) {
  const engine::Node& preFoodIcon = Find("preFoodIcon");
  for (const std::string& dish : dishes) {
    // The node in the template is copied for each dish, so an empty list adds no icons.
    engine::Node& icon = preFoodIcon.Clone(nullptr, true);
    icon.SetName("iFood");
    icon.Get<engine::Image>()->SetSprite(dish);
    // Dishes of a restaurant still ahead are grey.
    icon.Get<engine::Image>()->SetGrey(DataMgr::SceneId() < sceneId_);
  }
}

void ItemBigMapSceneNewCtr::OnEnable() {
  // With the current scene at 2, cards 0 and 1 show "viewGet", card 2 "viewUnlock" and card 3
  // "viewLock" under a veil.
  const int current = DataMgr::SceneId();
  SetShown("viewGet", sceneId_ < current);
  SetShown("viewUnlock", sceneId_ == current);
  SetShown("highlight", sceneId_ == current);
  SetShown("viewLock", sceneId_ > current);
  SetShown("btLocked", sceneId_ > current);
  SetShown("veil", sceneId_ > current);

  // Every card's bar is that of the current restaurant. It reads 100% only when that is finished. A
  // restaurant left behind says "Done" in its place.
  SetShown("iProgressBack", sceneId_ >= current);
  const float progress = DataMgr::beanChapter().GetCurrMapProgress();
  Find<engine::Slider>("iProgress").SetValue(progress);
  // The cast cuts off rather than rounds, so 0.996 reads 99%.
  SetText("iProgress/tValue", base::Format("{0}%", static_cast<int>(progress * 100)));
  SetShown("iProgress/tValue", sceneId_ == current);
  Find<engine::CanvasGroup>("iProgressBack").SetAlpha(sceneId_ == current ? 1 : kOtherCardsBarAlpha);

  ShowMoveButton();
}

void ItemBigMapSceneNewCtr::ShowMoveButton() {
  const core::GameMode mode = DataMgr::gameMode();
  // These modes have no next city, so their last card has no button at all.
  const bool isDeadEnd = isLast_ && (mode == core::GameMode::Summer || mode == core::GameMode::Event);
  SetShown("btRenovate", !isDeadEnd);
  SetShown("btLockRenovate", !isDeadEnd);

  // CanMoveOn speaks of the current restaurant alone, so the scene id must be checked too, or
  // other cards would light up with it.
  const bool canMove = sceneId_ == DataMgr::SceneId() && CanMoveOn();
  // BeginRenovation sets these flags to 1 and, from 1, to 2, after which the arrow no longer
  // shows.
  const bool isTaught =
      core::guide::GuideGoRenovate.Get() == 0 || core::guide::GuideEndlessRenovate.Get() == 1;
  Find<engine::Button>("btRenovate").SetInteractable(canMove);
  Find<shell::MarkCtr>("goMark").Set(canMove);
  // Once the restaurant has been left the arrow stays as it was, over a need that has been met.
  if (canMove) SetShown("guideArrow", isTaught);
  SetShown("tNeedInfo", !DataMgr::beanChapter().CanRenovate());
}

// Pass rewards are checked just on the last card, since moving within the city does not lose them.
// The player is sent to the pass instead, and must click again to fly.
void ItemBigMapSceneNewCtr::Click_GetReward() {
  if (!isLast_) {
    Click_Renovate();
  } else if (IsHeldByPassRewards()) {
    shell::TipsMgr::CreateTips(shell::Text("k_yetRewardTip"));
    core::Open(core::PassRequest{});
  } else {
    Click_GoNextCity();
  }
  // A move that has begun makes CanMoveOn false, so this turns the button off while the transition
  // loads.
  ShowMoveButton();
}

void ItemBigMapSceneNewCtr::Click_Renovate() {
  if (BeginRenovation()) shell::LoadScene::LoadSceneAdd(shell::SceneName::Renovate);
}

void ItemBigMapSceneNewCtr::Click_GoNextCity() {
  // A refusal passes silently: neither branch below runs.
  const FlightResult result = BeginFlight();
  if (result == FlightResult::NeedsDownload) core::Open(core::DownloadRequest{});
  if (result == FlightResult::Begun) shell::LoadScene::LoadSceneAdd(shell::SceneName::Flying);
}

}  // namespace ladle::progression
