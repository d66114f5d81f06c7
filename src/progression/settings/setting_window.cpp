/*
 * Runs the settings page: switches, name, links to other pages, sign-in, purchases and account
 * deletion. Initialized wires each group, OnShowSetData resets the inner panels, and RefreshHud
 * rewrites what depends on the player and the sign-in. Sign-in, upload and restore go to the
 * native layer behind a BusyMask: a click shows the mask, and the answer comes back through
 * signals that hide it or change its text.
 */
#include "progression/settings/setting_window.h"

#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "engine/runtime/device.h"
#include "engine/ui/text_field.h"
#include "progression/settings/account.h"
#include "progression/settings/busy_mask.h"
#include "progression/settings/switch_block.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/mark_ctr.h"
#include "shell/startup/legal_pages.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::progression {

using core::DataMgr;
using core::NativeBridge;
using engine::TextField;
using shell::AudioMgr;
using shell::PanelAnimCtr;

namespace {

// How long the mask keeps the result of a restore on view.
constexpr float kRestoreResultSeconds = 1.5f;

}  // namespace

void SettingWindow::Load(const engine::Attributes& attributes) {
  BaseWindow::Load(attributes);
  // The template says which platform both btLocalAccount and btFetch sign in with.
  loginPlatform_ = attributes.Int("loginPlatform");
}

void SettingWindow::Initialized() {
  WireSwitches();
  WireName();
  WirePages();
  WireAccount();
  WireDeletion();
}

void SettingWindow::OnShowSetData(const Request& request) {
  // Both panels are hidden before a login request opens one, so a panel left open at the last
  // showing does not come back.
  SetShown("viewLoginChoose", false);
  SetShown("viewDeleteAccount", false);
  if (request.asLogin) Click_ShowLogin();
  CheckAIHelpMsgState();
}

void SettingWindow::RefreshHud() {
  Find<TextField>("inpName").SetText(DataMgr::beanPlayer().PlayerName());
  SetText("tVersion", shell::Text("k_version", engine::Device().version));
  SetText("tDeleteInfo", shell::Text("k_deleteAccountInfo", kDeletionCode));

  const bool isLogin = NativeBridge::IsLogin();
  // Exactly one of the two blocks shows, and the user id is read only when there is a sign-in.
  SetShown("goLogin", !isLogin);
  SetShown("goCloudSave", isLogin);
  if (isLogin) SetText("tUserId", "ID:" + NativeBridge::GetLoginUserID());
}

void SettingWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  using enum core::ChangeNotifys;
  if (kind == UpdateAIHelpMsgState) CheckAIHelpMsgState();
  // Success closes the login panel, and both outcomes redraw the page. The mask is not touched
  // here, since onAccountAnswer hides it.
  if (kind == LoginSuccess) Find<PanelAnimCtr>("viewLoginChoose").CloseWindow();
  if (kind == LoginSuccess || kind == LoginFail) RefreshHud();
}

// The switches.

void SettingWindow::WireSwitches() {
  const auto wire = [this](const char* name, bool isOn, void (SettingWindow::*click)()) {
    Find<SwitchBlock>(name).InitSwitchState(isOn);
    OnClick(name, click);
  };
  wire("swSoundBlock", AudioMgr::isSoundOn.Get(), &SettingWindow::Click_Sound);
  wire("swMusicBlock", AudioMgr::isMusicOn.Get(), &SettingWindow::Click_Music);
  wire("swVibrationsBlock", DataMgr::VibrationsOn(), &SettingWindow::Click_Vibrations);
}

void SettingWindow::Click_Vibrations() {
  const bool isOn = !DataMgr::VibrationsOn();
  DataMgr::SetVibrationsOn(isOn);
  // Turning it on gives one vibration at once, as a sample.
  if (isOn) NativeBridge::Vibrate();
  Find<SwitchBlock>("swVibrationsBlock").SetSwitchState(isOn);
}

void SettingWindow::Click_Sound() {
  const bool isOn = !AudioMgr::isSoundOn.Get();
  AudioMgr::isSoundOn.Set(isOn);
  Find<SwitchBlock>("swSoundBlock").SetSwitchState(isOn);
}

void SettingWindow::Click_Music() {
  const bool isOn = !AudioMgr::isMusicOn.Get();
  AudioMgr::isMusicOn.Set(isOn);
  // The stored setting is not all that changes: the music itself is resumed or paused at once.
  isOn ? AudioMgr::ResamePlayMusic() : AudioMgr::PauseMusic();
  Find<SwitchBlock>("swMusicBlock").SetSwitchState(isOn);
}

// The name.

void SettingWindow::WireName() {
  OnClick("btChangeName", [this] { Find<TextField>("inpName").BeginEditing(); });
  Keep(Find<TextField>("inpName").onEndEdit.Connect(
      [this](const std::string& text) { EnterPlayerName(text); }));
}

void SettingWindow::EnterPlayerName(const std::string& text) {
  // An unchanged text skips RenamePlayer, and with it a save and a club sync.
  if (text != DataMgr::beanPlayer().PlayerName()) RenamePlayer(text);
  // The field takes the stored name again: the filtered one after a rename, the old one when the
  // filter left nothing.
  Find<TextField>("inpName").SetText(DataMgr::beanPlayer().PlayerName());
}

// Other pages.

void SettingWindow::WirePages() {
  OnClick("btLanguage", [] { core::Open(core::LanguageSelectRequest{}); });
  OnClick("btPrivacy", [] { shell::OpenLegalPage(shell::LegalPage::Privacy); });
  OnClick("btService", [] { shell::OpenLegalPage(shell::LegalPage::Terms); });
  OnClick("btWriteUs", [] { core::Open(core::SupportDeskRequest{}); });
}

void SettingWindow::CheckAIHelpMsgState() {
  Find<shell::MarkCtr>("mcAiMsgMark").Set(core::Flags().isUnreadMsg);
}

// The account.

BusyMask& SettingWindow::Mask() const { return Find<BusyMask>("cgViewMask"); }

void SettingWindow::WireAccount() {
  OnClick("btShowLogin", &SettingWindow::Click_ShowLogin);
  OnClick("btCloseLogin", [this] { Find<PanelAnimCtr>("viewLoginChoose").CloseWindow(); });
  OnClick("btLocalAccount", [this] { Click_Login(loginPlatform_); });
  // The native layer offers its copy in answer to any sign-in.
  OnClick("btFetch", [this] { Click_Login(loginPlatform_); });
  OnClick("btSave", &SettingWindow::Click_Save);
  OnClick("btRestore", &SettingWindow::Click_Restore);
  // Hide does nothing on a mask that is not showing, so an answer that no click here asked for
  // changes nothing.
  Keep(NativeBridge::onAccountAnswer().Connect([this] { Mask().Hide(); }));
  Keep(NativeBridge::queryHistoryHandler().Connect(
      [this](const std::string& text) { OnPurchaseHistory(text); }));
}

void SettingWindow::Click_ShowLogin() { Find<PanelAnimCtr>("viewLoginChoose").ShowWindow(true); }

void SettingWindow::Click_Login(int platform) {
  // The mask goes up before the call, so an answer that comes at once still finds it to hide.
  Mask().Show("k_logging");
  NativeBridge::Login(platform);
}

void SettingWindow::Click_Save() {
  Mask().Show("k_saving");
  NativeBridge::UploadSave(core::UploadType::ByPlayer);
}

void SettingWindow::Click_Restore() {
  Mask().Show("k_restoring");
  NativeBridge::QueryHistoryInApp();
}

void SettingWindow::OnPurchaseHistory(const std::string& history) {
  // The restore runs within this line. The mask then stays up with the result for 1.5 seconds
  // before it hides.
  Mask().SetKey(RestorePurchases(history) ? "k_restoreSucc" : "k_restoreFail");
  Invoke(kRestoreResultSeconds, [this] { Mask().Hide(); });
}

// Deleting it.

void SettingWindow::WireDeletion() {
  OnClick("btShowDeleteAccount", &SettingWindow::Click_ShowDeleteAccount);
  OnClick("btCloseDeleteAccount", [this] { Find<PanelAnimCtr>("viewDeleteAccount").CloseWindow(); });
  OnClick("btConfirmDelete", [this] { BeginAccountDeletion(Find<TextField>("ifInput").Text()); });
  Keep(Find<TextField>("ifInput").onChanged.Connect([this](const std::string& text) { InputChange(text); }));
}

void SettingWindow::Click_ShowDeleteAccount() {
  Find<TextField>("ifInput").SetText("");
  // Called directly, so the button is disabled even if clearing an already empty field raises no
  // change.
  InputChange("");
  Find<PanelAnimCtr>("viewDeleteAccount").ShowWindow(true);
}

void SettingWindow::InputChange(const std::string& text) {
  // The button follows each change of the text, and BeginAccountDeletion compares the code once
  // more on the click.
  Find<engine::Button>("btConfirmDelete").SetInteractable(text == kDeletionCode);
}

}  // namespace ladle::progression
