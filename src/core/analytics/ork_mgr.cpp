/*
 * Turns what happens in the game into calls on the native analytics class, mostly under the name
 * of the method that was called. Arguments go over as a plain list, so their order and types are
 * what the receiver has to go by. Most events pass through SendEvent, which puts the player's
 * place and gems in front of the event's own values. User properties take another path, where the
 * property and not the caller decides the type that is sent. Two pieces of state live on between
 * calls: the stored count of shop openings and the mark from which play time is measured.
 */
#include "core/analytics/ork_mgr.h"

#include <type_traits>

#include <boost/describe/enum_to_string.hpp>

#include "base/format.h"
#include "base/log.h"
#include "core/analytics/analytics_call.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/endless_mgr.h"

namespace ladle::core {
namespace {

// Counts shop openings for the milestones in Event_shopclick.
const engine::IntPref ClickShopCount{"ClickShopCount", 0};

// A new one starts at the current time, so until MarkPlayTime is called, play time runs from the
// creation of this object.
struct PlayTime {
  base::DateTime mark = NativeBridge::Now();
};

// Whole seconds since the mark, with the fraction dropped: 90.9 seconds gives 90.
int SecondsPlayed() {
  const base::TimeSpan played = NativeBridge::Now() - engine::Service<PlayTime>().mark;
  return static_cast<int>(played.Ticks() / base::TimeSpan::kTicksPerSecond);
}

// Renaming an enum member changes the text that is sent. A value that matches no member gives an
// empty string.
template <class Enum>
std::string NameOf(Enum code) {
  return boost::describe::enum_to_string(code, "");
}

// Events that may have no ad behind them send an empty string instead of "None".
std::string PageOrEmpty(AdsPage page) { return page == AdsPage::None ? "" : NameOf(page); }

// The endless round, city, scene and gems.
engine::NativeArgs Whereabouts() {
  const auto gems = static_cast<int>(DataMgr::PlayerGems());
  // An event takes precedence over an endless round. The leading -1 stands where the round would
  // be, and the event's city is sent as stored while its scene counts from 1. Event city -1, scene
  // 0 and 50 gems give -1, -1, 1, 50.
  if (GameEventMgr::InEvent.Get())
    return {-1, GameEventMgr::EventCity.Get(), GameEventMgr::EventScene.Get() + 1, gems};
  if (EndlessMgr::InEndless.Get() != 0) {
    // Here alone the first value is a real round count.
    return {EndlessMgr::EndlessCount.Get(), EndlessMgr::EndlessCity.Get() + 1,
            EndlessMgr::EndlessScene.Get() + 1, gems};
  }
  // City and scene are stored from zero and sent from one: city 0, scene 3 goes out as 1, 4.
  return {-1, DataMgr::CurrCity() + 1, DataMgr::CurrScene() + 1, gems};
}

// Sends an event whose own values follow the five that most events lead with.
void SendEvent(std::string_view method, const engine::NativeArgs& values = {}) {
  engine::NativeArgs args = Whereabouts();
  // Merchant gems must stay fifth, after the four values of Whereabouts and before the event's
  // own.
  args.emplace_back(static_cast<int>(DataMgr::PlayerMerchantGems()));
  args.insert(args.end(), values.begin(), values.end());
  CallAnalytics(method, args);
}

// A fraction is dropped, and of a number that is too wide the low bits are kept.
template <class Number>
Number AsNumber(const OrkMgr::Value& value) {
  using Wide = std::conditional_t<std::is_integral_v<Number>, std::int64_t, double>;
  // Whole numbers go through 64 bits before they are narrowed: 7.9 becomes 7, and 4294967301
  // becomes 5, its low 32 bits. A value that holds text gives 0.
  return std::visit(
      []<class Held>(const Held& held) {
        if constexpr (std::is_arithmetic_v<Held>) return static_cast<Number>(static_cast<Wide>(held));
        return Number();
      },
      value);
}

std::string AsText(const OrkMgr::Value& value) {
  return std::visit([](const auto& held) { return base::Format("{0}", held); }, value);
}

}  // namespace

// __func__ is the method's bare name, so renaming a method also renames the native call. This
// event goes straight to CallAnalytics and carries no place or gems.
void OrkMgr::Event_Loading(LoadingState state) { CallAnalytics(__func__, {NameOf(state)}); }

void OrkMgr::Event_levelup() { SendEvent(__func__); }

void OrkMgr::Event_starup(const std::string& food, int star) {
  // Sent before the mark is moved; the other way round, the play time would come out as about
  // zero.
  SendEvent(__func__, {food, star, SecondsPlayed()});
  MarkPlayTime();
}

// Reads the play time without moving the mark, so the next star-up still counts from the previous
// one.
void OrkMgr::Event_level_app_end() { SendEvent(__func__, {SecondsPlayed()}); }

void OrkMgr::MarkPlayTime() { engine::Service<PlayTime>().mark = NativeBridge::Now(); }

void OrkMgr::Event_task_event(const std::string& taskName, int taskId, const std::string& taskInfo,
                              int taskType, int rewardType) {
  base::LogInfo("-> {} <-   {}", taskName, taskInfo);
  SendEvent(__func__, {taskName, taskId, taskInfo, taskType, rewardType});
}

void OrkMgr::Event_vault_up(const std::string& action, const std::string& vault, int level, double amount) {
  SendEvent(__func__, {action, vault, level, amount});
}

void OrkMgr::Event_like_order(LikeOrderBehavior behavior, const std::string& food) {
  SendEvent(__func__, {NameOf(behavior), food});
}

void OrkMgr::Event_reward_detail(OrkGemType type, int level) {
  // The level is counted from zero and sent from one, as text: level 0 becomes "1".
  SendEvent(__func__, {NameOf(type), std::to_string(level + 1)});
}

void OrkMgr::Event_helper_page(Behavior behavior) { SendEvent(__func__, {NameOf(behavior)}); }

void OrkMgr::Event_risk_enter(int level) { SendEvent(__func__, {level}); }

void OrkMgr::Event_risk_result(int level, AdventureResult result) {
  SendEvent(__func__, {level, NameOf(result)});
}

void OrkMgr::Event_gem_get(OrkGemType type, double amount, AdsPage page, const std::string& purchaseName) {
  SendEvent(__func__, {NameOf(type), amount, PageOrEmpty(page), purchaseName});
}

void OrkMgr::Event_gem_use(OrkGemType type, double amount) { SendEvent(__func__, {NameOf(type), amount}); }

void OrkMgr::Event_green_gem_get(OrkGemType type, int amount, AdsPage page) {
  SendEvent(__func__, {NameOf(type), amount, PageOrEmpty(page)});
}

void OrkMgr::Event_green_gem_use(OrkGemType type, int amount) { SendEvent(__func__, {NameOf(type), amount}); }

void OrkMgr::Event_furniture_get(OrkGemType type, int amount) { SendEvent(__func__, {NameOf(type), amount}); }

void OrkMgr::Event_furniture_use(OrkGemType type, int amount) { SendEvent(__func__, {NameOf(type), amount}); }

void OrkMgr::Event_video_ads(AdsPage page, const std::string& platform, AdsStatus status, double price) {
  // Unlike in the gem events, a page of None would be sent here by its name. The price goes over
  // as text, not as a number.
  SendEvent(__func__, {NameOf(page), platform, NameOf(status), base::FormatNumber(price)});
}

void OrkMgr::Event_purchase(const std::string& id, PurchaseState state, double price,
                            const std::string& currency, const std::string& orderId, double dollar,
                            int purchaseType) {
  SendEvent(__func__, {id, NameOf(state), price, currency, orderId, dollar, purchaseType});
}

void OrkMgr::Event_shopclick(ShopSource source) {
  // Raised before the switch, so the first opening is case 1. The milestones stop at 6, but the
  // event below is sent on each opening.
  ClickShopCount.Set(ClickShopCount.Get() + 1);
  switch (ClickShopCount.Get()) {
    case 1:
      OnAttributionEvent(Attribution::Event_1_mallbutton_click_act);
      break;
    case 2:
      OnAttributionEvent(Attribution::Event_1_mallbutton_click2_act);
      break;
    case 4:
      OnAttributionEvent(Attribution::Event_1_mallbutton_click4_act);
      break;
    case 6:
      OnAttributionEvent(Attribution::Event_1_mallbutton_click6_act);
      break;
  }
  SendEvent(__func__, {NameOf(source)});
}

void OrkMgr::Event_pop_pack(Behavior behavior, const std::string& id, int seconds) {
  SendEvent(__func__, {NameOf(behavior), id, seconds});
}

void OrkMgr::Event_shop_pack(Behavior behavior, ShopSource source, const std::string& id, int seconds) {
  SendEvent(__func__, {NameOf(behavior), NameOf(source), id, seconds});
}

void OrkMgr::Event_team_goods(int contribution) {
  SendEvent(__func__, {Club().ClubId(), contribution, Club().SeasonFlag()});
}

// The club's id comes from the caller, not from Club(), so the event can concern a club other than
// the player's own. The season flag is still that of Club().
void OrkMgr::Event_team_switch(const std::string& clubId, Behavior behavior, const std::string& userId) {
  SendEvent(__func__, {clubId, NameOf(behavior), Club().SeasonFlag(), userId});
}

void OrkMgr::Event_team_reward(int rewardId) {
  SendEvent(__func__, {Club().ClubId(), rewardId, Club().SeasonFlag()});
}

void OrkMgr::Event_team_level(int levelId) {
  SendEvent(__func__, {Club().ClubId(), levelId, Club().SeasonFlag()});
}

void OrkMgr::Event_team_open(Behavior behavior) {
  // Nothing is sent for a player who is in no club.
  if (Club().IsMember()) SendEvent(__func__, {Club().ClubId(), NameOf(behavior), Club().SeasonFlag()});
}

void OrkMgr::Event_archive_expo(int cloudEndless, int cloudCity, int cloudScene, int cloudGems) {
  // Leaves out the merchant gems that SendEvent would add, so the local round, city, scene and
  // gems are followed directly by the same four from the cloud.
  engine::NativeArgs args = Whereabouts();
  args.insert(args.end(), {cloudEndless, cloudCity, cloudScene, cloudGems});
  CallAnalytics(__func__, args);
}

void OrkMgr::Event_select_archive(const std::string& text) { CallAnalytics(__func__, {text}); }

void OrkMgr::Event_ErrorLog(const std::string& text) {
  base::LogInfo("------> {} <------", text);
  CallAnalytics(__func__, {text});
}

void OrkMgr::OnEventCrashReport(const std::string& key, const std::string& message) {
  // The native name differs from this method's, so it is written out and __func__ can't be used.
  CallAnalytics("OnEventFirebaseCrashlytics", {key, message});
}

void OrkMgr::Event_UserAdd(UserAdd property, const Value& value) {
  switch (property) {
    case UserAdd::total_iap_revenue:
    case UserAdd::total_ad_price:
      // Sums of money keep their fraction and go to a native method of their own; the counts below
      // are sent as int.
      return CallAnalytics("Event_UserAddD", {NameOf(property), AsNumber<double>(value)});
    case UserAdd::total_purcharse_count:
    case UserAdd::total_complete_ad:
    case UserAdd::total_get_gem:
    case UserAdd::total_use_gem:
      return CallAnalytics(__func__, {NameOf(property), AsNumber<int>(value)});
  }
}

// The property fixes the type, whatever the caller's value holds: dates go out as 64-bit numbers,
// levels as text and gems as int.
void OrkMgr::Event_UserSet(UserSet property, const Value& value) {
  switch (property) {
    case UserSet::last_purchase_date:
    case UserSet::last_complete_ad:
      return CallAnalytics(__func__, {NameOf(property), AsNumber<std::int64_t>(value)});
    case UserSet::last_purchase_level:
    case UserSet::last_level:
      return CallAnalytics(__func__, {NameOf(property), AsText(value)});
    case UserSet::last_gem:
      return CallAnalytics(__func__, {NameOf(property), AsNumber<int>(value)});
    case UserSet::last_userlogin_date:
    case UserSet::dovek_bid:
      // These two are accepted but not passed on.
      return;
  }
}

void OrkMgr::Event_UserSetOnce(UserSetOnce property, const Value& value) {
  switch (property) {
    case UserSetOnce::first_purchase_date:
      // The caller's value is ignored here: the time stamp is taken from the bridge at the moment
      // of the call.
      return CallAnalytics(__func__, {NameOf(property), NativeBridge::GetTimeStamp()});
    case UserSetOnce::first_purchase_dollar:
      return CallAnalytics(__func__, {NameOf(property), AsNumber<double>(value)});
    case UserSetOnce::first_purchase_id:
    case UserSetOnce::first_purchase_type:
    case UserSetOnce::first_purchase_level:
      return CallAnalytics(__func__, {NameOf(property), AsText(value)});
    case UserSetOnce::is_pur_user:
      // Sent as int, so a fraction in the caller's value is dropped and text becomes 0.
      return CallAnalytics(__func__, {NameOf(property), AsNumber<int>(value)});
    case UserSetOnce::first_userlogin_date:
    case UserSetOnce::first_login_bid:
      return;
  }
}

}  // namespace ladle::core
