#include "core/notify/change_notify.h"

#include <utility>

#include "engine/prefs/pref_store.h"
#include "engine/runtime/service.h"

namespace ladle::core {

namespace {

struct Bus {
  base::Signal<ChangeNotifys> single;
  base::Signal<ChangeNotifys, int> counted;
};

// These kinds show the player what was granted or spent: a window that opens, a count that changes, or what
// gold has bought. The frame that raises one is on disk before it is drawn, so a crash after the player saw
// it loses none of it. Gold is left out, as it changes with every sale, and it is stored as the floor goes.
bool IsShownToThePlayer(ChangeNotifys kind) {
  switch (kind) {
    case ChangeNotifys::OnShowWindow:
    case ChangeNotifys::GemChange:
    case ChangeNotifys::BoxChange:
    case ChangeNotifys::EquipChange:
    case ChangeNotifys::OpenBox:
    case ChangeNotifys::PurchaseSuccess:
    case ChangeNotifys::SignIn:
    case ChangeNotifys::GetAdReward:
    case ChangeNotifys::MerchantGemChange:
    case ChangeNotifys::PetFoodChange:
    case ChangeNotifys::FurTicketChange:
    case ChangeNotifys::UpgradeVault:
    case ChangeNotifys::ChooseAdorn:
    case ChangeNotifys::HireSpecialWorker:
    case ChangeNotifys::ClaimGuildRewards:
    case ChangeNotifys::DonateSucc:
    case ChangeNotifys::PetChange:
    case ChangeNotifys::PetMerge:
    case ChangeNotifys::GoldKeyChange:
    case ChangeNotifys::UnlockMachine:
    case ChangeNotifys::UpgradeMachine:
    case ChangeNotifys::UpgradeTask:
      return true;
    default:
      return false;
  }
}

void StoreBeforeShowing(ChangeNotifys kind) {
  if (IsShownToThePlayer(kind)) engine::Prefs().FlushAtFrameEnd();
}

}  // namespace

base::Subscription ChangeNotify::Subscribe(std::function<void(ChangeNotifys)> handler) {
  return engine::Service<Bus>().single.Connect(std::move(handler));
}

base::Subscription ChangeNotify::Subscribe(ChangeNotifys kind, std::function<void()> handler) {
  return Subscribe([kind, handler = std::move(handler)](ChangeNotifys raised) {
    if (raised == kind) handler();
  });
}

void ChangeNotify::OnDataChangeHandle(ChangeNotifys kind) {
  StoreBeforeShowing(kind);
  engine::Service<Bus>().single.Raise(kind);
}

base::Subscription ChangeNotify::SubscribeCounted(std::function<void(ChangeNotifys, int)> handler) {
  return engine::Service<Bus>().counted.Connect(std::move(handler));
}

void ChangeNotify::OnDataChangeHandle(ChangeNotifys kind, int count) {
  StoreBeforeShowing(kind);
  engine::Service<Bus>().counted.Raise(kind, count);
}

}  // namespace ladle::core
