// Analytics: named events, user properties and attribution milestones, all handed to the native layer and
// never answered. Most events lead with where the player is and how many gems they hold.
// For the main thread only, so a log hook hands its errors over first.
// An event is sent to the native method of its own name.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/analytics/analytics_codes.h"
#include "core/analytics/attribution.h"

namespace ladle::core {

class OrkMgr {
 public:
  // Progress.
  static void Event_Loading(LoadingState state);
  static void Event_levelup();
  // These two send the seconds since the play-time mark; a star-up then sets the mark anew.
  static void Event_starup(const std::string& food, int star);
  static void Event_level_app_end();
  static void MarkPlayTime();
  static void Event_task_event(const std::string& taskName, int taskId, const std::string& taskInfo,
                               int taskType, int rewardType);
  static void Event_vault_up(const std::string& action, const std::string& vault, int level, double amount);
  static void Event_like_order(LikeOrderBehavior behavior, const std::string& food);
  static void Event_reward_detail(OrkGemType type, int level);
  static void Event_helper_page(Behavior behavior);
  static void Event_risk_enter(int level);
  static void Event_risk_result(int level, AdventureResult result);

  // Currencies.
  static void Event_gem_get(OrkGemType type, double amount, AdsPage page = AdsPage::None,
                            const std::string& purchaseName = {});
  static void Event_gem_use(OrkGemType type, double amount);
  static void Event_green_gem_get(OrkGemType type, int amount, AdsPage page = AdsPage::None);
  static void Event_green_gem_use(OrkGemType type, int amount);
  static void Event_furniture_get(OrkGemType type, int amount);
  static void Event_furniture_use(OrkGemType type, int amount);

  // Ads and the store.
  static void Event_video_ads(AdsPage page, const std::string& platform, AdsStatus status, double price);
  static void Event_purchase(const std::string& id, PurchaseState state, double price,
                             const std::string& currency, const std::string& orderId, double dollar,
                             int purchaseType);
  static void Event_shopclick(ShopSource source);
  static void Event_pop_pack(Behavior behavior, const std::string& id, int seconds);
  static void Event_shop_pack(Behavior behavior, ShopSource source, const std::string& id, int seconds);

  // Clubs.
  static void Event_team_goods(int contribution);
  static void Event_team_switch(const std::string& clubId, Behavior behavior, const std::string& userId);
  static void Event_team_reward(int rewardId);
  static void Event_team_level(int levelId);
  static void Event_team_open(Behavior behavior);

  // The choice between the local save and the cloud copy.
  static void Event_archive_expo(int cloudEndless, int cloudCity, int cloudScene, int cloudGems);
  static void Event_select_archive(const std::string& text);

  // Faults.
  static void Event_ErrorLog(const std::string& text);
  static void OnEventCrashReport(const std::string& key, const std::string& message);

  // User properties. The value is converted to the type that the property has.
  using Value = std::variant<int, std::int64_t, double, std::string>;
  static void Event_UserAdd(UserAdd property, const Value& value);
  static void Event_UserSet(UserSet property, const Value& value);
  static void Event_UserSetOnce(UserSetOnce property, const Value& value);

  // Attribution. A once-only row that is raised too late counts as taken all the same.
  static void OnAttributionEvent(const AttributionRow& row);
  static void OnAttributionEvent(const std::string& token, double amount);
  static void OnAttributionEvent3Day(const AttributionRow& row);
  static void OnAttributionEvent48HNormalMode(const AttributionRow& row);

  // The milestones of the early game.
  static void OnAttributionLevelStartEvent();
  static void OnAttributionLevelEndEvent();
  static void OnAttributionUnlockEvent0();
  static void OnAttributionSafeAndUpgrade(int foodId);
  // Counts an ad that was watched to its end.
  static void OnAttributionAdWatched();
  // A machine's stars in the current restaurant, counted on through the star colours.
  static int GetFoodStar(int groupId);
  // The vault level reached in the first city's fourth restaurant, and in the tutorial event. Both only rise.
  static void SetSafeCtrStateForC1S4(int level);
  static void SetSafeCtrStateForEvent1(int level);
  // Notes that the tutorial event's restaurant was opened. Does nothing anywhere else.
  static void SetEvent0Open();
};

}  // namespace ladle::core
