/*
 * Makes one card for each row of the upgrade table and shows those that are on offer. BuildCards
 * runs on its own host, a card a frame, while opening the window sets the list's height and the
 * panel's place. Afterwards notifications drive it: gold matters only for the tutorial, the piggy
 * bank's state redraws the pig, and a purchase refreshes both the pig and the list. A purchase
 * removes no card, it only changes which ones are active.
 */
#include "progression/upgrades/upgrade_task_window.h"

#include <algorithm>
#include <utility>

#include "core/data/data_mgr.h"
#include "core/data/piggy_bank.h"
#include "core/records/bean_shop.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_upgrade_task.h"
#include "engine/draw/rig.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "progression/upgrades/item_fly_piggy_bank_gem_ctr.h"
#include "progression/upgrades/upgrade_tasks.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

constexpr engine::Vec2 kGemAboveButton{0, 46};  // half a floor unit
// The list's rows and the room below the last; the least height holds the trophy of a restaurant bought out.
constexpr float kRowPitch = 174;
constexpr float kBelowRows = 6;
constexpr float kLeastListHeight = 420;

// A full piggy bank opens by itself only once in a run.
struct PiggyBankPrompt {
  // Held in a service and not in the window, so the flag does not depend on the window's lifetime.
  bool autoShowPiggyBank = true;
};

void PromptFullPiggyBank() {
  bool& isDue = engine::Service<PiggyBankPrompt>().autoShowPiggyBank;
  // The flag is exchanged only when the bank is full, so calls made before that do not use up the
  // one prompt.
  if (core::IsPiggyBankFull() && std::exchange(isDue, false)) core::Open(core::PiggyBankRequest{});
}

const char* PigSkin(int level) { return level == 0 ? "putong" : level == 1 ? "yin" : "jin"; }

const char* PigClip() {
  // The minimum is tested first; a bank holding exactly the minimum already counts as past it.
  if (core::PiggyBankHasNum.Get() < core::Settings().piggyBankMin) return "kong";
  return core::IsPiggyBankFull() ? "man" : "daiji";
}

const char* PiggyBankInfoKey(int level) {
  if (!core::IsPiggyBankFull()) return "k_taskPbInfo";
  return level < core::BeanShop::kMaxPiggyBankLv ? "k_upgradePiggybankInfo" : "k_pgFullInfo";
}

}  // namespace

void UpgradeTaskWindow::Load(const engine::Attributes& attributes) {
  BaseWindow::Load(attributes);
  panelPiggyBankY_ = attributes.Float("panelPiggyBankY", 0);
}

void UpgradeTaskWindow::Initialized() {
  // OnShowSetData overwrites this height each time, so the one from the layout is kept here as the
  // upper limit.
  longestList_ = Find("viewList").Size().y;
  OnClick("btOpenPiggyBank", [] { core::Open(core::PiggyBankRequest{}); });
  builder_.StartRoutine(BuildCards());
}

// One a frame, so that a long list does not hold up the restaurant's first moments.
engine::Routine UpgradeTaskWindow::BuildCards() {
  const auto table = DataMgr::GetData<core::DataUpgradeTask>();
  for (const auto& task : table->upgrades()) {
    // Another table means that another chapter has been loaded during the wait, and the remaining
    // rows no longer belong to it.
    if (table != DataMgr::GetData<core::DataUpgradeTask>()) co_return;
    engine::Node& card = engine::Instantiate("ItemUpgradeTaskCtr", Find("scrollRect/content"), false);
    itemUpgradeTaskCtrs_.emplace_back(card.Get<ItemUpgradeTaskCtr>())->SetData(task.Group);
    // Without this, a card built while the window is open would wait for the next refresh to be
    // shown or hidden properly.
    if (IsWindowShowed()) UpdateItems();
    co_await engine::NextFrame();
  }
}

void UpgradeTaskWindow::OnShowSetData(const Request& /*request*/) {
  auto& scrollRect = Find<engine::ScrollView>("scrollRect");
  // Scrolling is locked while the window opens, except in the very first restaurant; WindowShowed
  // allows vertical scrolling again.
  if (DataMgr::CityId() != 0 || DataMgr::SceneId() != 0) scrollRect.SetAxes(false, false);
  scrollRect.Content().SetAnchoredPosition({});
  // The window fits the rows on offer as it opens, and keeps its size while they are bought.
  const auto rows = static_cast<float>(OfferedUpgradeTasks().size());
  // One row needs 174 + 6 = 180 and gets the least height of 420; three rows need 528. std::clamp
  // requires longestList_ to be no smaller than that least height, so Initialized must have run.
  Find("viewList").SetHeight(std::clamp(rows * kRowPitch + kBelowRows, kLeastListHeight, longestList_));

  const bool hasPiggyBank = core::PiggyBankState.Get() != 0;
  SetShown("viewPiggyBank", hasPiggyBank);
  Find("Panel").SetAnchoredPosition({0, hasPiggyBank ? panelPiggyBankY_ : 0});
}

void UpgradeTaskWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

void UpgradeTaskWindow::RefreshHud() {
  UpdatePiggyBankState();
  UpdateItems();
}

void UpgradeTaskWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::GoldChange) {
    // Cards are added in the table's order, so the front one is the first task. The list is empty
    // until BuildCards has made it.
    if (!itemUpgradeTaskCtrs_.empty() && IsUpgradeTutorialDue())
      itemUpgradeTaskCtrs_.front()->CheckFirstTask();
  } else if (kind == core::ChangeNotifys::UpdatePiggyBankState) {
    PromptFullPiggyBank();
    UpdatePiggyBankState();
  } else if (kind == core::ChangeNotifys::UpgradeTask) {
    RefreshHud();
  }
}

void UpgradeTaskWindow::UpdateItems() {
  const std::vector<int> offered = OfferedUpgradeTasks();
  for (const auto& card : itemUpgradeTaskCtrs_) {
    // Tasks past the offer's limit have cards too; these stay hidden until earlier ones are
    // bought.
    card->SetActive(std::ranges::find(offered, card->GroupId()) != offered.end());
  }
  SetShown("viewUpgradeMax", offered.empty());
}

void UpgradeTaskWindow::UpdatePiggyBankState() const {
  const int level = core::BeanShop::PiggyBankLv();
  const int gems = core::PiggyBankHasNum.Get();
  // As a float it keeps the divisions below from being cut to whole numbers: 30 gems of 120 fill
  // 0.25 of the bar.
  const auto capacity = static_cast<float>(core::PiggyBankCapacity());

  auto& bar = Find<engine::Slider>("iProgress");
  bar.SetValue(static_cast<float>(gems) / capacity);
  const float minimum = static_cast<float>(core::Settings().piggyBankMin) / capacity;
  // The mark stands at the minimum's share of the bar: for a width of 400 and a minimum of 60 out
  // of 240, at 100.
  Find("rectStartLine").SetAnchoredPosition({bar.GetNode().Size().x * minimum, 0});
  SetText("tPiggyBankGems", std::to_string(gems));
  SetText("tPgInfo", shell::Text(PiggyBankInfoKey(level)));
  SetShown("btOpenPiggyBank", core::IsPiggyBankFull());

  auto& pig = Find<engine::Rig>("pigAnimation");
  pig.SetSkin(PigSkin(level));
  pig.Play(PigClip(), true);
}

void UpgradeTaskWindow::CreatePiggyBankGems(engine::Vec2 position) {
  engine::Node& gem = engine::Instantiate("ItemFlyPiggyBankGemCtr", GetNode(), false);
  gem.SetPosition(position + kGemAboveButton);
  gem.Get<ItemFlyPiggyBankGemCtr>()->SetData(Find("transPiggyPos").Position());
  // Shown last, since the flight sets off by itself and needs its start and target by then.
  gem.SetActive(true);
}

}  // namespace ladle::progression
