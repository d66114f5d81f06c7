// One level of the free box, with the chance of each quality, marked when it is the player's level.
#pragma once

#include "shell/windows/view.h"

namespace ladle::inventory {

class ItemFreeBoxHelpCtr : public shell::View {
 public:
  // 0-based.
  void SetLv(int lv);
  int Lv() const { return lv_; }

  void UpdateHud() const;

 protected:
  void Load(const engine::Attributes& attributes) override { lv_ = attributes.Int("lv", lv_); }
  void OnEnable() override { UpdateHud(); }

 private:
  int lv_ = 0;
};

}  // namespace ladle::inventory
