// The kit's `Button`: a coloured key with a lip, which sinks when pressed and turns to stone when disabled.
#pragma once

#include <string>

#include "shell/widgets/my_button.h"

namespace ladle::shell {

enum class ButtonStyle { Primary, Secondary, Danger, Finished, Ad, Plain, Unaffordable };

// Attributes: style = primary, secondary, danger, finished, ad or plain; small.
class StyledButton : public MyButton {
 public:
  void SetStyle(ButtonStyle style);

 protected:
  void Load(const engine::Attributes& attributes) override;
  void CopyFrom(const Component& original, const engine::CloneMap& clones) override;
  void ShowState() override;

 private:
  ButtonStyle style_ = ButtonStyle::Primary;
  bool small_ = false;
};

}  // namespace ladle::shell
