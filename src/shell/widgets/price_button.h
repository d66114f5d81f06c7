// The kit's button for buying: a currency's icon and a price, which pales when it is out of reach.
#pragma once

#include <string_view>

#include "engine/draw/label.h"
#include "shell/widgets/styled_button.h"

namespace ladle::shell {

class PriceButton : public engine::Component {
 public:
  // It can be pressed only while it is affordable.
  void SetPrice(std::string_view price, bool affordable);

 protected:
  void Bind() override;

 private:
  engine::Handle<StyledButton> button_;
  engine::Handle<engine::Label> price_;
};

}  // namespace ladle::shell
