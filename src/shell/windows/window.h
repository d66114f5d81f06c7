// What every pop-up window does: it opens and closes with an animation, joins the back key's stack and
// hears the notification bus. A window derives from BaseWindow, which adds its request.
#pragma once

#include "core/notify/change_notifys.h"
#include "engine/view/graphic.h"
#include "engine/view/groups.h"
#include "shell/windows/view.h"

namespace ladle::shell {

// Its template has a CanvasGroup on the root, a shade "ImgShieldBg" and a "Panel"; a button "btClose"
// closes it. Attributes: canClickShieldClose, useWindowAction, isAddOpenWindow.
class Window : public View {
 public:
  // From the moment that it is asked for until it starts to close.
  bool IsWindowShowed() const { return isWindowShowed_; }

  virtual void CloseWindow();

  // Whether something in it waits for the player. The HUD asks, whether it is open or not.
  virtual bool CanShowRedDot() const { return false; }

  // Back under the parent that it was made in, from the fishing game's view that it was shown in.
  void ReturnHome() const;

  void SetCanClickShieldClose(bool can) { canClickShieldClose_ = can; }
  void SetAddOpenWindow(bool add) { isAddOpenWindow_ = add; }

 protected:
  // Once, before it is first shown.
  virtual void Initialized() {}

  // Redraws it from the data: at each opening, while it is still inactive, and when the language changes.
  virtual void RefreshHud() {}

  // When the opening animation has ended; when closing starts; when it has been deactivated.
  virtual void WindowShowed() {}
  virtual void OnBeforeHide() {}
  virtual void WindowHided() {}

  // Every notification, whether it is shown or not.
  virtual void OnDataModifyNotify(core::ChangeNotifys /*kind*/) {}

  // False when it is open already. Otherwise it will appear in a moment.
  bool BeginShowing();

  void Load(const engine::Attributes& attributes) override;
  void Bind() override;
  void OnStart() override;

 private:
  void InitializeOnce();
  void Show();
  void ShowCallBack();
  void CloseWindowCallBack();
  void OnShieldClick();
  void MoveUnder(engine::Node& parent) const;

  bool canClickShieldClose_ = true;
  bool useWindowAction_ = true;
  bool isAddOpenWindow_ = true;

  bool isInitFinish_ = false;
  bool isWindowShowed_ = false;
  bool hasAppeared_ = false;
  bool shieldCloseClicked_ = false;
  engine::Timer pendingShow_;

  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::Graphic> shade_;
  engine::Handle<engine::Node> panel_;
  engine::Handle<engine::Node> homeParent_;
};

}  // namespace ladle::shell
