// The codes that analytics events carry. Each is sent as its member's name.
#pragma once

#include <boost/describe/enum.hpp>

namespace ladle::core {

// Where a rewarded ad is offered.
BOOST_DEFINE_ENUM_CLASS(AdsPage, None, offline_double, subsidy_coins, subsidy_gems, double_income, free_box,
                        helper_again, helper_skip, event_merchant, refresh_helper, likeOrderCd_skip, speed_up,
                        free_reward, special_worker)

// How far a rewarded ad has come.
BOOST_DEFINE_ENUM_CLASS(AdsStatus, show_button, show_ad, click_ad, complete_ad, unloaded_ad)

// A source or sink of gems, merchant gems and furniture tickets.
BOOST_DEFINE_ENUM_CLASS(OrkGemType, subsidy_gems, upgrade_machine, purchase, vault_up, vault_unlock, buy_coin,
                        buy_2xBoost, buy_5xBoost, buy_box, sign_in, daily_task, weekly_task, event_task,
                        event_merchant, merchant_get_gem, merchant_get_prop, merchant_get_box, free_pass,
                        gold_pass, invite_reward, challeng_task, refresh_helper, ads_reward, unlock_adorn,
                        merchant_get_ticket, team, create_team, merchant_get_petfood, home, debug,
                        summer_task, summer_free_pass, summer_silver_pass, summer_gold_pass,
                        redeem_summer_pass_exp, summer_fish, summer_dive)

// Where the shop was opened from.
BOOST_DEFINE_ENUM_CLASS(ShopSource, main_button, res_button, equip_window, coin, gem, furniture_ticket,
                        enter_adventure)

// What the player did with a page or a pack.
BOOST_DEFINE_ENUM_CLASS(Behavior, expo, click, purchase, quit, invite, enter, kick, open, close, establish)

BOOST_DEFINE_ENUM_CLASS(LoadingState, loading_enter, loading_start, loading_end, loading_half)

BOOST_DEFINE_ENUM_CLASS(LikeOrderBehavior, star, cancel)

BOOST_DEFINE_ENUM_CLASS(AdventureResult, success, failed, quit)

// The native store reports these by number.
BOOST_DEFINE_ENUM_CLASS(PurchaseState, success, failed, quit, verify_failed)

// User properties that add up.
BOOST_DEFINE_ENUM_CLASS(UserAdd, total_iap_revenue, total_purcharse_count, total_complete_ad, total_ad_price,
                        total_get_gem, total_use_gem)

// User properties that are overwritten.
BOOST_DEFINE_ENUM_CLASS(UserSet, last_purchase_date, last_purchase_level, last_complete_ad, last_gem,
                        last_level, last_userlogin_date, dovek_bid)

// User properties that keep their first value.
BOOST_DEFINE_ENUM_CLASS(UserSetOnce, first_purchase_date, first_purchase_dollar, first_purchase_id,
                        first_purchase_type, first_purchase_level, is_pur_user, first_userlogin_date,
                        first_login_bid)

}  // namespace ladle::core
