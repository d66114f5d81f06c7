/*
 * Runs the adventure screen, with its help panels, level picker and way into an event. eventIndex_
 * holds the track being looked at, and RefreshSelectView loads the data of its selected level into
 * tempSceneData_, which the odds panel then reads, so the picker has to be filled first. A timer
 * keeps the refill countdown going while the window is enabled, and a day listener adds keys while
 * it is shown.
 */
#include "events/adventure/adventure_window.h"

#include <fmt/core.h>

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/requests/equip_requests.h"
#include "core/requests/store_requests.h"
#include "core/tables/data_scenes.h"
#include "core/utils/time_utils.h"
#include "events/adventure/adventure_looks.h"
#include "events/adventure/item_adventure_ctr.h"
#include "events/adventure/key_badges.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::events {
namespace {

using core::AdventureMgr;
using core::AdventureTrack;

// OnShowSetData hides these, so that no panel is left open from the last showing; a new panel
// belongs here too.
constexpr const char* kPanels[] = {"viewAdventureHelp", "viewEvent1Help", "viewEvent2Help", "viewSelectLevel",
                                   "viewRewardOddHelp"};

int Track(AdventureTrack track) { return static_cast<int>(track); }

// Levels count from 0, so a maximum of 20 gives 19. A maximum of 0 gives -1, which is why the
// callers raise their upper limit to at least 0.
int LastLevel(AdventureTrack track) { return core::DataMgr::dataAdventure().GetMaxLevel(Track(track)) - 1; }

const engine::IntPref& SelectedLevel(AdventureTrack track) {
  return track == AdventureTrack::Ring ? AdventureMgr::SelectRingLevel : AdventureMgr::SelectNecklaceLevel;
}

}  // namespace

void AdventureWindow::Initialized() {
  OnClick("btHelp", [this] { ShowPanel("viewAdventureHelp"); });
  for (const auto& [button, panel] : {std::pair{"btCloseHelp", "viewAdventureHelp"},
                                      {"btCloseEvent1Help", "viewEvent1Help"},
                                      {"btCloseEvent2Help", "viewEvent2Help"},
                                      {"btCloseSelect", "viewSelectLevel"},
                                      {"btCloseOdds", "viewRewardOddHelp"}}) {
    // The callback copies the pointer, which is to a string literal and so outlives this loop.
    OnClick(button, [this, panel] { Find<shell::PanelAnimCtr>(panel).CloseWindow(); });
  }
  OnClick("btLeft", [this] { Click_SelectArrow(-1); });
  OnClick("btRight", [this] { Click_SelectArrow(1); });
  OnClick("btEnterEvent", &AdventureWindow::Click_EnterEvent);
  OnClick("btRewardHelp", &AdventureWindow::Click_RewardHelp);
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    OnClick(fmt::format("rewardOdd{}/btEquipList", quality), [this, quality] { Click_EquipList(quality); });
  }
  // OnEnable does nothing until this flag is set, so it is called by hand here to connect the
  // timer for the first time.
  isInit_ = true;
  OnEnable();
}

void AdventureWindow::OnEnable() {
  if (!isInit_) return;
  timer_ = core::NativeBridge::onTimer().Connect([this] { UpdateRefillTime(); });
}

// Dropping the connection stops the countdown; OnEnable makes a new one.
void AdventureWindow::OnDisable() { timer_ = {}; }

void AdventureWindow::OnShowSetData(const Request& request) {
  for (const char* panel : kPanels) SetShown(panel, false);
  // Fills in the countdown now, rather than leaving old text until the next tick.
  UpdateRefillTime();
  // A key a day for those who look in.
  newDay_ = core::NativeBridge::onNewDay().Connect([this] {
    // Added to what is there, so unspent keys pile up: 2 become 3.
    AdventureMgr::AdventureGoldKeyNum.Set(AdventureMgr::AdventureGoldKeyNum.Get() + 1);
    RefreshHud();
  });
  // A request that names a track goes straight to its level picker.
  if (request.track) {
    eventIndex_ = *request.track;
    ShowSelectView();
  }
}

void AdventureWindow::WindowHided() {
  // Without this the day listener would go on adding keys after the window is hidden.
  newDay_ = {};
  AdventureMgr::autoShowAdventureIndex().reset();
}

void AdventureWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  // A purchase can change the number of keys, which is shown in several places here.
  if (kind == core::ChangeNotifys::PurchaseSuccess) RefreshHud();
}

void AdventureWindow::RefreshHud() {
  SetText("tGoldKeyNum", fmt::format("{}", AdventureMgr::AdventureGoldKeyNum.Get()));
  for (const char* row : {"itemAdventure0", "itemAdventure1"}) Find<ItemAdventureCtr>(row).RefreshHud();
  // A closed picker needs no refresh, as ShowSelectView fills it again before it opens.
  if (Find("viewSelectLevel").IsActive()) {
    ShowKeyBadges(Find("viewSelectLevel"), eventIndex_);
    RefreshSelectView();
  }
}

void AdventureWindow::UpdateRefillTime() {
  // Without a synced clock there is no time left to work out, so a loading text stands in.
  if (!core::NativeBridge::IsSyncTime()) {
    SetText("tRefreshTime", shell::Text("k_loadingData") + "...");
    return;
  }
  const base::TimeSpan left = core::NativeBridge::NetTimeNextDay() - core::NativeBridge::NetTime();
  SetText("tRefreshTime", shell::Text("k_adventureKeysRepTime", core::Utils::GetFormatTime(left)));
}

void AdventureWindow::Click_ShowEventSelect(AdventureTrack track) {
  eventIndex_ = track;
  ShowSelectView();
}

void AdventureWindow::Click_EventHelp(AdventureTrack track) {
  ShowPanel(track == AdventureTrack::Ring ? "viewEvent1Help" : "viewEvent2Help");
}

void AdventureWindow::ShowSelectView() {
  engine::Node& view = Find("viewSelectLevel");
  ShowKeyBadges(view, eventIndex_);
  SetSprite("viewSelectLevel/iFreeKey", LookOf(eventIndex_).freeKey);
  SetSprite("iRewardIcon", LookOf(eventIndex_).icon);
  Find<shell::MyText>("tSelectTrackName").SetKey(fmt::format("k_adventureName_{}", Track(eventIndex_) + 1));
  // Click_EnterEvent turns the button off, so it has to be turned on again each time the picker
  // opens.
  Find<shell::MyButton>("btEnterEvent").SetInteractable(true);
  RefreshSelectView();
  ShowPanel("viewSelectLevel");
}

void AdventureWindow::RefreshSelectView() {
  const int last = LastLevel(eventIndex_);
  // Limits what is shown without changing the stored choice: with a last level of 19, a stored 25
  // shows as level 20. The inner max keeps the upper limit from falling below 0, which std::clamp
  // does not allow.
  const int selected = std::clamp(AdventureMgr::GetAdventureSelectLevel(eventIndex_), 0, std::max(last, 0));
  const int highest = AdventureMgr::GetAdventureLevel(eventIndex_);
  tempSceneData_ = core::DataMgr::dataAdventure().GetAdventureSceneData(Track(eventIndex_), selected);
  SetShown("btLeft", selected > 0);
  // The next level must be both reached and in the table: with a highest of 3 and a last of 19,
  // the arrow is there at 2 and gone at 3.
  SetShown("btRight", selected < highest && selected < last);
  SetText("tLevel", shell::Text("k_Level", selected + 1));
  SetText("tRewardNum", shell::ItemCount(tempSceneData_.rewardNum));
  // The tracks' cities count down from the ring's: a track of value 1 uses the number just below
  // kRingCity.
  const int city = AdventureMgr::kRingCity - Track(eventIndex_);
  const core::GameDatas::Scenes* scene = core::DataMgr::dataScenes().GetScene(city, tempSceneData_.sceneId);
  SetText("tSceneName", core::DataMgr::dataScenes().GetSceneName(city, tempSceneData_.sceneId));
  // The level may name a scene that the table does not have, so the row is checked before its icon
  // is read.
  SetSprite("iSceneIcon", scene ? scene->IconName : "");
}

void AdventureWindow::Click_SelectArrow(int direction) {
  const engine::IntPref& selected = SelectedLevel(eventIndex_);
  const int highest = std::min(AdventureMgr::GetAdventureLevel(eventIndex_), LastLevel(eventIndex_));
  // Here the limited value is stored. With a highest of 3, a step right from 3 stays at 3, and a
  // stored 9 drops to 3 with either arrow.
  selected.Set(std::clamp(selected.Get() + direction, 0, std::max(highest, 0)));
  RefreshSelectView();
}

// A count below none, as a damaged save may hold, is no key.
void AdventureWindow::Click_EnterEvent() {
  if (AdventureMgr::HasKey(eventIndex_)) {
    // Turned off before entering, so that a second tap cannot enter again.
    Find<shell::MyButton>("btEnterEvent").SetInteractable(false);
    AdventureMgr::EnterEvent(eventIndex_);
  } else {
    core::Open(core::ShopRequest{core::ShopEntrance::GoldKey});
  }
}

void AdventureWindow::Click_RewardHelp() {
  const auto unlocks = core::DataMgr::dataAdventure().GetUnlockLevel(Track(eventIndex_));
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    const std::string row = fmt::format("rewardOdd{}/", quality);
    // The rates come from the level that the picker last loaded and must have an entry for each
    // quality, or at() throws.
    const double rate = tempSceneData_.rates.at(static_cast<std::size_t>(quality));
    SetSprite(row + "iRewardOddsIcon", LookOf(eventIndex_).icon);
    // A quality that this level cannot give shows its lock and unlock level in place of the odds.
    SetShown(row + "tRewardOdds", rate > 0);
    SetShown(row + "goRewardLocks", rate <= 0);
    SetText(row + "tRewardOdds", base::Format("{0}%", rate));
    SetText(row + "tRewardLocks", shell::Text("k_Level", unlocks.at(static_cast<std::size_t>(quality))));
  }
  SetText("tOddRewardNum", shell::ItemCount(tempSceneData_.rewardNum));
  Find<shell::MyText>("tOddTrackName").SetKey(fmt::format("k_adventureName_{}", Track(eventIndex_) + 1));
  ShowPanel("viewRewardOddHelp");
}

void AdventureWindow::Click_EquipList(int quality) {
  // The row's number is cast straight to the quality, so the rows must keep the order of the enum.
  core::Open(core::EquipListInfoRequest{.quality = static_cast<core::EquipQuality>(quality),
                                        .jewellery = eventIndex_ == AdventureTrack::Ring
                                                         ? core::EquipType::EquipRing
                                                         : core::EquipType::EquipNecklace});
}

// Opens through the panel's PanelAnimCtr, which the close buttons also use; OnShowSetData hides
// the panels directly instead.
void AdventureWindow::ShowPanel(const char* panel) { Find<shell::PanelAnimCtr>(panel).ShowWindow(true); }

}  // namespace ladle::events
