/*
 * Runs the weekly event's window: Init makes the rows, OnShowSetData picks the view for the
 * event's phase, and Timer counts down and closes the window once that view no longer fits. Init
 * waits for the manager to be ready, but runs at the latest on showing. One task list feeds both
 * the task rows and the preview rows of the reward panel. Entering leads through Click_Enter,
 * either by the chooser or straight with difficulty 0, and both ways end in
 * Click_ChooseDifficulty.
 */
#include "events/game_event/game_event_window.h"

#include <fmt/core.h>

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/requests/progression_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_city.h"
#include "core/utils/time_utils.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "floor/map/game_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/widgets/my_toggle.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::events {
namespace {

using core::EventPhase;
using core::GameEventMgr;

// The chooser's frame holds a row for each level that can be chosen.
constexpr float kChooserRowHeight = 128;

std::string EventIcon() {
  const core::GameDatas::GameEvent* event = GameEventMgr::GetGameEventData(GameEventMgr::EventIndex());
  // An event index without a table row gets the trophy.
  return event ? core::DataMgr::dataCity().GetCityIconName(event->cityId) : "icons/trophy";
}

// Stops and locks a list at its start. WindowShowed lets the tasks and badges scroll again.
void ResetList(engine::ScrollView& list) {
  list.StopMovement();
  list.SetAxes(false, false);
  list.Content().SetAnchoredPosition({});
}

}  // namespace

void GameEventWindow::Initialized() {
  auto& toggle = Find<shell::MyToggle>("goDebugToggleShowDiffChoose");
  // Decided once at initialization, so entering or leaving the event later does not change it
  // here.
  toggle.SetActive(!GameEventMgr::InEvent.Get() && core::NativeBridge::IsDebug());
  Keep(toggle.onClickDown.Connect([this] { showDiffChoose_ = true; }));
  Keep(toggle.onClickUp.Connect([this] { showDiffChoose_ = false; }));

  OnClick("btEnter", &GameEventWindow::Click_Enter);
  OnClick("btExit", &GameEventWindow::Click_Exit);
  OnClick("btShowMedal", [this] { Find<shell::PanelAnimCtr>("viewEventBadges").ShowWindow(true); });
  OnClick("btCloseMedal", [this] { Find<shell::PanelAnimCtr>("viewEventBadges").CloseWindow(); });
  OnClick("btCloseDifficulty", [this] { Find<shell::PanelAnimCtr>("viewChooseDifficulty").CloseWindow(); });
  OnClick("btCloseReward", [this] { Find<shell::PanelAnimCtr>("viewReward").CloseWindow(); });
  for (int difficulty = 0; difficulty <= GameEventMgr::kMaxDifficulty; ++difficulty) {
    // The lambdas hold the difficulty by value, so each button keeps its own level after the loop
    // has moved on. The names run from 0 up to and including kMaxDifficulty.
    OnClick(fmt::format("btDifficulty{}", difficulty),
            [this, difficulty] { Click_ChooseDifficulty(difficulty); });
    OnClick(fmt::format("btDifficultyHelp{}", difficulty),
            [this, difficulty] { Click_DifficultyHelp(difficulty); });
  }
  // If the manager is not ready yet, the rows come with the InitEvent notice or with the first
  // showing.
  if (GameEventMgr::IsInit()) Init();
}

void GameEventWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::InitEvent) Init();
}

void GameEventWindow::Init() {
  // Init can run again on a later notice, so it drops the old handles and destroys their rows
  // first, or the rows would double. The flag is true only once all the lists are full.
  isInit_ = false;
  itemEventTaskCtrs_.clear();
  itemBadgesCtrs_.clear();
  itemEventRewardCtrs_.clear();
  for (const char* list : {"svEventTasks/content", "svBadges/content", "svEventDifficultyReward/content"}) {
    Find(list).DestroyChildrenNow();
  }
  for (const core::BeanEventBadges& record : GameEventMgr::EventBadgesList()) {
    auto* row = engine::Instantiate("ItemBadgesCtr", Find("svBadges/content"), false)
                    .Get<progression::ItemBadgesCtr>();
    row->SetData(record);
    itemBadgesCtrs_.emplace_back(row);
  }
  const int multiple = GameEventMgr::GetCurrEventRewardCoefficient();
  for (const core::GameDatas::EventTask& task : GameEventMgr::GetCurrTaskList()) {
    auto* row =
        engine::Instantiate("ItemEventTaskCtr", Find("svEventTasks/content"), false).Get<ItemEventTaskCtr>();
    row->SetData(task);
    // SetData has just drawn the reward with its default multiple of 1, and this draws it again
    // with the event's. A reward of 20 at a multiple of 3 shows 60.
    row->SetRewardData(multiple);
    itemEventTaskCtrs_.emplace_back(row);
    auto* preview = engine::Instantiate("ItemEventTaskCtr", Find("svEventDifficultyReward/content"), false)
                        .Get<ItemEventTaskCtr>();
    // The preview stays at a multiple of 1 until Click_DifficultyHelp gives it that of a level.
    preview->SetData(task);
    itemEventRewardCtrs_.emplace_back(preview);
  }
  isInit_ = true;
}

void GameEventWindow::OnShowSetData(const Request& /*request*/) {
  if (!isInit_) Init();
  SetSprite("iEventIcon", EventIcon());
  ResetList(Find<engine::ScrollView>("svEventTasks"));
  ResetList(Find<engine::ScrollView>("svBadges"));
  SetShown("viewEventBadges", false);
  SetShown("viewReward", false);
  timer_ = floor::GameMgr::refreshHandle().Connect([this] { Timer(); });

  // All the phase views are hidden first, so a view from an earlier showing cannot stay beside the
  // new one. In phase None none of them is shown.
  for (const char* view : {"viewEventOpen", "viewEventPreview", "viewEventEnd", "viewChooseDifficulty"}) {
    SetShown(view, false);
  }
  ShowTaskProgress();
  switch (GameEventMgr::EventState()) {
    case EventPhase::Open:
      SetShown("viewEventOpen", true);
      break;
    case EventPhase::Preview:
      SetShown("viewEventPreview", true);
      SetSprite("iEventPreviewIcon", EventIcon());
      break;
    case EventPhase::Finished:
      // A player still inside a finished event keeps the open view, and others see the end. Timer
      // reads this choice back when it decides whether to close.
      SetShown(GameEventMgr::InEvent.Get() ? "viewEventOpen" : "viewEventEnd", true);
      break;
    case EventPhase::None:
      break;
  }
  Timer();
}

void GameEventWindow::RefreshHud() {
  const std::string name = core::DataMgr::dataCity().GetCityName(GameEventMgr::EventCity.Get());
  SetText("tEventName", name);
  SetText("tPreEventName", name);
  SetShown("btEnter", !GameEventMgr::InEvent.Get());
  SetShown("btExit", GameEventMgr::InEvent.Get());
  // Clicking either button turns it off, and this refresh turns both on again.
  Find<shell::MyButton>("btEnter").SetInteractable(true);
  Find<shell::MyButton>("btExit").SetInteractable(true);
  Timer();
}

void GameEventWindow::WindowShowed() {
  Find<engine::ScrollView>("svEventTasks").SetAxes(false, true);
  Find<engine::ScrollView>("svBadges").SetAxes(false, true);
}

void GameEventWindow::WindowHided() { timer_ = {}; }

// Leaves the preview rows alone, as they show only what a level pays.
void GameEventWindow::UpdateItemsHud() {
  for (const auto& row : itemEventTaskCtrs_) {
    if (row) row->UpdateHud();
  }
  for (const auto& row : itemBadgesCtrs_) {
    if (row) row->UpdateHud();
  }
  ShowTaskProgress();
}

void GameEventWindow::ShowTaskProgress() const {
  const int finished = GameEventMgr::GetEventTaskFinishCount();
  const auto total = static_cast<int>(GameEventMgr::GetCurrTaskList().size());
  SetText("tTaskProgress", fmt::format("{}/{}", finished, total));
  // The cast comes before the division and keeps the fraction, so 3 of 8 gives 0.375. An empty
  // list gives 0 instead of a division by zero.
  Find<engine::Slider>("iTaskProgress").SetValue(total > 0 ? static_cast<float>(finished) / total : 0);
}

// A finished event still runs until its end, and is counted down as the HUD does.
void GameEventWindow::Timer() {
  // Open and Finished count to the end and Preview counts to the start. In phase None the last
  // span stays in tempTime_.
  const EventPhase phase = GameEventMgr::EventState();
  const base::DateTime now = core::NativeBridge::Now();
  if (phase == EventPhase::Open || phase == EventPhase::Finished) {
    tempTime_ = GameEventMgr::dtEventEndTime() - now;
  } else if (phase == EventPhase::Preview) {
    tempTime_ = GameEventMgr::dtEventStartTime() - now;
  }
  // The view was picked at showing and the phase is read now, so a mismatch means that the event
  // has moved on. A preview closes when the event opens, and an open view closes when the phase
  // becomes None. Going from Open to Finished closes nothing.
  const bool isPreviewOver = Find("viewEventPreview").IsActive() && phase == EventPhase::Open;
  const bool isEventOver = Find("viewEventOpen").IsActive() && phase == EventPhase::None;
  if (IsWindowShowed() && (isPreviewOver || isEventOver)) {
    CloseWindow();
    return;
  }
  const std::string span = core::Utils::GetFormatTime(tempTime_);
  // Before it opens, the time to its start stands under its picture.
  SetShown("tTimes", phase != EventPhase::Preview);
  SetText("tTimes", shell::Text("k_eventEndInfo", span));
  SetText("tEventStartTime", span);
}

void GameEventWindow::Click_Enter() {
  // The debug toggle brings up the chooser even where the manager would skip it.
  if (GameEventMgr::IsShowChooseDifficulty() || showDiffChoose_) {
    ShowChooseDifficulty();
  } else {
    Click_ChooseDifficulty(0);
  }
}

void GameEventWindow::ShowChooseDifficulty() {
  // The toggle offers all the levels, and otherwise the manager's highest is the limit.
  const int highest =
      showDiffChoose_ ? GameEventMgr::kMaxDifficulty : GameEventMgr::GetCurrEventDifficultyLvMax();
  for (int difficulty = 0; difficulty <= GameEventMgr::kMaxDifficulty; ++difficulty) {
    SetShown(fmt::format("rowDifficulty{}", difficulty), difficulty <= highest);
  }
  // Levels count from 0, so a highest level of 2 makes three rows and a height of 3 x 128 = 384.
  Find("rectTransChooseDifficulty").SetHeight(kChooserRowHeight * static_cast<float>(highest + 1));
  Find<shell::PanelAnimCtr>("viewChooseDifficulty").ShowWindow(true);
}

void GameEventWindow::Click_ChooseDifficulty(int difficulty) {
  // Without the assets only the download is opened. The chosen level is not kept, so the player
  // has to choose again afterwards.
  if (!core::NativeBridge::IsLoadAsset()) {
    core::Open(core::DownloadRequest{});
    return;
  }
  if (showDiffChoose_) {
    // A level forced by the toggle is written into the event's badges and saved before the usual
    // choice is made. Without a badges record this step is skipped.
    if (core::BeanEventBadges* badges = GameEventMgr::GetCurrEventBadges()) {
      badges->difficulty = difficulty;
      GameEventMgr::SaveGameEventBadges();
    }
  }
  // The difficulty is set before the event is entered, and the button goes off in between so that
  // it cannot be pressed again.
  GameEventMgr::ChooseDifficulty(difficulty);
  Find<shell::MyButton>("btEnter").SetInteractable(false);
  GameEventMgr::EnterEvent();
}

void GameEventWindow::Click_Exit() {
  Find<shell::MyButton>("btExit").SetInteractable(false);
  GameEventMgr::ExitEvent();
}

void GameEventWindow::Click_DifficultyHelp(int difficulty) {
  const auto& levels = core::Settings().eventDifficultyDatas;
  // The buttons follow kMaxDifficulty but the data follows the settings, so a level that the
  // settings lack shows no panel.
  if (difficulty < 0 || difficulty >= static_cast<int>(levels.size())) return;
  const core::EventDifficultyData& level = levels.at(static_cast<std::size_t>(difficulty));
  // The lambda takes its own copy of the key, and does not hold the reference to the level.
  Find<shell::MyText>("tDiffRewardListTitle").SetT([key = level.key](shell::MyText& title) {
    title.SetText(shell::Text("k_rewardList", shell::Text(key)));
  });
  Find<shell::PanelAnimCtr>("viewReward").ShowWindow(true);
  Find<engine::ScrollView>("svEventDifficultyReward").Content().SetAnchoredPosition({});
  for (const auto& row : itemEventRewardCtrs_) {
    // The rows made in Init are used again for each level, and only their multiple changes.
    if (row) row->SetRewardData(level.rewardCoefficient);
  }
}

}  // namespace ladle::events
