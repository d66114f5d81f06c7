/*
 * Shows how an adventure ended and then leaves it. On a win the cards are made up front, and each
 * tap on the chest moves an index on to the next, until one more tap fades out the last and starts
 * the routine that lays them all out. On a loss a timer does the leaving. Both ways end in
 * Click_Quit, which lifts the back key lock set on showing.
 */
#include "events/adventure/adventure_end_window.h"

#include <fmt/core.h>

#include "core/analytics/ork_mgr.h"
#include "core/calendar/adventure_mgr.h"
#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/rig.h"
#include "engine/runtime/service.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "events/adventure/adventure_looks.h"
#include "floor/map/map_mgr.h"
#include "inventory/rewards/item_get_equip_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/windows/back_key.h"

namespace ladle::events {
namespace {

using core::AdventureMgr;

constexpr float kFailSeconds = 2;
constexpr float kFadeSeconds = 0.25f;
constexpr float kBoxFadeSeconds = 0.5f;
constexpr float kCardShowSeconds = 0.2f;
constexpr float kSummarySeconds = 2;
constexpr int kColumns = 3;

// The selected level counts from 0 but is shown and reported from 1: a stored 4 becomes 5.
int PlayedLevel() { return AdventureMgr::GetAdventureSelectLevel(AdventureMgr::AdventureIndex()) + 1; }

}  // namespace

void AdventureEndWindow::Initialized() {
  OnClick("btOpenBox", &AdventureEndWindow::Click_Open);
  // The prompt to tap waits for the end of this one clip; the others played on the same rig do not
  // bring it up.
  Keep(Find<engine::Rig>("boxAnimation").completed.Connect([this](const std::string& clip) {
    if (clip == "luo") SetShown("tTapToOpen", true);
  }));
}

void AdventureEndWindow::OnShowSetData(const Request& request) {
  SetShown("viewWin", false);
  SetShown("viewFail", false);
  shell::BackKey::SetCantUseBackspaceClose(true);
  SetText("tTitle", shell::Text(fmt::format("k_adventureName_{}",
                                            static_cast<int>(AdventureMgr::AdventureIndex()) + 1)));
  if (request.won) {
    InitReward(request.reward);
    auto& box = Find<engine::Rig>("boxAnimation");
    box.SetSkin(LookOf(AdventureMgr::AdventureIndex()).box);
    box.Play("luo", false);
    box.Queue("daiji", true);
    SetText("tWin", shell::Text("k_advenWin", PlayedLevel()));
    SetShown("viewWin", true);
    core::OrkMgr::Event_risk_result(PlayedLevel(), core::AdventureResult::success);
  } else {
    SetText("tFail", shell::Text("k_advenFail", PlayedLevel()));
    SetShown("viewFail", true);
    Invoke(kFailSeconds, [this] { Click_Quit(); });
    core::OrkMgr::Event_risk_result(PlayedLevel(), core::AdventureResult::failed);
  }
  // The floor stands still behind it until the way home has taken it away.
  if (const auto map = floor::MapMgr::Instance()) map->GetNode().SetActive(false);
}

// The items are already the player's; the chest only shows them.
void AdventureEndWindow::InitReward(const core::AdventureReward& reward) {
  // Cards of an earlier showing go first; clearing the list alone would leave their nodes in the
  // scene.
  for (const auto& card : itemGetEquipList_) {
    if (card) card->GetNode().Destroy();
  }
  itemGetEquipList_.clear();
  showEquipIndex_ = 0;
  // Counts the items but not the key, whose card comes last in the list and gets no tap. With 2
  // items, each with its card, and a key, two taps show cards 0 and 1, and the third leads to the
  // summary, where the key is first seen.
  boxNum_ = static_cast<int>(reward.items.size());
  SetShown("goBox", true);
  // Opening the last item fades this group to 0, so a new showing has to set it back.
  Find<engine::CanvasGroup>("goBox").SetAlpha(1);
  SetShown("goBoxNum", true);
  SetShown("tTapToOpen", false);
  Find<shell::MyButton>("btOpenBox").SetInteractable(true);
  SetText("tBoxNum", fmt::format("{}", boxNum_));
  auto& count = Find<engine::Label>("tBoxNum");
  count.SetAlpha(0);
  engine::FadeTo(count, 1, kFadeSeconds);

  const core::GameSetting& settings = core::Settings();
  for (const core::EquipItem& item : reward.items) {
    if (const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(item->id)) {
      CreateCard("itemGetEquip")
          .SetData(settings.GetEquipIcon(row->IconName), settings.GetEquipQualitySprites(row->Quality),
                   item->lv == core::kBlueprintLv);
    }
  }
  if (reward.isExtraKey) {
    CreateCard("itemGetKey")
        .SetDataForAdventureKey(std::string(LookOf(AdventureMgr::AdventureIndex()).freeKey),
                                settings.GetEquipQualitySprites(core::EquipQuality::Common));
  }
}

// The card starts where the chest stands and keeps that place until ShowSummary lays it out. The
// list holds handles, not the cards themselves, so the returned reference stays good as the list
// grows.
inventory::ItemGetEquipCtr& AdventureEndWindow::CreateCard(const char* model) {
  engine::Node& card = Find(model).Clone(&Find("goCards"), false);
  card.SetPosition(Find("boxAnimation").Position());
  itemGetEquipList_.emplace_back(card.Get<inventory::ItemGetEquipCtr>());
  return *itemGetEquipList_.back();
}

// showEquipIndex_ is the number of cards shown so far, so the next card is at that index and the
// one now in view just before it. With 3 items the taps show cards 0, 1 and 2, and the fourth
// starts the summary.
void AdventureEndWindow::Click_Open() {
  SetShown("tTapToOpen", false);
  if (showEquipIndex_ >= boxNum_) {
    // Turned off before the fade begins, so that another tap cannot start a second summary.
    Find<shell::MyButton>("btOpenBox").SetInteractable(false);
    const auto summary = [this] {
      // The fade calls back later, when the window may already be inactive; no routine is started
      // then.
      if (GetNode().IsActiveInHierarchy()) StartRoutine(ShowSummary());
    };
    if (showEquipIndex_ > 0 && itemGetEquipList_.at(showEquipIndex_ - 1)) {
      itemGetEquipList_.at(showEquipIndex_ - 1)->FadeOut(summary);
    } else {
      summary();
    }
    return;
  }
  if (showEquipIndex_ > 0 && itemGetEquipList_.at(showEquipIndex_ - 1))
    itemGetEquipList_.at(showEquipIndex_ - 1)->FadeOut();
  // Quick taps would otherwise pile the same sound up on itself.
  if (openSound_) engine::Service<engine::Audio>().StopSound(*openSound_);
  openSound_ = shell::AudioMgr::PlaySound(shell::SoundName::OpenBox);
  if (const auto& card = itemGetEquipList_.at(showEquipIndex_)) card->Show2();
  ++showEquipIndex_;
  SetText("tBoxNum", fmt::format("{}", boxNum_ - showEquipIndex_));
  auto& box = Find<engine::Rig>("boxAnimation");
  box.Play("kai", false);
  box.Queue("daiji", true);
  // The chest goes with its last item, but the button stays on, as the summary needs one more tap.
  if (showEquipIndex_ == boxNum_) {
    engine::FadeTo(Find<engine::CanvasGroup>("goBox"), 0, kBoxFadeSeconds);
    SetShown("goBoxNum", false);
  }
}

// Every card in centred rows of three, so that of four the last stands beneath the second.
engine::Routine AdventureEndWindow::ShowSummary() {
  const engine::Vec2 cell{270, 320};
  const auto count = static_cast<int>(itemGetEquipList_.size());
  for (int index = 0; index < count; ++index) {
    const auto& card = itemGetEquipList_.at(static_cast<std::size_t>(index));
    // A card that is gone leaves its slot empty, as the others keep the places their index gives
    // them.
    if (!card) continue;
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    // Offset from the middle of the row, in cells: three cards get -1, 0 and 1, two get -0.5 and
    // 0.5, and a single one 0. In x that is -270, 0 and 270 for a full row; the first row lies at
    // y 160, the second at -160.
    const float column = static_cast<float>(index % kColumns) - static_cast<float>(inRow - 1) / 2;
    card->GetNode().SetPosition({cell.x * column, cell.y / 2 - cell.y * static_cast<float>(row)});
    card->SetActive(true);
  }
  co_await engine::EndOfFrame();
  for (const auto& card : itemGetEquipList_) {
    if (card) card->Showing();
    co_await engine::Seconds(kCardShowSeconds);
  }
  co_await engine::Seconds(kSummarySeconds);
  Click_Quit();
}

// Reached from both the loss timer and the end of the summary; the lock is lifted here so that it
// does not outlast the window.
void AdventureEndWindow::Click_Quit() {
  shell::BackKey::SetCantUseBackspaceClose(false);
  AdventureMgr::ExitEvent();
}

}  // namespace ladle::events
