// The milestones that are reported to the install-attribution service.
#pragma once

#include <string_view>

namespace ladle::core {

// Take in attribution.cpp acts on this: a User row's token is stored when it is taken, while a
// Count row bypasses that store.
enum class AttributionType { User, Count };  // Once per installation, or every time.

// The views point at string literals, so rows can be copied into tables without owning any text.
// Tokens must differ between User rows: two rows with one token would share one mark, and the
// first one taken would silence the other.
struct AttributionRow {
  // Given out by the attribution account. Also the preference key that marks a `User` row as taken.
  std::string_view token;
  // The name under which the native layer logs the milestone too, less its prefix. May be empty.
  std::string_view analyticsName = {};
  // With this default, a row that gives just a token, or a token and a log name, is once-only. A
  // Count row without a log name has to pass an empty string to get to this field, as
  // Event_2_noads_iap_1999 does.
  AttributionType type = AttributionType::User;
};

// The names are those of the milestones, double underscores and all.
// clang-format off
// NOLINTBEGIN(bugprone-reserved-identifier)
struct Attribution {
  using Row = AttributionRow;

  // The first city's restaurants, opened and finished.
  static constexpr Row Event_1_level1_start_act{"ll0001", "1_level1_start_act"};
  // Found through kLevelEnds, where scene 0 gives this row. It marks the first finish of the
  // restaurant; finishing it again sends nothing.
  static constexpr Row Event_1_level1_end_act{"ll0002", "1_level1_end_act"};
  // The position in kLevelStarts ties a row to its restaurant, not the digit in its name: this one
  // sits at index 1, for scene 1.
  static constexpr Row Event_1_level2_start_act{"ll0003", "1_level2_start_act"};
  static constexpr Row Event_1_level2_end_act{"ll0004", "1_level2_end_act"};
  static constexpr Row Event_1_level3_start_act{"ll0005", "1_level3_start_act"};
  static constexpr Row Event_1_level3_end_act{"ll0006", "1_level3_end_act"};
  // Scene 3. Opening the restaurant sends this row alone; the milestones for its foods come from
  // OnAttributionSafeAndUpgrade and OnAttributionUnlockEvent0.
  static constexpr Row Event_1_level4_start_act{"ll0007", "1_level4_start_act"};
  static constexpr Row Event_1_level4_end_act{"ll0008", "1_level4_end_act"};
  static constexpr Row Event_1_level5_start_act{"ll0009", "1_level5_start_act"};
  static constexpr Row Event_1_level5_end_act{"ll0010", "1_level5_end_act"};
  static constexpr Row Event_1_level6_start_act{"ll0011", "1_level6_start_act"};
  static constexpr Row Event_1_level6_end_act{"ll0012", "1_level6_end_act"};
  static constexpr Row Event_1_level7_start_act{"ll0013", "1_level7_start_act"};
  // The last entry of kLevelEnds, for scene 6. A higher scene has no row, and SendNth then sends
  // nothing.
  static constexpr Row Event_1_level7_end_act{"ll0014", "1_level7_end_act"};

  // Gems spent and ad buttons pressed.
  static constexpr Row Event_1_usegems_act{"ll0015", "1_usegems_act"};
  // The counted partner of the row above. Sending one doesn't send the other, so a caller that
  // wants both the first time and the total must send both.
  static constexpr Row Event_2_usegems_act{"ll0016", "2_usegems_act", AttributionType::Count};
  static constexpr Row Event_1_doubleprofit_click_ad{"ll0017", "1_doubleprofit_click_ad"};
  static constexpr Row Event_1_offline_click_ad{"ll0018", "1_offline_click_ad"};
  static constexpr Row Event_1_coins_click_ad{"ll0019", "1_coins_click_ad"};
  static constexpr Row Event_1_gems_click_ad{"ll0020", "1_gems_click_ad"};
  // It has its own token, so the mark left by the once-only gems row has no effect on it.
  static constexpr Row Event_2_gems_click_ad{"ll0021", "2_gems_click_ad", AttributionType::Count};
  static constexpr Row Event_2_offline_click_ad{"ll0022", "2_offline_click_ad", AttributionType::Count};
  static constexpr Row Event_2_coins_click_ad{"ll0023", "2_coins_click_ad", AttributionType::Count};
  // The type must be written out here: without the third value the default would make this row
  // once-only as well.
  static constexpr Row Event_2_doubleprofit_click_ad{"ll0024", "2_doubleprofit_click_ad", AttributionType::Count};

  // Products bought.
  static constexpr Row Event_1_100gem_iap_099{"ll0025", "1_100gem_iap_0.99"};
  // An identifier can't hold a decimal point, so 499 in the name is 4.99 in the logged text. The
  // row itself carries no amount; that takes the overload of OnAttributionEvent with a token and a
  // number.
  static constexpr Row Event_1_255gem_iap_499{"ll0026", "1_255gem_iap_4.99"};
  static constexpr Row Event_1_520gem_iap_999{"ll0027", "1_520gem_iap_9.99"};
  static constexpr Row Event_1_1100gem_iap_1999{"ll0028", "1_1100gem_iap_19.99"};
  static constexpr Row Event_1_3000gem_iap_4999{"ll0029", "1_3000gem_iap_49.99"};
  static constexpr Row Event_1_6500gem_iap_9999{"ll0030", "1_6500gem_iap_99.99"};
  // Like the other rows of this group it is once-only, so buying the same product again adds
  // nothing under its token.
  static constexpr Row Event_1_doubleProfit_iap_599{"ll0031", "1_doubleProfit_iap_5.99"};
  static constexpr Row Event_1_dailyDeal_iap_099{"ll0032", "1_dailyDeal_iap_0.99"};
  static constexpr Row Event_1_boxOffer_iap_199{"ll0033", "1_boxOffer_iap_1.99"};
  static constexpr Row Event_1_bigBox_iap_1399{"ll0034", "1_bigBox_iap_13.99"};
  static constexpr Row Event_1_removeAds_1599{"ll0035", "1_removeAds_15.99"};

  // Ads watched, shop visits and cities reached.
  static constexpr Row Event_1_adWatch_act{"ll0036", "1_adWatch_act"};
  // Sent when the stored count of watched ads is exactly 2. The digits in these names repeat the
  // cases in OnAttributionAdWatched, so a changed case needs a matching row.
  static constexpr Row Event_1_adWatch2_act{"ll0037", "1_adWatch2_act"};
  static constexpr Row Event_1_adWatch4_act{"ll0038", "1_adWatch4_act"};
  static constexpr Row Event_1_adWatch6_act{"ll0039", "1_adWatch6_act"};
  // The highest ad milestone: the count goes on rising after it, but no further case matches.
  static constexpr Row Event_1_adWatch10_act{"ll0040", "1_adWatch10_act"};
  static constexpr Row Event_1_mallbutton_click_act{"ll0041", "1_mallbutton_click_act"};
  // Event_shopclick raises the count behind these rows for any ShopSource, so opening the shop
  // from the coin or gem button counts here too.
  static constexpr Row Event_1_mallbutton_click2_act{"ll0042", "1_mallbutton_click2_act"};
  static constexpr Row Event_1_mallbutton_click4_act{"ll0043", "1_mallbutton_click4_act"};
  // The highest shop milestone, sent on the sixth opening.
  static constexpr Row Event_1_mallbutton_click6_act{"ll0044", "1_mallbutton_click6_act"};
  static constexpr Row Event_1_stage2_start_act{"ll0045", "1_stage2_start_act"};
  static constexpr Row Event_1_stage3_start_act{"ll0046", "1_stage3_start_act"};

  // Piggy banks bought.
  static constexpr Row Event_1_piggybank_iap_399{"ll0047", "1_piggybank_iap_3.99"};
  static constexpr Row Event_1_silverpiggy_iap_699{"ll0048", "1_silverpiggy_iap_6.99"};
  static constexpr Row Event_1_goldpiggy_iap_999{"ll0049", "1_goldpiggy_iap_9.99"};

  // Progress in the first three days.
  static constexpr Row Event_1_levelup1_4_1{"ll0050", "1_levelup1_4_1"};
  static constexpr Row Event_1_levelup1_5_1__starup1_1Coffee2_1{"ll0051", "1_levelup1_5_1__starup1_1Coffee2_1"};
  // In this group some logged names are shortened and some lack the leading "1_", so the logged
  // text can't be worked out from the member's name. Look it up in the row.
  static constexpr Row Event_1_shopclick1_4main_button_1__starup1_2Donut2_1{"ll0052", "shopcli1_4main_button__starup1_2Donut2"};
  static constexpr Row Event_1_levelup1_2_1__starup1_3Fried_Chicken2_1{"ll0053", "levelup1_2_1__starup1_3Chicken2_1"};
  static constexpr Row Event_1_levelup1_1_1__starup1_3Fried_Chicken4_1{"ll0054", "levelup1_1_1__starup1_3Chicken4_1"};
  static constexpr Row Event_1_levelup1_2_1__starup1_3Hamburger4_1{"ll0055", "levelup1_2_1__starup1_3burger4_1"};
  static constexpr Row Event_1_levelup1_1_1__starup1_3Coke4_1{"ll0056", "1_levelup1_1_1__starup1_3Coke4_1"};
  static constexpr Row Event_1_levelup1_1_1__starup1_4Onion_Ring1_1{"ll0057", "levelup1_1_1__starup1_4Onion1_1"};
  static constexpr Row Event_1_starup1_4Vegetable_Juice1_1{"ll0058", "1_starup1_4VegetableJuice1_1"};
  static constexpr Row Event_1_levelup1_3_1__starup1_4Vegetable_Juice2_1{"ll0059", "levelup1_3__starup1_4Vegetable2"};
  // Close to Event_1_levelup_1_1_1__starup1_4Pizza1_1 further down, which has one more underscore
  // after "levelup". They are separate rows with separate tokens, so take care which one is meant.
  static constexpr Row Event_1_levelup1_1_1__starup1_4Pizza1_1{"ll0060", "1_levelup1_1_1__starup1_4Pizza1_1"};
  static constexpr Row Event_1_levelup1_2_1__starup1_5Sparkling_Water1_1{"ll0061", "levelup1_2__starup1_5Sparkling1"};
  static constexpr Row Event_1_levelup1_3_1__starup1_5Sparkling_Water3_1{"ll0062", "levelup1_3__starup1_5Sparkling3"};
  static constexpr Row Event_1_levelup1_1_1__starup1_5Fruit_Cake1_1{"ll0063", "levelup1_1_1__starup1_5Cake1_1"};
  // Sent by OnAttributionUnlockEvent0 once the tutorial event has been opened and food 0 has a
  // star on record from the fourth restaurant.
  static constexpr Row Event_1_levelup_1_1_1__starup1_4Vegetable_Juice1_1{"ll0064", "1_levelup_1_1_1__starup1_4VegetableJuice1_1"};
  // Needs both halves of its name at once: food 3 at star 4 or more, and a recorded vault level of
  // 2 or more.
  static constexpr Row Event_1_gem_use1_4vault_up_1__starup1_4Pizza4_1{"ll0065", "gemu1_4vault_up__starup1_4Pizza4"};
  // The counterpart for food 3 of the juice row sent by OnAttributionUnlockEvent0. The two
  // conditions are tested separately, so one call can send both, either or neither.
  static constexpr Row Event_1_levelup_1_1_1__starup1_4Pizza1_1{"ll0066", "1_levelup_1_1_1__starup1_4Pizza1_1"};
  // The one row that OnAttributionSafeAndUpgrade sends during the tutorial event. Food 0 must have
  // at least 2 stars and the event's vault a recorded level of at least 1.
  static constexpr Row Event_1_gem_use_1_1vault_unlock_1__starup_1_1Gas_Mask2_1{"ll0067", "1_gem_use_1_1vault_unlock_1__starup_1_1GasMask2_1"};
  // Food 0 in the fourth restaurant, with at least one star and a recorded vault level of at least
  // 1.
  static constexpr Row Event_1_gem_use1_4vault_unlock_1__starup1_4Vegetable_Juice1_1{"ll0068", "1_gem_use1_4vault_unlock_1__starup1_4VegetableJuice1_1"};
  static constexpr Row Event_1_gem_use1_4vault_up_1__starup1_4Salad1_1{"ll0069", "gemu1_4vault_up__starup1_4Salad1"};
  // The lower of food 3's two vault conditions. A player who is first checked at star 4 and vault
  // 2 gets this row and the Pizza4 row in the same call.
  static constexpr Row Event_1_gem_use1_4vault_unlock_1__starup1_4Pizza1_1{"ll0070", "gemu1_4vault_unlock_staru1_4Pizza1"};
  static constexpr Row Event_1_levelup1_4_1__starup_1_1Wood1_1{"ll0071", "1_levelup1_4_1__starup_1_1Wood1_1"};

  // The value of the player's first day.
  static constexpr Row Event_1_top10percent_iaaiap_ltv{"ll0072", "1_top10percent_iaaiap_ltv"};
  // Index 1 of kCombinedSteps, so it is compared with the second value of a region's adiap list.
  // Moving a row in that table pairs it with another threshold.
  static constexpr Row Event_1_top15percent_iaaiap_ltv{"ll0073", "1_top15percent_iaaiap_ltv"};
  static constexpr Row Event_1_top20percent_iaaiap_ltv{"ll0074", "1_top20percent_iaaiap_ltv"};
  static constexpr Row Event_1_top25percent_iaaiap_ltv{"ll0075", "1_top25percent_iaaiap_ltv"};
  static constexpr Row Event_1_top30percent_iaaiap_ltv{"ll0076", "1_top30percent_iaaiap_ltv"};
  static constexpr Row Event_1_top35percent_iaaiap_ltv{"ll0077", "1_top35percent_iaaiap_ltv"};
  static constexpr Row Event_1_top40percent_iaaiap_ltv{"ll0078", "1_top40percent_iaaiap_ltv"};
  static constexpr Row Event_1_top45percent_iaaiap_ltv{"ll0079", "1_top45percent_iaaiap_ltv"};
  // The ninth and last step. If a region lists more than nine thresholds, the surplus ones are not
  // looked at.
  static constexpr Row Event_1_top50percent_iaaiap_ltv{"ll0080", "1_top50percent_iaaiap_ltv"};
  static constexpr Row Event_1_top10percent_iaa_ltv{"ll0081", "1_top10percent_iaa_ltv"};
  // This series is judged on ad revenue alone, against the region's ad list. One report can
  // therefore send different steps from the two series, for example this one along with the
  // combined top 10 %.
  static constexpr Row Event_1_top15percent_iaa_ltv{"ll0082", "1_top15percent_iaa_ltv"};
  static constexpr Row Event_1_top20percent_iaa_ltv{"ll0083", "1_top20percent_iaa_ltv"};
  static constexpr Row Event_1_top25percent_iaa_ltv{"ll0084", "1_top25percent_iaa_ltv"};
  static constexpr Row Event_1_top30percent_iaa_ltv{"ll0085", "1_top30percent_iaa_ltv"};
  static constexpr Row Event_1_top35percent_iaa_ltv{"ll0086", "1_top35percent_iaa_ltv"};
  static constexpr Row Event_1_top40percent_iaa_ltv{"ll0087", "1_top40percent_iaa_ltv"};
  static constexpr Row Event_1_top45percent_iaa_ltv{"ll0088", "1_top45percent_iaa_ltv"};
  static constexpr Row Event_1_top50percent_iaa_ltv{"ll0089", "1_top50percent_iaa_ltv"};
  // Tied to a fixed sum from ads, the same in each region, so it works without any remote
  // thresholds.
  static constexpr Row Event_1_0095_iaa_ltv{"ll0090", "1_0095_iaa_ltv"};
  // Ad revenue of 1 also satisfies the row above, so a first report at 1.20 sends both.
  static constexpr Row Event_1_0100_iaa_ltv{"ll0091", "1_0100_iaa_ltv"};

  // Cities finished.
  static constexpr Row Event_1_map2_level6_end_act{"ll0092", "1_map2_level6_end_act"};
  // Index 1 of kCityEnds, reached when the current city is 2, as the index is the city less one.
  static constexpr Row Event_1_map3_level7_end_act{"ll0093", "1_map3_level7_end_act"};
  static constexpr Row Event_1_map4_level7_end_act{"ll0094", "1_map4_level7_end_act"};
  static constexpr Row Event_1_map5_level7_end_act{"ll0095", "1_map5_level7_end_act"};
  // From here on the rows have no log name, so the native layer gets the token with a
  // default-constructed value beside it.
  static constexpr Row Event_1_map6_level7_end_act{"ll0096"};
  static constexpr Row Event_1_map7_level7_end_act{"ll0097"};
  static constexpr Row Event_1_map8_level7_end_act{"ll0098"};
  // The last entry of kCityEnds, for city 8. City 9 would give index 8, which is past the end, and
  // nothing is sent.
  static constexpr Row Event_1_map9_level7_end_act{"ll0099"};

  // Progress in the first two days.
  static constexpr Row Event_1_48h_normal_1_2_Popcorn{"ll0100"};
  // The row doesn't hold the 48 hours or the normal mode. Both are applied by
  // OnAttributionEvent48HNormalMode; passed to plain OnAttributionEvent, the row would go out at
  // any time and in any mode.
  static constexpr Row Event_1_48h_normal_1_3_Soda{"ll0101"};
  static constexpr Row Event_1_48h_normal_1_3_GrilledSquid{"ll0102"};
  static constexpr Row Event_1_48h_normal_1_4_OnionRing{"ll0103"};
  static constexpr Row Event_1_48h_normal_1_4_Salad{"ll0104"};
  static constexpr Row Event_1_48h_normal_1_4_Pizza{"ll0105"};
  static constexpr Row Event_1_48h_normal_1_5_FruitCake{"ll0106"};
  static constexpr Row Event_1_48h_normal_1_5_ApplePie{"ll0107"};
  static constexpr Row Event_1_48h_normal_1_5_CakeRoll{"ll0108"};
  static constexpr Row Event_1_48h_normal_1_5_IceCream{"ll0109"};
  static constexpr Row Event_1_48h_normal_1_6_HotDog{"ll0110"};
  static constexpr Row Event_1_48h_normal_1_6_RoastedChickenWings{"ll0111"};
  static constexpr Row Event_1_48h_normal_1_6_GrapeSoda{"ll0112"};
  static constexpr Row Event_1_48h_normal_1_6_ChickenRoll{"ll0113"};
  static constexpr Row Event_1_48h_normal_1_6_SnackPlate{"ll0114"};
  static constexpr Row Event_1_48h_normal_1_6_Hamburger{"ll0115"};
  static constexpr Row Event_1_48h_normal_1_7_Spaghetti{"ll0116"};
  static constexpr Row Event_1_48h_normal_1_7_Borscht{"ll0117"};
  static constexpr Row Event_1_48h_normal_1_7_Cake{"ll0118"};
  static constexpr Row Event_1_48h_normal_1_7_Paella{"ll0119"};
  static constexpr Row Event_1_48h_normal_1_7_Turkey{"ll0120"};
  static constexpr Row Event_1_48h_normal_1_7_Fish{"ll0121"};
  static constexpr Row Event_1_48h_normal_1_7_Steak{"ll0122"};
  static constexpr Row Event_1_48h_normal_1_7_Oyster{"ll0123"};
  static constexpr Row Event_1_48h_normal_1_7_Crab{"ll0124"};
  static constexpr Row Event_1_48h_normal_2_2_GrilledSausage{"ll0125"};
  static constexpr Row Event_1_48h_normal_2_3_Prawn{"ll0126"};
  // Some foods occur in more than one restaurant, such as ice cream in 1_5 and 2_3. The digits
  // before the food keep the rows apart, and each has its own token.
  static constexpr Row Event_1_48h_normal_2_3_IceCream{"ll0127"};
  static constexpr Row Event_1_48h_normal_2_4_CoconutPudding{"ll0128"};
  static constexpr Row Event_1_48h_normal_2_4_Cake{"ll0129"};
  static constexpr Row Event_1_48h_normal_2_4_AcaiBowl{"ll0130"};
  static constexpr Row Event_1_48h_normal_2_5_OnionRing{"ll0131"};
  static constexpr Row Event_1_48h_normal_invite{"ll0132"};
  static constexpr Row Event_1_48h_use_gem_vault_up{"ll0133"};
  static constexpr Row Event_1_48h_use_gem_unlock_adorn{"ll0134"};

  // The no-ads pack bought.
  static constexpr Row Event_2_noads_iap_1999{"ll0135", "", AttributionType::Count};
  // The once-only partner of the counted row above: with both sent for two purchases, that one
  // goes out twice and this one once.
  static constexpr Row Event_1_noads_iap_1999{"ll0136"};
};
// NOLINTEND(bugprone-reserved-identifier)
// clang-format on

}  // namespace ladle::core
