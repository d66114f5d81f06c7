/*
 * Plays the open restaurant one decision at a time. TakeTurn tries its choices in a fixed order
 * and ends the turn at the first that applies: an open window, the tutorial, a chore on the floor,
 * renovation, a purchase, a short wait. Taps go through the screen, and the game's records are
 * then read to learn whether a purchase went through. NotePurchase ties this together: it restarts
 * the give-up clock and rebuilds the price list that Shop and BuyLevels work from.
 */
#include "playtest/autoplay/plain_player.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "engine/templates/scenes.h"
#include "engine/ui/button.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/map/game_mgr.h"
#include "floor/map/map_mgr.h"
#include "inventory/rewards/item_pass_ctr.h"
#include "playtest/enter.h"
#include "playtest/gestures.h"
#include "playtest/session.h"
#include "progression/upgrades/upgrade_task_window.h"
#include "progression/upgrades/upgrade_tasks.h"

namespace ladle::playtest {
namespace {

using core::DataMgr;
using engine::Node;

// The failure message in TakeTurn spells this out as 15 minutes, so the two must change together.
constexpr double kGiveUpSeconds = 15 * 60;
constexpr double kIdleSeconds = 0.5;
constexpr double kChoreEverySeconds = 2;
constexpr double kAnimationSeconds = 0.25;

// With a machine's bubble open, it goes on buying levels up to this many times the cheapest price.
constexpr double kConvenienceMarkUp = 1.5;

// What waits on the floor for a tap: boxes, new hires and tips.
void FindChores(Node& node, std::vector<engine::Handle<Node>>& chores) {
  const std::string_view name = node.Name();
  if (name == "btBox" || name == "btUnlockWaiter" || name == "btTip") chores.emplace_back(node);
  for (const auto& child : node.Children()) {
    // An inactive child hides its whole subtree, so nothing below it is collected.
    if (child->IsActive()) FindChores(*child, chores);
  }
}

}  // namespace

PlainPlayer::PlainPlayer(Session& session)
    : session_(session), finger_(session), lastPurchase_(session.Elapsed()) {
  const auto game = floor::GameMgr::Instance();
  if (!session.WaitUntil([&] { return game && game->mapMgr(); })) Fail("{} has no floor", DataMgr::LevelId());
  floor_ = game->Find("btFloor");
  ui_ = engine::Scenes().Find("Game")->Find("UI");
  windows_ = ui_->GetAll<shell::Window>();
  tutorial_ = ui_->Find("viewUpgradeTask");
}

void PlainPlayer::TakeTurn() {
  // Only a purchase restarts this clock; chores and claimed rewards do not.
  if (session_.Elapsed() - lastPurchase_ > kGiveUpSeconds) {
    Fail("nothing could be done in {} for 15 minutes, with {} gold", DataMgr::LevelId(),
         DataMgr::PlayerGold().ToDisplayString());
  }
  if (std::ranges::any_of(windows_, &shell::Window::IsWindowShowed)) {
    // Rewards are claimed one a turn, and Enter gets to clear the window only when none could be
    // tapped.
    if (!ClaimPassReward()) Enter(session_);
    return;
  }
  if (FollowTutorial() || DoChore()) return;
  // Once renovation is possible, Shop is no longer reached, so no more gold is spent here.
  if (DataMgr::beanChapter().CanRenovate()) return MoveOn();
  if (!Shop()) session_.Wait(kIdleSeconds);
}

// The overlay lets through only a tap on what it points at.
bool PlainPlayer::FollowTutorial() {
  if (!tutorial_->IsActiveInHierarchy()) return false;
  const auto task = progression::FirstAffordableUpgradeTask();
  if (task && BuyTask(*task)) return true;
  // Reached when no task is affordable or the purchase failed. The turn counts as used either way,
  // since nothing behind the overlay can be tapped.
  Tap(session_, tutorial_->Find("transUpgradeTaskRegion").Position());
  session_.Wait(kIdleSeconds);
  return true;
}

bool PlainPlayer::DoChore() {
  if (session_.Elapsed() - lastChore_ < kChoreEverySeconds) return false;
  std::vector<engine::Handle<Node>> chores;
  FindChores(floor::MapMgr::Instance()->GetNode(), chores);
  // Stops at the first chore tapped. Scrolling towards one takes frames in which another may
  // vanish, so each handle is checked just before use.
  if (std::ranges::any_of(chores, [this](const auto& chore) { return chore && TouchOnFloor(*chore); }))
    return true;
  // Set only after a search that tapped nothing, so a successful tap lets the next turn look again
  // at once.
  lastChore_ = session_.Elapsed();
  return false;
}

// Something dearer will do only while the cheapest is paid for but cannot be reached.
bool PlainPlayer::Shop() {
  // The list is sorted, so the first price beyond the gold ends the search. With 120 gold and
  // prices 100, 110 and 130, it tries 100, then 110 if that failed, and stops at 130.
  for (std::size_t i = 0; i < offers_.size() && offers_[i].price <= DataMgr::PlayerGold(); ++i) {
    // A copy, because a purchase makes NotePurchase replace the list while the offer is still in
    // use.
    const Offer offer = offers_[i];
    if (offer.kind == Offer::Kind::MachineLevel ? BuyLevels(offer.group) : BuyTask(offer.group)) return true;
  }
  return false;
}

bool PlainPlayer::BuyLevels(int group) {
  const floor::MachineCtr& machine = *floor::MapMgr::Instance()->GetMachine(group);
  const int first = machine.Level();
  const bool isOpen = first == 0
                          ? TouchOnFloor(machine.Find("btLock"))
                          : TouchOnFloor(machine.Find("btLevel")) || TouchOnFloor(machine.Find("btMachine"));
  if (!isOpen) return false;

  const Node& button = ui_->Find(first == 0 ? "viewUnlock/btUnlock" : "viewUpgrade/btUpgrade");
  // Goes on only while a tap lands and raises the level. From level 3, a tap that gives 4 is noted
  // and 4 becomes the new mark; a tap that leaves it at 4 ends the loop.
  for (int level = first; finger_.Touch(button) && machine.Level() > level; level = machine.Level()) {
    NotePurchase();
    // Unlocking buys a single level, because `button` is then the unlock button and not the one
    // for upgrades.
    if (first == 0 || !floor::CanAffordMachine(group)) break;
    // NotePurchase has just refreshed the list, so the comparison uses current prices: with the
    // cheapest at 100, a next level at 150 is still bought and one at 151 is not.
    if (floor::GetUpgradeCost(group) > offers_.front().price * kConvenienceMarkUp) break;
  }
  CloseBubble();
  return machine.Level() > first;
}

bool PlainPlayer::BuyTask(int group) {
  if (!finger_.Touch(ui_->Find("btUpgradeTask"))) return false;
  session_.Wait(kAnimationSeconds);
  const auto window = progression::UpgradeTaskWindow::Instance();
  for (const auto* card : window->GetNode().GetAll<progression::ItemUpgradeTaskCtr>()) {
    if (card->GroupId() == group) finger_.ScrollAndTouch(card->Find("btUpgrade"), window->Find("scrollRect"));
  }
  // The record decides, not the tap, so a tap that bought nothing is not noted as a purchase.
  const bool isBought = DataMgr::beanChapter().IstUpgradeTaskUnlock(group);
  if (isBought) NotePurchase();
  finger_.Touch(window->Find("btClose"));
  return isBought;
}

// Needs two taps on buttons of the same name: the first found anywhere in the UI, the second
// within the map. When floor_ empties, the move is done, and the caller must check HasMovedOn
// before another turn, which would use the old floor and windows.
void PlainPlayer::MoveOn() {
  const Node* map = ui_->TryFind("BigMapNewWindow");
  const auto touchAny = [this](const Node& root) {
    return std::ranges::any_of(root.GetAll<engine::Button>(), [this](const engine::Button* button) {
      return button->GetNode().Name() == "btRenovate" && finger_.Touch(button->GetNode());
    });
  };
  if (map && touchAny(*ui_)) {
    session_.Wait(kIdleSeconds);
    if (touchAny(*map)) session_.WaitUntil([this] { return HasMovedOn(); });
  }
  session_.Wait(kIdleSeconds);
}

bool PlainPlayer::ClaimPassReward() {
  Node* window = ui_->TryFind("PassWindow");
  if (!window || !window->IsActiveInHierarchy()) return false;
  for (const auto* row : window->GetAll<inventory::ItemPassCtr>()) {
    if (!row->GetNode().IsActiveInHierarchy() || !row->CanGet()) continue;
    const char* button = row->Find("goFreeClaim").IsActive() ? "btFree" : "btGold";
    if (finger_.ScrollAndTouch(row->Find(button), window->Find("scrollRect"))) {
      session_.Wait(kAnimationSeconds);
      return true;
    }
  }
  return false;
}

bool PlainPlayer::TouchOnFloor(Node& target) const { return finger_.ScrollAndTouch(target, *floor_); }

void PlainPlayer::CloseBubble() const {
  if (!ui_->Find("viewUnlock").IsActive() && !ui_->Find("viewUpgrade").IsActive()) return;
  finger_.Touch(*floor_);
}

void PlainPlayer::NotePurchase() {
  // Must come before lastPurchase_ is overwritten. Purchases at 40, 100 and 130 seconds give waits
  // of 60 and 30, so 60 stays the longest.
  longestWait_ = std::max(longestWait_, session_.Elapsed() - lastPurchase_);
  lastPurchase_ = session_.Elapsed();
  offers_ = Offers();
}

}  // namespace ladle::playtest
