// The support service's screen: the talk so far, and a line to write more. While the line is not being typed
// in, the keyboard is the sheet's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/held_sheet.h"

namespace ladle::desktop {

class SupportSheet : public HeldSheet {
 public:
  static constexpr char kTemplate[] = "SupportSheet";

  // Each line as the sheet shows it. `send` gets what the player sends; the sheet goes when closed.
  void Show(const std::vector<std::string>& talk, std::function<void(const std::string&)> send);

 protected:
  void Bind() override;
  void OnBack() override { Close(); }

 private:
  void Send();

  std::vector<std::string> talk_;
  std::function<void(const std::string&)> send_;
};

}  // namespace ladle::desktop
