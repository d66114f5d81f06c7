/*
 * Shows a product and its price and passes one yes or no to whoever asked. Both buttons, the
 * shield and the back key end in Answer.
 */
#include "desktop/pay_sheet.h"

#include <utility>

#include "engine/draw/label.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace ladle::desktop {

void PaySheet::Bind() {
  Keep(Find<engine::Button>("btPay").onClick.Connect([this] { Answer(true); }));
  Keep(Find<engine::Button>("btCancel").onClick.Connect([this] { Answer(false); }));
  Keep(Find<engine::Button>("ImgShieldBg").onClick.Connect([this] { Answer(false); }));
}

void PaySheet::Ask(std::string_view product, std::string_view price, std::function<void(bool)> answer) {
  Find<engine::Label>("tProduct").SetText(product);
  Find<engine::Label>("tPrice").SetText(price);
  answer_ = std::move(answer);
  HoldKeyboard();
}

void PaySheet::Answer(bool isPaid) {
  // Taken out first, so a second click finds nothing; the local copy can still be called after
  // Close destroys the node.
  const auto answer = std::exchange(answer_, nullptr);
  if (!answer) return;
  Close();
  answer(isPaid);
}

}  // namespace ladle::desktop
