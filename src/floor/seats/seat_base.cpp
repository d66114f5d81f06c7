/*
 * Reads where a seat is served and ties it to a tip pile. LoadService has to run before
 * FindTipCtr, which looks for the name that it stores.
 */
#include "floor/seats/seat_base.h"

#include <vector>

#include "floor/seats/tip_ctr.h"

namespace ladle::floor {

void SeatBase::LoadService(const Attributes& attributes, Vec2 guestPos) {
  groupId_ = attributes.Int("groupId");
  spawnIndex_ = attributes.Int("spawnIndex", kAnySpawn);
  servicePos_ = attributes.Vector("servicePos");
  // Falls back on servicePos_, which must therefore be read first.
  orderServicePos_ = attributes.Vector("orderServicePos", servicePos_);
  itemPos_ = attributes.Vector("itemPos", guestPos);
  serviceFacing_ =
      Facing::Towards(orderServicePos_, guestPos).OverriddenBy(attributes, "serviceDir", "serviceFaceDir");
  tipName_ = attributes.Text("tip");
}

void SeatBase::FindTipCtr(Node& scope) {
  for (TipCtr* pile : scope.GetAll<TipCtr>()) {
    // The first match is kept. Without a name, any pile in the scope matches.
    if (!tipCtr_ && (tipName_.empty() || pile->GetNode().Name() == tipName_)) tipCtr_ = pile;
  }
}

void SeatBase::AddTip(const Long3& tip) const {
  if (tipCtr_) tipCtr_->AddTip(tip);
}

}  // namespace ladle::floor
