// Short messages: toasts, and the window for one that must be read.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace ladle::shell {

// The toasts appear on its node. Both calls take a text that is already translated.
class TipsMgr : public engine::Component {
 public:
  static void CreateTips(std::string text);
  static void ShowTipsWindow(std::string text, bool canClickBack = true, bool addOpenWindow = true);

 protected:
  void Bind() override;
};

// One toast. It rises, fades and destroys itself.
class TipsCtr : public engine::Component {
 public:
  void SetData(std::string_view text);
};

}  // namespace ladle::shell
