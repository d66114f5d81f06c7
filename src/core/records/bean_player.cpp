/*
 * Holds the player's record in memory as two stored structures, the player's attributes and the
 * free box, beside the states of the ad rewards. The constructor loads all of it, works out the
 * currencies, brings stored figures and waits back into range, and begins a new day if one has
 * come. After that the inline getters read plain numbers, while setters for currencies and boxes
 * also renew an encrypted copy. Most setters leave the store alone, so a caller that wants a
 * change kept calls Save.
 */
#include "core/records/bean_player.h"

#include <algorithm>

#include "base/random.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/beans.h"
#include "core/records/encryptor.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_advert.h"
#include "core/tables/data_free_box.h"
#include "core/tables/data_shop.h"
#include "core/utils/find_first.h"
#include "core/utils/time_utils.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

using base::DateTime;

namespace {

constexpr std::string_view kPlayerKey = "BeanPlayer";
constexpr std::string_view kFreeBoxKey = "FreeBoxAttr";
constexpr std::string_view kDailyRewardsKey = "BeanAdsDailyReward";
const engine::IntPref kWeeklyRewardState{"BeanAdsWeeklyReward"};
const engine::IntPref kFurnitureTickets{"PlayerFurnitureTicket", 10};

constexpr int kNoAdsOfferHours = 72;
constexpr int kLongestAdsBoostHours = 1;
constexpr int kNameNumberLimit = 9999;

// Runs only when no readable record is stored. The ad boost ends at the very moment it is stamped,
// so a new player starts without one.
void StampFirstEntry(PlayerAttr& attr) {
  const DateTime now = NativeBridge::Now();
  attr.isFirstEnterGame = true;
  attr.firstEnterGameTime = now;
  attr.adsBoostTimeLeft = now;
  attr.noadsPackTimeLeft = now.AddHours(kNoAdsOfferHours);
}

template <class Number>
void Decipher(Number& plain, std::string_view copy) {
  plain = static_cast<Number>(Encryptor::ValueOf(plain, copy));
}

// The two forms must change together, since the next start works the balance out from both. Text
// is a template parameter because the pet box's copy is optional.
template <class Number, class Text>
void SetBoth(Number& plain, Text& copy, Number value) {
  copy = Encryptor::Encrypt(value);
  plain = value;
}

}  // namespace

BeanPlayer::BeanPlayer()
    : freeBox_(LoadOtherAttribute<FreeBoxAttr>(kFreeBoxKey)),
      attr_(LoadAttribute<PlayerAttr>(kPlayerKey, StampFirstEntry)) {
  DecipherCurrencies();
  KeepFreeBoxInItsTable();
  // Comes before BeginDay, which clears these states. Loaded after it, yesterday's claimed rewards
  // would come back.
  LoadAdsRewards();

  // A clock that was set back would leave the ad boost and the waits of the free box and the ad track
  // longer than they can be.
  SetAdsBoostTimeLeft(attr_.adsBoostTimeLeft);
  const DateTime now = NativeBridge::Now();
  freeBox_.dtFreeBoxCdTime = std::min(freeBox_.dtFreeBoxCdTime, now.AddMinutes(Settings().adsBoxCdTime));
  attr_.dtAdsRewardCdTime = std::min(attr_.dtAdsRewardCdTime, now.AddMinutes(kTrackAdCooldownMinutes));
  // Compared before BeginDay moves loginTime to now. The result also replaces the isNewDay that
  // was stored.
  attr_.isNewDay = isAutoShowFurTicketPack = Utils::IsLaterDay(attr_.loginTime, now);
  if (attr_.isNewDay) {
    BeginDay(now);
    // BeginDay changes the reward states in memory only, so they are stored here. The counters in
    // the two structures wait for a Save.
    kWeeklyRewardState.Set(weeklyReward_.state);
    SaveDailyRewards();
  }

  // PlayerName dereferences the optional, so it has to hold a value from here on. A stored name
  // that is empty is replaced too.
  if (attr_.playerName.value_or("").empty()) {
    attr_.playerName = fmt::format("Player{}", engine::Rng().Range(1, kNameNumberLimit));
  }
  // With false this only moves the deal's end to the coming midnight; a locked deal stays locked.
  InitDailyDealPackState(false);
  NoteMidnights(now);
}

// Writes the whole record: both structures and both reward tracks. Furniture tickets are not among
// them, as they have a preference of their own.
void BeanPlayer::Save() const {
  SaveAttribute(kPlayerKey, attr_);
  SaveAttribute(kFreeBoxKey, freeBox_);
  kWeeklyRewardState.Set(weeklyReward_.state);
  SaveDailyRewards();
}

// The copies are read once, here, so that reading a balance every frame costs nothing.
void BeanPlayer::DecipherCurrencies() {
  Decipher(attr_.playerGems, attr_.playerGemsS);
  Decipher(attr_.playerMerchantGems, attr_.playerMerchantGemsS);
  Decipher(attr_.playerPetFoods, attr_.playerPetFoodsS);
  Decipher(attr_.haveRewardBoxNum, attr_.haveRewardBoxNumS);
  Decipher(attr_.haveBigBoxNum, attr_.haveBigBoxNumS);
  Decipher(attr_.havePetBoxnNum, attr_.havePetBoxnNumS.value_or(""));
}

void BeanPlayer::SetPlayerGems(std::int64_t gems) { SetBoth(attr_.playerGems, attr_.playerGemsS, gems); }

void BeanPlayer::SetPlayerMerchantGems(std::int64_t gems) {
  SetBoth(attr_.playerMerchantGems, attr_.playerMerchantGemsS, gems);
}

void BeanPlayer::SetPlayerPetFoods(std::int64_t food) {
  SetBoth(attr_.playerPetFoods, attr_.playerPetFoodsS, food);
}

void BeanPlayer::SetHaveRewardBoxNum(int count) {
  SetBoth(attr_.haveRewardBoxNum, attr_.haveRewardBoxNumS, count);
}

void BeanPlayer::SetHaveBigBoxNum(int count) { SetBoth(attr_.haveBigBoxNum, attr_.haveBigBoxNumS, count); }

void BeanPlayer::SetHavePetBoxnNum(int count) { SetBoth(attr_.havePetBoxnNum, attr_.havePetBoxnNumS, count); }

int BeanPlayer::PlayerFurnitureTicket() const { return kFurnitureTickets.Get(); }

void BeanPlayer::SetPlayerFurnitureTicket(int tickets) { kFurnitureTickets.Set(tickets); }

// The comparison is strict, here and in the three below: a boost whose end equals the present
// moment is already over.
bool BeanPlayer::IsActivateAdsBoost() const { return attr_.adsBoostTimeLeft > NativeBridge::Now(); }

bool BeanPlayer::IsActivatePur2XBoost() const { return attr_.pur2XBoostTimeLeft > NativeBridge::Now(); }

bool BeanPlayer::IsActivatePur5XBoost() const { return attr_.pur5XBoostTimeLeft > NativeBridge::Now(); }

bool BeanPlayer::ActivateSpeedUp() const { return attr_.dtSpeedUpTime > NativeBridge::Now(); }

// At 10:00 an end of 15:00 is cut to 11:00, while 10:30, or an end already past, is kept as given.
void BeanPlayer::SetAdsBoostTimeLeft(DateTime end) {
  attr_.adsBoostTimeLeft = std::min(end, NativeBridge::Now().AddHours(kLongestAdsBoostHours));
}

void BeanPlayer::SetPur2XBoostTime() {
  SetPur2XBoostTime(DataMgr::dataShop().GetProfitBoostTime(kBoost2XProduct));
}

void BeanPlayer::SetPur2XBoostTime(double minutes) { Lengthen(attr_.pur2XBoostTimeLeft, minutes); }

void BeanPlayer::SetPur5XBoostTime() {
  SetPur5XBoostTime(DataMgr::dataShop().GetProfitBoostTime(kBoost5XProduct));
}

void BeanPlayer::SetPur5XBoostTime(double minutes) { Lengthen(attr_.pur5XBoostTimeLeft, minutes); }

// Time is added to what is left, or to now if the boost has run out. With 20 minutes left, 30 more
// make 50; a boost that ended an hour ago gets just the 30.
void BeanPlayer::Lengthen(DateTime& end, double minutes) {
  end = std::max(end, NativeBridge::Now()).AddMinutes(minutes);
  Save();
}

// Rebuilds the list with one unclaimed entry per table row. Pointers from GetAdsDailyRewardBean do
// not survive this.
void BeanPlayer::ResetDailyRewards() {
  dailyRewards_.clear();
  for (const auto& row : DataMgr::dataAdvert().AdsDailyRewards())
    dailyRewards_.push_back({.index = row.index});
}

// The table decides which milestones exist, and the store only supplies their states. A milestone
// new to the table therefore starts unclaimed.
void BeanPlayer::LoadAdsRewards() {
  ResetDailyRewards();
  weeklyReward_.state = kWeeklyRewardState.Get();
  const auto stored = TryLoadAttribute<std::vector<AdsRewardAttr>>(kDailyRewardsKey);
  if (!stored) return;
  for (const AdsRewardAttr& reward : *stored) {
    if (AdsRewardAttr* built = GetAdsDailyRewardBean(reward.index)) {
      built->state = reward.state;
    } else {
      ReportUnknown(kDailyRewardsKey, "ad milestone", reward.index);
    }
  }
}

void BeanPlayer::SaveDailyRewards() const { SaveAttribute(kDailyRewardsKey, dailyRewards_); }

AdsRewardAttr* BeanPlayer::GetAdsDailyRewardBean(int index) {
  return FindFirst(dailyRewards_, &AdsRewardAttr::index, index);
}

// Finished means that no entry still has state 0, so an empty list counts as finished too.
bool BeanPlayer::IsAdsDailyRewardFinish() const {
  return !FindFirst(dailyRewards_, &AdsRewardAttr::state, 0);
}

// Levels count from 0: with five in the table, a stored 7 is read as 4. The level is settled first
// because the limit on exp depends on it.
void BeanPlayer::KeepFreeBoxInItsTable() {
  const DataFreeBox& levels = DataMgr::dataFreeBox();
  freeBox_.adsFreeBoxLv =
      ClampStored(kFreeBoxKey, "the free box's level", freeBox_.adsFreeBoxLv, 0, levels.GetMaxLv() - 1);
  // A level is gained as its exp is reached, so the exp held stays below it.
  const int needed = levels.GetUpgradeExp(freeBox_.adsFreeBoxLv);
  freeBox_.adsFreeBoxExp =
      ClampStored(kFreeBoxKey, "the free box's exp", freeBox_.adsFreeBoxExp, 0, std::max(needed - 1, 0));
}

// Where a level needs 3 exp, the first two boxes bring it to 1 and 2, and the third sets it back
// to 0 and raises the level. At the last level the exp still starts over, but the level stays and
// no sign is raised. Nothing is saved here.
void BeanPlayer::AddFreeBoxExp(bool isAds) {
  if (isAds) ++freeBox_.adsFreeBoxTimes;
  const DataFreeBox& levels = DataMgr::dataFreeBox();
  if (++freeBox_.adsFreeBoxExp < levels.GetUpgradeExp(freeBox_.adsFreeBoxLv)) return;

  freeBox_.adsFreeBoxExp = 0;
  if (freeBox_.adsFreeBoxLv + 1 < levels.GetMaxLv()) {
    ++freeBox_.adsFreeBoxLv;
    isFreeBoxLvUp = true;
  }
}

}  // namespace ladle::core
