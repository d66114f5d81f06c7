// The pile on which tips gather. They reach the player's gold only when it is tapped or a pet collects it.
#pragma once

#include "floor/names.h"

namespace ladle::floor {

class TipCtr : public engine::Component {
 public:
  const Long3& tip() const { return tip_; }
  bool IsTipShow() const { return !tip_.IsZero(); }

  void AddTip(const Long3& tip);
  void Click_GetTip();

 protected:
  void Load(const Attributes& attributes) override { itemPos_ = attributes.Vector("itemPos"); }
  void Bind() override;

 private:
  Long3 tip_;
  Vec2 itemPos_;
  Node* pile_ = nullptr;
};

}  // namespace ladle::floor
