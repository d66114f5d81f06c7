// The settings page: sound, language and name, the account with its cloud copy, and the small print.
#pragma once

#include <string>

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class BusyMask;

// Attribute: loginPlatform, the native layer's number for the account that is offered.
class SettingWindow : public shell::BaseWindow<SettingWindow, core::SettingRequest> {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void WireSwitches();
  void WireName();
  void WirePages();
  void WireAccount();
  void WireDeletion();

  void Click_Vibrations();
  void Click_Sound();
  void Click_Music();
  void EnterPlayerName(const std::string& text);
  void Click_ShowLogin();
  void Click_Login(int platform);
  void Click_Save();
  void Click_Restore();
  void OnPurchaseHistory(const std::string& history);
  void Click_ShowDeleteAccount();
  void InputChange(const std::string& text);
  void CheckAIHelpMsgState();

  BusyMask& Mask() const;

  int loginPlatform_ = 0;
};

}  // namespace ladle::progression
