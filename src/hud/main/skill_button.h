// The face of the dish skill's button: the boosted dish and its time, and then the cool-down.
#pragma once

#include <memory>

#include "core/records/bean_chapter.h"
#include "shell/windows/view.h"

namespace ladle::hud {

class SkillButton : public shell::View {
 protected:
  // It keeps time while the button is hidden too.
  void Bind() override;

 private:
  void Refresh();

  std::shared_ptr<core::BeanChapter> chapter_;
  bool isActivateSkill_ = false;
};

}  // namespace ladle::hud
