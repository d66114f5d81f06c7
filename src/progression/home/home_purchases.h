// Buying the home's furniture with furniture tickets or gems, and choosing which owned piece a spot shows.
#pragma once

#include "core/tables/rows/progression_rows.h"

namespace ladle::progression {

enum class AdornCurrency { None, Tickets, Gems };

struct AdornPrice {
  AdornCurrency currency = AdornCurrency::None;
  int amount = 0;
};

// A gem price, where there is one, is the price; the tickets are then ignored.
AdornPrice PriceOf(const core::GameDatas::HomeAdorn& piece);

enum class AdornPurchase { Bought, Owned, NotForSale, ShortOfTickets, ShortOfGems };

// Checks again, pays, takes the piece and shows it in its spot, and stores the home with the payment in the
// same frame.
AdornPurchase BuyAdorn(const core::GameDatas::HomeAdorn& piece);
// The spot of an owned piece shows it from now on, stored at once.
bool ChooseAdorn(int group, int id, int region);

}  // namespace ladle::progression
