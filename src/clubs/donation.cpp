#include "clubs/donation.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "base/log.h"
#include "clubs/guild_mgr.h"
#include "core/codes/task_type.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/beans.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/service.h"

namespace ladle::clubs {
namespace {

// One donation at a time, for the life of the run.
struct Donating {
  bool isDonating = false;
};

bool& DonatingNow() { return engine::Service<Donating>().isDonating; }

// A donation sent and not yet answered: its season, the total that it sent and what it gives.
struct SentDonation {
  int flag = 0;
  std::int64_t total = 0;
  std::vector<core::EquipAttr> items;
};
BOOST_DESCRIBE_STRUCT(SentDonation, (), (flag, total, items))

constexpr std::string_view kSentDonationKey = "ClubDonationSent";

void ForgetSentDonation() { engine::Prefs().DeleteKey(kSentDonationKey); }

// The held item of the same kind and growth as one that was given; a red dot is no part of it.
core::EquipItem HeldLike(const core::EquipAttr& given, const core::EquipItems& taken) {
  for (const core::EquipItem& item : core::DataMgr::beanEquip().GetAllEquipBeans()) {
    core::EquipAttr held = *item;
    held.isShowRedDot = given.isShowRedDot;
    if (held == given && !item->IsWorn() && std::ranges::find(taken, item) == taken.end()) return item;
  }
  return nullptr;
}

}  // namespace

int ClubExpOf(const core::EquipAttr& item) {
  const bool isBlueprint = item.lv == core::kBlueprintLv;
  const int base =
      core::BeanEquip::GetEquipBaseExp(item.quality, isBlueprint, item.type == core::EquipType::EquipEgg);
  return isBlueprint ? base : base + item.totalExp;
}

int ClubExpOf(const core::EquipItems& items) {
  int sum = 0;
  for (const core::EquipItem& item : items) sum += ClubExpOf(*item);
  return sum;
}

bool IsDonating() { return DonatingNow(); }

void DonateItems(core::EquipItems items, std::function<void(bool)> done) {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || DonatingNow() || items.empty() || !mgr->CanDonate()) return;
  if (std::ranges::any_of(items, [](const core::EquipItem& item) { return !item || item->IsWorn(); })) return;
  DonatingNow() = true;
  const int amount = ClubExpOf(items);
  SentDonation sent{.flag = mgr->myClubInfo.GetFlag(), .total = mgr->myClubInfo.playerContribute + amount};
  for (const core::EquipItem& item : items) sent.items.push_back(*item);
  core::SaveAttribute(kSentDonationKey, sent);
  // On disk before it leaves: the service may take it however soon the game dies.
  engine::Prefs().Flush();
  mgr->SaCommitContribute(amount, [items = std::move(items), done = std::move(done)](bool taken) {
    DonatingNow() = false;
    ForgetSentDonation();
    if (taken) {
      // Given away counts as used, as feeding does.
      core::DataMgr::UpdateTaskProgress(core::TaskType::ConsumeEquip, static_cast<int>(items.size()));
      core::DataMgr::beanEquip().RemoveEquips(items);
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::EquipChange);
    }
    if (done) done(taken);
  });
}

void SettleDonation(int flag, std::int64_t serviceTotal) {
  if (DonatingNow()) return;
  const std::optional<SentDonation> sent =
      core::TryLoadAttribute<SentDonation>(kSentDonationKey, base::LogLevel::Error);
  if (!sent) return ForgetSentDonation();
  // A donation of another season is settled by none of this one's totals; its items stay.
  if (sent->flag == flag && serviceTotal >= sent->total) {
    core::EquipItems taken;
    for (const core::EquipAttr& given : sent->items) {
      if (core::EquipItem item = HeldLike(given, taken)) taken.push_back(std::move(item));
    }
    base::LogInfo("A donation of {} items sent before the game ended was taken", taken.size());
    core::DataMgr::UpdateTaskProgress(core::TaskType::ConsumeEquip, static_cast<int>(taken.size()));
    core::DataMgr::beanEquip().RemoveEquips(taken);
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::EquipChange);
  }
  ForgetSentDonation();
}

}  // namespace ladle::clubs
