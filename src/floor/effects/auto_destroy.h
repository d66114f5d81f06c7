// Takes a short-lived effect away a while after it appears.
// Attributes: destroyTime, isDestroy (if false it is only hidden, so that a pool can use it again).
#pragma once

#include "floor/names.h"

namespace ladle::floor {

class AutoDestroy : public engine::Component {
 protected:
  void Load(const Attributes& attributes) override {
    destroyTime_ = attributes.Float("destroyTime", destroyTime_);
    isDestroy_ = attributes.Bool("isDestroy", isDestroy_);
  }

  void OnEnable() override {
    Invoke(destroyTime_, [this] { isDestroy_ ? GetNode().Destroy() : SetActive(false); });
  }

  void OnDisable() override { CancelInvokes(); }

 private:
  float destroyTime_ = 2;
  bool isDestroy_ = true;
};

}  // namespace ladle::floor
