/*
 * Builds a card for each restaurant of the current city, once per window, either ahead of time or
 * at the first showing. Each showing then scrolls to the current restaurant after a short delay,
 * and RefreshHud sets the entry for the endless mode at the end of the row. The pass question is a
 * panel inside this window that keeps the caller's callback for the yes button.
 */
#include "progression/big_map/big_map_new_window.h"

#include <utility>

#include "core/data/data_mgr.h"
#include "core/records/endless_mgr.h"
#include "core/settings/city_menu_icons.h"
#include "core/tables/data_scenes.h"
#include "engine/templates/templates.h"
#include "progression/big_map/item_big_map_scene_new_ctr.h"
#include "shell/texts/text.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::progression {

using core::DataMgr;
using core::EndlessMgr;

namespace {

// The list can be measured once the window is active.
constexpr float kLocationDelay = 0.03f;

}  // namespace

void BigMapNewWindow::Initialized() {
  OnClick("btYes", &BigMapNewWindow::ClickYes);
  OnClick("btCancel", &BigMapNewWindow::ClickCancel);
}

// A move replaces the whole floor, this window included, so the cards are made just once.
void BigMapNewWindow::CreateCards() {
  std::vector<core::MenuIcon> menus = core::LoadCityMenuIcons(DataMgr::CityId()).menuIcons;
  // Matches the list to the number of restaurants: surplus entries are dropped, and a restaurant
  // without an entry gets a card with no dishes.
  menus.resize(DataMgr::dataScenes().GetCurrCitySceneCount());
  for (int sceneId = 0; sceneId < std::ssize(menus); ++sceneId) {
    engine::Node& card = engine::Instantiate("ItemBigMapSceneNewCtr", Find("content"), false);
    card.SetName(base::Format("item{0}", sceneId));
    // Must come before the card is activated, because its OnEnable compares the scene id given
    // here with the current one.
    card.Get<ItemBigMapSceneNewCtr>()->SetData(sceneId, menus[sceneId].icons);
    card.SetActive(true);
    items_.emplace_back(card);
  }
  // The cards were added behind this entry, so it is moved back to the end.
  Find("itemEndless").SetAsLastSibling();
}

void BigMapNewWindow::MakeAhead() {
  if (items_.empty()) CreateCards();
}

void BigMapNewWindow::OnShowSetData(const Request&) {
  if (items_.empty()) CreateCards();
  // True just at the first showing. The glow loops for ever, so starting it again would put a
  // second one on the same image.
  if (!std::exchange(hasOpened_, true)) {
    for (const auto& card : items_) card->Get<ItemBigMapSceneNewCtr>()->Glow();
  }
  Invoke(kLocationDelay, [this] { LocationCurrMap(); });
}

void BigMapNewWindow::RefreshHud() {
  const bool hasStarted = EndlessMgr::EndlessStart.Get() == 1;
  SetShown("itemEndless", EndlessMgr::InEndless.Get() != 1 && (hasStarted || DataMgr::IsFinishAllScene()));
  SetShown("tEndessEnterInfo", !hasStarted);
  SetShown("tEndlessCount", hasStarted);
  // The scene counts from zero: count 2 and scene 3 read "2 - 4".
  const std::string place =
      base::Format("{0} - {1}", EndlessMgr::EndlessCount.Get(), EndlessMgr::EndlessScene.Get() + 1);
  SetText("tEndlessCount", shell::Text("k_endlessProgressInfo", place));
}

void BigMapNewWindow::LocationCurrMap() {
  // `items_` is indexed by scene id, and at() throws if the current scene has no card.
  shell::Utils::ScrollRectNavigate(Find<engine::ScrollView>("scrollRect"), *items_.at(DataMgr::SceneId()),
                                   false);
}

void BigMapNewWindow::ShowPassBuy(std::function<void()> callBack) {
  callBack_ = std::move(callBack);
  Find<shell::PanelAnimCtr>("viewPassBuy").ShowWindow(true);
}

void BigMapNewWindow::ClickYes() {
  // The panel is not closed here, and the callback stays set until the next ShowPassBuy replaces
  // it.
  if (callBack_) callBack_();
}

void BigMapNewWindow::ClickCancel() { Find<shell::PanelAnimCtr>("viewPassBuy").CloseWindow(); }

}  // namespace ladle::progression
