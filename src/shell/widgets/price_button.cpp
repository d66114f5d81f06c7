/*
 * Bind finds the button and the label that SetPrice writes to, so it has to run before the first
 * price is set.
 */
#include "shell/widgets/price_button.h"

#include "core/settings/game_setting.h"

namespace ladle::shell {

void PriceButton::Bind() {
  button_ = Find<StyledButton>("");
  price_ = Find<engine::Label>("tText");
}

void PriceButton::SetPrice(std::string_view price, bool affordable) {
  price_->SetText(price);
  price_->SetColor(affordable ? core::Settings().cResEnough : core::Settings().cResNotEnough);
  button_->SetInteractable(affordable);
}

}  // namespace ladle::shell
