/*
 * Shows furniture as absent, boxed or unwrapped, depending on whether it is unlocked and whether
 * isNew_ is still set. The unlock notice only redraws it; opening the box is what clears isNew_.
 */
#include "floor/seats/boxed_group.h"

#include "core/records/bean_chapter.h"
#include "floor/effects/pop_in.h"
#include "floor/effects/taps.h"

namespace ladle::floor {

void BoxedGroup::Load(const Attributes& attributes) {
  groupId_ = attributes.Int("groupId");
  isNew_ = attributes.Bool("showClickBox", true);
}

void BoxedGroup::OnCreate() {
  // Furniture that is already owned when the map is created skips the box.
  if (IsUnlock()) isNew_ = false;
  ShowTable();
  Keep(ChangeNotify::Subscribe(unlockNotice_, [this] { ShowTable(); }));
  OnTap(*this, "btBox", [this] { ClickActivityTable(); });
}

void BoxedGroup::ShowTable() {
  Find("viewLock").SetActive(IsBoxed());
  Find("viewUnlock").SetActive(IsUnlock() && !isNew_);
}

void BoxedGroup::ClickActivityTable() {
  constexpr float kPopSeconds = 0.25f;
  // Ignores taps before the purchase and after the unwrapping, so the celebration plays once.
  if (!IsBoxed()) return;
  isNew_ = false;
  ShowTable();
  PopIn(Find("viewUnlock"), kPopSeconds);
  CelebrateActivation(GetNode().Position());
}

bool SeatGroupCtr::IsUnlock() const { return DataMgr::beanChapter().GetDeskUnlock(groupId()); }
// With a PlaceNum of 2, annexes 0 and 1 are unlocked.
bool PlaceGroupCtr::IsUnlock() const { return groupId() < DataMgr::beanChapter().PlaceNum(); }

}  // namespace ladle::floor
