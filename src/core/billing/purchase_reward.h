// What a paid product brings, by its row of the shop table. A product is granted and stored before anything
// shows it, the piggy bank's next level too; what follows the player's confirmation (boxes opened, the jar
// shown at its new level) waits for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/rows/store_rows.h"

namespace ladle::core {

// The pass products, one per city of normal play, and the two of the summer event.
inline constexpr int kAreaPassProducts[] = {22, 25, 26, 27, 34, 37, 38, 45, 46, 50, 51};
inline constexpr int kSummerSilverPassProduct = 56;
inline constexpr int kSummerGoldPassProduct = 57;
// The piggy bank's product at each of its levels.
inline constexpr int kPiggyBankProducts[] = {14, 20, 21};
inline constexpr int kNoAdsProduct = 13;

// The kinds of product, by the shop table's `Type`.
enum class ProductType {
  Gems = 0,
  Pack = 1,
  SoldForGems = 2,
  DoubleProfit = 3,
  BoxPack = 4,
  PiggyBank = 6,
  Pass = 7,
  FurnitureTickets = 8,
  SpecialWorker = 9,
  GoldKeys = 10
};
inline ProductType TypeOf(const GameDatas::Shop& shop) { return static_cast<ProductType>(shop.Type); }

// One entry of a product's items or other currencies: "code,count".
struct PurchaseEntry {
  int code = 0;
  int count = 0;
};
// "code,count;code,count". An entry that cannot be read is skipped.
std::vector<PurchaseEntry> PurchaseEntries(const std::string& list);

enum class PurchaseCurrency {
  FurnitureTickets = 2,
  PetFood = 3,
  GoldKeys = 4,
  NormalBait = 5,
  PremiumBait = 6,
  Oxygen = 7
};

class IPurchaseReward {
 public:
  // Delivers a paid product to the row that sells it: grants it and shows the success window, whose
  // confirmation runs `PurchaseSuccess` and then `callback`. Of the live rows that sell a product, only the
  // first one that asks delivers it.
  static void GetReward(int purchaseId, const std::string& sku, std::function<void()> callback);

  // Delivers a product that was paid for and never delivered, with no window of its own. Its follow-up is
  // left out: no box is opened. False, with a warning, for a product that is not sold.
  static bool Repair(const std::string& sku);

  // What follows the success window.
  static void PurchaseSuccess(const GameDatas::Shop& shop);

  // The city whose pass a product is, if it is one.
  static std::optional<int> PassCity(int purchaseId);
  // The gems that the piggy bank's product pays out on the road of repair: its level's maximum.
  static int PiggyBankMax(int purchaseId);

 private:
  enum class Road { Normal, Repair };
  static void Grant(const GameDatas::Shop& shop, Road road);
};

}  // namespace ladle::core
