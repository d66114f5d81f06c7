// One row of the button tables, tied to its node.
#pragma once

#include "engine/draw/label.h"
#include "hud/buttons/hud_button.h"
#include "shell/feedback/mark_ctr.h"

namespace ladle::hud {

class ButtonView {
 public:
  // Throws if the node lacks a sign that the row has a rule for.
  ButtonView(HudButton row, engine::Node& node);

  // Its arrow shows only where `mayPoint`. True when it wants its arrow.
  bool Refresh(bool isWindowOpen, bool mayPoint) const;
  const engine::Node& GetNode() const { return *node_; }

 private:
  void ShowCountdown() const;

  HudButton row_;
  engine::Node* node_;
  shell::MarkCtr* redDot_ = nullptr;
  engine::Node* arrow_ = nullptr;
  engine::Label* time_ = nullptr;
};

}  // namespace ladle::hud
