// Which of the one-time products have been bought. The daily packs go on sale again with each new day.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace ladle::core {

struct ShopAttr {
  int purchaseId = 0;
  bool isBuy = false;
};
BOOST_DESCRIBE_STRUCT(ShopAttr, (), (purchaseId, isBuy))

class BeanShop {
 public:
  static constexpr int kMaxPiggyBankLv = 2;

  BeanShop();
  void Save() const;

  // Puts the daily packs on sale again once the player record has begun a new day, and stores both.
  void ResetDailyPacks();

  // Asking of a product that can be bought again and again is logged as an error; it never counts as bought.
  bool GetPurchaseIsBuy(int purchaseId);
  void SetPurchaseBuy(int purchaseId);  // does not save
  bool IsPurchaseAllDailyPack();

  static int PiggyBankLv();
  static void SetPiggyBankLv(int lv);

 private:
  ShopAttr* GetShopBean(int purchaseId);

  std::vector<ShopAttr> attrs_;
};

}  // namespace ladle::core
