// The shop and the windows of its offers.
#pragma once

#include <functional>

namespace ladle::core {

// Shows what a purchase brought, which has been granted already. Confirming it runs the follow-up once.
struct PurchaseSuccRequest {
  int purchaseId = 0;
  std::function<void()> followUp;
};

// By which the shop is entered: "main_button", or the plus of the "gems" or the "golds" counter.
enum class ShopEntrance { MainButton, Gems, Golds };

struct ShopRequest {
  ShopEntrance entrance = ShopEntrance::MainButton;
};

struct StarterPackageRequest {
  bool isAutoShow = false;  // it popped up by itself
};
struct NoadsPackageRequest {};
struct AdvancedPackageRequest {};
struct SupremePackageRequest {};

struct DailyOfferRequest {};
struct DailyPackageRequest {};

struct BigEventOfferRequest {};
struct EventBundlesRequest {};

}  // namespace ladle::core
