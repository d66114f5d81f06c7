// The developers' window of cheats. Its texts are not translated.
#pragma once

#include <string_view>

#include "core/requests/screen_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::hud {

class DebugWindow : public shell::BaseWindow<DebugWindow, core::DebugRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;

 private:
  void AddMapRows();
  void WireSettings();
  void WireCheats();
  // The button passes the field's text to the cheat.
  void OnSubmit(std::string_view button, std::string_view field, void (*cheat)(std::string_view));
  void ShowGameSpeed() const;
  engine::Routine Click_EnterEndless();
};

}  // namespace ladle::hud
