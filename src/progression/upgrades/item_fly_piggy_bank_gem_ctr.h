// The gems of one upgrade task, on their way into the piggy bank.
#pragma once

#include "shell/windows/view.h"

namespace ladle::progression {

// It sets off when it is first shown.
class ItemFlyPiggyBankGemCtr : public shell::View {
 public:
  void SetData(engine::Vec2 targetPos);

 protected:
  void OnStart() override { DoAction(); }

 private:
  void DoAction();
  void Fly();

  engine::Vec2 targetPos_;
};

}  // namespace ladle::progression
