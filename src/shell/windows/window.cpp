/*
 * Takes a pop-up from request to closing. BeginShowing marks it as shown and sets a short timer,
 * Show activates it and starts the motion, and CloseWindow goes the other way, ending in
 * CloseWindowCallBack. Both sides turn on isWindowShowed_, which changes at once, ahead of the
 * animation, so a repeated call to open or close does nothing.
 */
#include "shell/windows/window.h"

#include <utility>

#include "core/notify/change_notify.h"
#include "core/texts/language_mgr.h"
#include "engine/draw/image.h"
#include "engine/tween/motions.h"
#include "shell/audio/audio_mgr.h"
#include "shell/windows/back_key.h"
#include "shell/windows/fishing_view.h"
#include "shell/windows/pop_animation.h"

namespace ladle::shell {
namespace {

constexpr float kShowDelay = 0.01f;
constexpr float kShadeAlpha = 0.65f;

}  // namespace

void Window::Load(const engine::Attributes& attributes) {
  canClickShieldClose_ = attributes.Bool("canClickShieldClose", canClickShieldClose_);
  useWindowAction_ = attributes.Bool("useWindowAction", useWindowAction_);
  isAddOpenWindow_ = attributes.Bool("isAddOpenWindow", isAddOpenWindow_);
}

void Window::Bind() {
  canvasGroup_ = Find<engine::CanvasGroup>("");
  shade_ = Find<engine::Image>("ImgShieldBg");
  panel_ = Find("Panel");
  homeParent_ = GetNode().Parent();
}

void Window::OnStart() {
  InitializeOnce();
  // Show sets hasAppeared_ before it activates the node, so a start brought on by the first
  // showing does not hide the window again.
  if (!hasAppeared_) SetActive(false);
}

void Window::InitializeOnce() {
  // OnStart and BeginShowing both come here, in either order; a second pass would connect every
  // handler twice.
  if (std::exchange(isInitFinish_, true)) return;
  OnClick("ImgShieldBg", &Window::OnShieldClick);
  if (GetNode().TryFind("btClose")) OnClick("btClose", &Window::CloseWindow);
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) { OnDataModifyNotify(kind); }));
  Keep(core::LanguageMgr::refreshLanguage().Connect([this] {
    if (isWindowShowed_) RefreshHud();
  }));
  Initialized();
}

bool Window::BeginShowing() {
  if (isWindowShowed_) return false;
  InitializeOnce();
  if (isAddOpenWindow_) BackKey::AddOpenWindow(GetNode(), [this] { CloseWindow(); });
  if (engine::Node* view = FishingView()) MoveUnder(*view);
  // Comes after the move, so that it lands on top of its new siblings.
  GetNode().SetAsLastSibling();
  isWindowShowed_ = true;
  pendingShow_ = Invoke(kShowDelay, [this] { Show(); });
  return true;
}

void Window::Show() {
  hasAppeared_ = true;
  SetActive(true);
  if (useWindowAction_) {
    engine::KillTweens(*shade_);
    shade_->SetColor(engine::kClear);
    engine::FadeTo(*shade_, kShadeAlpha, kPopInSeconds);
    PopIn(*canvasGroup_, *panel_, {1, 1}, [this] { ShowCallBack(); });
  } else {
    ShowCallBack();
  }
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OnShowWindow);
}

void Window::ShowCallBack() {
  shieldCloseClicked_ = false;
  WindowShowed();
}

void Window::CloseWindow() {
  if (!std::exchange(isWindowShowed_, false)) return;
  // A window closed within the show delay must not appear afterwards.
  pendingShow_.Cancel();
  if (useWindowAction_) {
    engine::KillTweens(*shade_);
    engine::FadeTo(*shade_, 0, kPopOutSeconds);
    PopOut(*canvasGroup_, *panel_, [this] {
      // It may have been asked for again in this very frame.
      if (!isWindowShowed_) CloseWindowCallBack();
    });
  } else {
    CloseWindowCallBack();
  }
  OnBeforeHide();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OnCloseWindow);
}

void Window::CloseWindowCallBack() {
  SetActive(false);
  ReturnHome();
  WindowHided();
}

void Window::ReturnHome() const {
  // Already at home, it keeps its place among its siblings.
  if (!homeParent_ || GetNode().Parent() == homeParent_.Get()) return;
  MoveUnder(*homeParent_);
  GetNode().SetAsLastSibling();
}

void Window::MoveUnder(engine::Node& parent) const {
  GetNode().SetParent(parent);
  GetNode().SetScale(1);
  GetNode().SetAnchoredPosition({});
}

void Window::OnShieldClick() {
  // The flag stays set until the next opening has ended, so further taps on the fading shade do
  // nothing.
  if (!canClickShieldClose_ || std::exchange(shieldCloseClicked_, true)) return;
  AudioMgr::PlaySound(SoundName::TouchDown);
  CloseWindow();
}

}  // namespace ladle::shell
