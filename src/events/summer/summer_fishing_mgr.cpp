/*
 * Plays one catch at a time, with `catch_` set from the tap until the reward is taken, which also
 * bars a second cast. `Catching` runs the cast and the bite, the end of the pull clip starts
 * `Rewarding`, and `Click_GetRewardNow` ends the round, called by its button or by the timer.
 * Requests held during the catch are sent at that point or when the scene closes.
 */
#include "events/summer/summer_fishing_mgr.h"

#include <fmt/core.h>

#include "base/random.h"
#include "core/data/feature_state.h"
#include "core/notify/change_notify.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/draw/rig.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/service.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "events/summer/item_summer_rewards.h"
#include "floor/map/map_mgr.h"
#include "inventory/rewards/reward_base.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/windows/fishing_view.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::events {
namespace {

using core::SummerEventMgr;

constexpr const char* kAnimIdle = "idle";
constexpr const char* kAnimFishingStart = "cast";
constexpr const char* kAnimFishingIdle = "wait";
constexpr const char* kAnimFishing = "tigan";
constexpr float kBiteSeconds = 3;
constexpr float kRewardSeconds = 3;
constexpr float kSubTipRise = 46;
constexpr float kSubTipRiseSeconds = 0.6f;
constexpr float kSubTipFadeSeconds = 1;
constexpr float kTipSeconds = 1.6f;

}  // namespace

void SummerFishingMgr::OnCreate() { engine::Service<shell::FishingUi>().uiView = Find("uiView"); }

void SummerFishingMgr::OnEnable() { core::Flags().isInFishing = true; }

void SummerFishingMgr::OnDestroy() {
  core::Flags().isInFishing = false;
  engine::Service<shell::FishingUi>().uiView = {};
}

void SummerFishingMgr::OnStart() {
  OnClick("btFishNormal", [this] { Click_Fishing(core::BaitType::Normal); });
  OnClick("btFishPremium", [this] { Click_Fishing(core::BaitType::Premium); });
  OnClick("btGetRewardNow", &SummerFishingMgr::Click_GetRewardNow);
  OnClick("btCloseFishing", &SummerFishingMgr::Click_CloseFishing);
  OnClick("btHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").ShowWindow(true); });
  OnClick("btCloseHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").CloseWindow(); });
  for (const char* hidden : {"goUIMask", "viewHelp", "viewGetReward", "caughtFish", "preTips",
                             "goSubNormalNum", "goSubPremiumNum"})
    SetShown(hidden, false);
  UpdateState();
  // Baits also arrive from the scene's own offer, and the store announces what it delivers.
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys /*kind*/) { UpdateState(); }));
  auto& angler = Find<engine::Rig>("playerAnimation");
  angler.Play(kAnimIdle, true);
  anglerDone_ = angler.completed.Connect([this](const std::string& clip) { AnglerCompleted(clip); });
}

// A floor that goes, for the event's end or a new map, takes the scene with it.
void SummerFishingMgr::Update() {
  // Runs again on later frames until the scene is gone, so the close has to bear repeated calls.
  if (!floor::MapMgr::Instance()) Click_CloseFishing();
}

void SummerFishingMgr::UpdateState() {
  SetText("tNormalNum", fmt::format("{}", SummerEventMgr::SummerBaitNormalNum.Get()));
  SetText("tPremiumNum", fmt::format("{}", SummerEventMgr::SummerBaitPremiumNum.Get()));
}

void SummerFishingMgr::Click_Fishing(core::BaitType bait) {
  if (catch_) return;
  base::Random& rng = engine::Rng();
  // Both rolls are drawn before the catch is tried, so a refused cast uses up random numbers too.
  const float fishRoll = rng.Value();
  const float rewardRoll = rng.Value();
  // `getFishId_` still holds the previous fish here, or 0 before the first catch. It is replaced
  // only after the catch succeeds.
  catch_ = shown_.Hold([&] {
    return core::CatchFish(bait, fishRoll, rewardRoll, getFishId_, inventory::RewardBase::InvestorProfit());
  });
  if (!catch_) {
    CreateTips(shell::Text("k_resNotenough"));
    return;
  }
  getFishId_ = catch_->fishId;
  CreateSubTips(bait);
  StartRoutine(Catching());
}

void SummerFishingMgr::CreateSubTips(core::BaitType bait) {
  const engine::Node& label = Find(bait == core::BaitType::Premium ? "goSubPremiumNum" : "goSubNormalNum");
  engine::Node& clone = label.Clone(label.Parent(), true);
  engine::AnchoredMoveTo(clone, clone.AnchoredPosition() + engine::Vec2{0, kSubTipRise}, kSubTipRiseSeconds);
  // The rise ends after 0.6 seconds and the fade after 1, so the clone is removed by the fade, the
  // longer of the two. The handle covers a clone that went earlier with its scene.
  engine::FadeTo(*clone.Get<engine::CanvasGroup>(), 0, kSubTipFadeSeconds)
      .OnComplete([handle = engine::Handle<engine::Node>(&clone)] {
        if (handle) handle->Destroy();
      });
}

void SummerFishingMgr::CreateTips(const std::string& info) {
  const engine::Node& tip = Find("preTips");
  engine::Node& clone = tip.Clone(tip.Parent(), true);
  clone.Find<shell::MyText>("tInfo").SetText(info);
  Invoke(kTipSeconds, [handle = engine::Handle<engine::Node>(&clone)] {
    if (handle) handle->Destroy();
  });
}

// Ends with the pull clip under way; `AnglerCompleted` carries the round on from there.
engine::Routine SummerFishingMgr::Catching() {
  UpdateState();
  SetShown("goUIMask", true);
  auto& angler = Find<engine::Rig>("playerAnimation");
  angler.Play(kAnimFishingStart, false);
  angler.Queue(kAnimFishingIdle, true);
  co_await engine::Seconds(kBiteSeconds);
  auto& fish = Find<engine::Rig>("caughtFishAnimation");
  // The skin is named by the fish's id and must be set before the fish appears, or the previous
  // one would show.
  fish.SetSkin(fmt::format("{}", getFishId_));
  SetShown("caughtFish", true);
  angler.Play(kAnimFishing, false);
  angler.Queue(kAnimIdle, true);
}

void SummerFishingMgr::AnglerCompleted(const std::string& clip) {
  // Other clips also report their end here, and only the pull leads to the reward. With `catch_`
  // empty there is nothing left to show.
  if (clip == kAnimFishing && catch_) StartRoutine(Rewarding());
}

engine::Routine SummerFishingMgr::Rewarding() {
  SetShown("caughtFish", false);
  ShowGetRewardView();
  co_await engine::Seconds(kRewardSeconds);
  // Stops the routines, this one included, so it has to stay the last step.
  Click_GetRewardNow();
}

void SummerFishingMgr::ShowGetRewardView() {
  shell::AudioMgr::PlaySound(shell::SoundName::GetSummerReward);
  Find<shell::PanelAnimCtr>("viewGetReward").ShowWindow(false);
  SetShown("goUIMask", false);
  Find<ItemSummerRewards>("itemSummerRewards").SetData(catch_->reward.type, catch_->reward.value);
}

// The reward was credited with the catch; this shows it once.
void SummerFishingMgr::Click_GetRewardNow() {
  // The button and the timer both come here, and whichever is second finds `catch_` empty and does
  // nothing.
  if (!catch_) return;
  // Copied first, because the reset destroys the stored catch while its grant is still needed
  // below.
  const core::SummerCatch shown = *catch_;
  catch_.reset();
  // Ends the pending wait of `Rewarding`. If the button is tapped after 1 second, that wait has 2
  // seconds to run and could otherwise cut short the next catch.
  StopAllRoutines();
  Find<ItemSummerRewards>("itemSummerRewards").ShowGrant(shown.grant);
  Find<shell::PanelAnimCtr>("viewGetReward").CloseWindow();
  SetShown("goUIMask", false);
  UpdateState();
  shown_.Send();
}

void SummerFishingMgr::Click_CloseFishing() {
  // `Update` calls this each frame once the floor is gone, and the scene must be unloaded only
  // once.
  if (isClosing_) return;
  isClosing_ = true;
  SummerEventMgr::isInLittleGame() = false;
  // The windows open over the game stay with the floor, and a catch whose panel did not come shows there.
  shell::CloseFishingView();
  shown_.Send();
  shell::LoadScene::UnLoadSceneAsync(shell::SceneName::Fishing);
}

}  // namespace ladle::events
