// The shop and the windows of its offers.
#pragma once

#include <functional>

namespace ladle::core {

// Shows what a purchase brought, which has been granted already. Confirming it runs the follow-up once.
struct PurchaseSuccRequest {
  int purchaseId = 0;
  std::function<void()> followUp;
};

// By which the shop is entered, which also says where it scrolls to: nowhere and as it was ("None"), the
// piggy bank, a section, or its start.
enum class ShopEntrance { None, Pig, Gems, Golds, Ticket, GoldKey, Equip, MainButton };

struct ShopRequest {
  ShopEntrance entrance = ShopEntrance::MainButton;
};

struct PiggyBankHelpRequest {};

struct StarterPackageRequest {
  bool isAutoShow = false;  // it popped up by itself
};
struct NoadsPackageRequest {};
struct AdvancedPackageRequest {};
struct SupremePackageRequest {};

struct DailyOfferRequest {};
struct DailyPackageRequest {};

struct BigEventOfferRequest {};
struct FurTicketPackageRequest {};
struct EventBundlesRequest {};

}  // namespace ladle::core
