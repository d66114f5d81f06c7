/*
 * Matches waiting guests with waiters and ordered portions with cooks. Both queues and the open
 * orders keep the order in which they were filled, which is what makes the oldest come first.
 */
#include "floor/kitchen/order_book.h"

#include <algorithm>

#include "core/records/bean_chapter.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/kitchen/need_food_ctr.h"
#include "floor/rules/dish_choice.h"
#include "floor/seats/seat_mgr.h"

namespace ladle::floor {
namespace {

constexpr int kMostRedraws = 51;

template <class T>
T TakeFirst(std::deque<T>& queue) {
  // A copy, because pop_front destroys the element that a reference would point to.
  const T first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

MachineCtr* OrderBook::GetMachine(int groupId) const {
  const auto found = std::ranges::find(machines_, groupId, &MachineCtr::groupId);
  return found == machines_.end() ? nullptr : *found;
}

GuestBase* OrderBook::GetGuestOrder() { return orderList_.empty() ? nullptr : TakeFirst(orderList_); }

int OrderBook::GetRandomMachineId() {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  int dish = currUnlockFoodIds_.empty() ? chapter.GetRandomMachineId() : TakeFirst(currUnlockFoodIds_);
  // After 51 redraws the last dish is returned even if CheckOrder refuses it, so the search ends
  // when no dish fits.
  for (int i = 0; i < kMostRedraws && !CheckOrder(dish); ++i) dish = chapter.GetRandomMachineId();
  return dish;
}

bool OrderBook::CheckOrder(int foodId) const {
  return IsBalanced(static_cast<int>(std::ranges::count(openOrders_, foodId, &NeedFoodCtr::machineId)),
                    SeatMgr::Instance()->GetUnlockSeatNum());
}

void OrderBook::AddGuestNeedFoods(NeedFoodCtr& order) {
  openOrders_.push_back(&order);
  // exchange yields the old value, so the notification goes out for the first order alone.
  if (!std::exchange(isFirstOrder_, true)) ChangeNotify::OnDataChangeHandle(ChangeNotifys::FirstFood);
}

CookTableCtr* OrderBook::GetCookTable(PlayerType cook) {
  for (NeedFoodCtr* order : openOrders_) {
    // An order with no portion left to assign, no machine or no free station is skipped, so a
    // younger one may be started first.
    const MachineCtr* machine = order->foodOrderNum() > 0 ? GetMachine(order->machineId()) : nullptr;
    if (CookTableCtr* table = machine ? machine->FreeTable(cook) : nullptr) {
      // Portion and station are taken together, before the cook arrives, so that another cook
      // asking meanwhile gets neither.
      order->AssignPortion();
      table->Claim(order->guestCtr());
      return table;
    }
  }
  return nullptr;
}

}  // namespace ladle::floor
