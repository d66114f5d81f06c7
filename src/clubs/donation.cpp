#include "clubs/donation.h"

#include <algorithm>
#include <utility>

#include "clubs/guild_mgr.h"
#include "core/codes/task_type.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "engine/runtime/service.h"

namespace ladle::clubs {
namespace {

// One donation at a time, for the life of the run.
struct Donating {
  bool isDonating = false;
};

bool& DonatingNow() { return engine::Service<Donating>().isDonating; }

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
  mgr->SaCommitContribute(amount, [items = std::move(items), done = std::move(done)](bool taken) {
    DonatingNow() = false;
    if (taken) {
      // Given away counts as used, as feeding does.
      core::DataMgr::UpdateTaskProgress(core::TaskType::ConsumeEquip, static_cast<int>(items.size()));
      core::DataMgr::beanEquip().RemoveEquips(items);
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::EquipChange);
    }
    if (done) done(taken);
  });
}

}  // namespace ladle::clubs
