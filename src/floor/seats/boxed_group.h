// Furniture that an upgrade buys. Bought during play, it comes in a box that the player taps open.
#pragma once

#include "floor/names.h"

namespace ladle::floor {

class BoxedGroup : public engine::Component {
 public:
  bool IsBoxed() const { return isNew_ && IsUnlock(); }
  void ClickActivityTable();

 protected:
  explicit BoxedGroup(ChangeNotifys unlockNotice) : unlockNotice_(unlockNotice) {}

  int groupId() const { return groupId_; }
  virtual bool IsUnlock() const = 0;

  void Load(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  void ShowTable();

  ChangeNotifys unlockNotice_;
  int groupId_ = 0;
  bool isNew_ = true;
};

// A table with its seats, which take no guests before it is unwrapped.
class SeatGroupCtr : public BoxedGroup {
 public:
  SeatGroupCtr() : BoxedGroup(ChangeNotifys::UnlockDesk) {}

 protected:
  bool IsUnlock() const override;
};

// An annex. They are bought one after another.
class PlaceGroupCtr : public BoxedGroup {
 public:
  PlaceGroupCtr() : BoxedGroup(ChangeNotifys::UnlockPlace) {}

 protected:
  bool IsUnlock() const override;
};

}  // namespace ladle::floor
