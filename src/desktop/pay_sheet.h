// The sheet that the desktop store shows while a purchase waits for the player's yes or no.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "desktop/held_sheet.h"

namespace ladle::desktop {

class PaySheet : public HeldSheet {
 public:
  static constexpr char kTemplate[] = "PaySheet";

  // `answer` runs once, with whether the player paid; then the sheet goes.
  void Ask(std::string_view product, std::string_view price, std::function<void(bool isPaid)> answer);

 protected:
  void Bind() override;
  void OnBack() override { Answer(false); }

 private:
  void Answer(bool isPaid);

  std::function<void(bool)> answer_;
};

}  // namespace ladle::desktop
