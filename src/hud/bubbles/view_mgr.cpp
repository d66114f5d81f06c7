/*
 * Turns requests for a machine's bubble into one open bubble, for unlocking or for upgrading.
 * Toggle closes whatever is open, then picks the view by the machine's level, and machine_ records
 * whose bubble it is. Changes of gold or language and closing windows redraw the open contents
 * through Refresh.
 */
#include "hud/bubbles/view_mgr.h"

#include <utility>

#include "core/notify/change_notify.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "core/texts/language_mgr.h"
#include "floor/map/map_mgr.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::hud {
namespace {

// From the top of a machine to just under its level pill, in world units.
constexpr engine::Vec2 kUnderTheMachine{0, -1.9f};

}  // namespace

void ViewMgr::Bind() {
  using core::ChangeNotify;
  using core::ChangeNotifys;
  viewUnlock_ = Find<ViewCtr>("viewUnlock");
  viewUpgrade_ = Find<ViewCtr>("viewUpgrade");
  unlock_ = viewUnlock_->Find<MachineUnlockCtr>("");
  upgrade_ = viewUpgrade_->Find<MachineUpgradeCtr>("");

  Keep(core::HandleRequest<core::MachineBubbleRequest>(
      [this](const auto& request) { Toggle(request.groupId); }));
  Keep(core::HandleRequest<core::CloseMachineBubbleRequest>([this](const auto&) {
    if (CloseView()) shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
  }));
  // Once its machine is unlocked, the offer to unlock it no longer applies; the next tap opens the
  // upgrade bubble.
  Keep(ChangeNotify::Subscribe(ChangeNotifys::UnlockMachine, [this] { CloseView(); }));
  Keep(ChangeNotify::Subscribe(ChangeNotifys::GoldChange, [this] { Refresh(); }));
  Keep(ChangeNotify::Subscribe(ChangeNotifys::OnCloseWindow, [this] { Refresh(); }));
  Keep(core::LanguageMgr::refreshLanguage().Connect([this] { Refresh(); }));
}

void ViewMgr::Toggle(int groupId) {
  floor::MachineCtr* machine = floor::MapMgr::Instance()->GetMachine(groupId);
  // Compared before CloseView empties machine_. A second tap on the same machine thus only closes
  // its bubble.
  const bool wasOpen = machine_ == machine;
  CloseView();
  if (wasOpen || !machine) return;

  machine_ = machine;
  machine->SetBubbleOpen(true);
  const bool isLocked = machine->Level() == 0;
  (isLocked ? viewUnlock_ : viewUpgrade_)
      ->Open(machine->BubblePos(), machine->BubblePos() + kUnderTheMachine);
  isLocked ? unlock_->Show(*machine) : upgrade_->Show(*machine);
}

bool ViewMgr::CloseView() {
  // Both are told to close, as the one that is not open ignores it.
  viewUnlock_->Close();
  viewUpgrade_->Close();
  const auto machine = std::exchange(machine_, nullptr);
  if (machine) machine->SetBubbleOpen(false);
  return static_cast<bool>(machine);
}

void ViewMgr::Refresh() {
  if (!machine_) return;
  // The view's flag tells which contents are in use, since machine_ is set for either kind.
  viewUnlock_->ActiveSelf() ? unlock_->RefreshUnlockData() : upgrade_->RefreshUpgradeData();
}

}  // namespace ladle::hud
