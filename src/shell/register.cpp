/*
 * Ties the names used in templates to the C++ types that serve them. RegisterShell puts the
 * components into the engine's template library and then registers the two windows. It has to run
 * before a template that uses one of these names is made, FrameworkInit's own among them.
 */
#include "shell/register.h"

#include "engine/ui/hit_area.h"
#include "shell/effects/outlines.h"
#include "shell/effects/text_gradient.h"
#include "shell/feedback/ads_icon_ctr.h"
#include "shell/feedback/fly_target.h"
#include "shell/feedback/mark_ctr.h"
#include "shell/feedback/player_look_hand_ctr.h"
#include "shell/feedback/save_warning_ctr.h"
#include "shell/feedback/tip_window.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/feedback/waitting_window.h"
#include "shell/startup/framework_init.h"
#include "shell/texts/language_controls.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/layout_aids.h"
#include "shell/widgets/my_toggle.h"
#include "shell/widgets/nested_scroll_rect.h"
#include "shell/widgets/pointer_click_listener.h"
#include "shell/widgets/price_button.h"
#include "shell/windows/panel_anim_ctr.h"
#include "shell/windows/window_registry.h"

namespace ladle::shell {

void RegisterShell() {
  // The string is what a template refers to, so a class can be renamed freely, but a changed
  // string must change in the templates too.
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<FrameworkInit>("FrameworkInit");
  templates.Register<PanelAnimCtr>("PanelAnimCtr");

  // MyText derives from engine::Label and can stand in for it, so labels made from templates after
  // this follow the language.
  templates.Register<MyText>("Label");
  templates.Register<LanguageChildControl>("LanguageChildControl");
  templates.Register<LanguageTextControl>("LanguageTextControl");

  // The name differs from the class here, as it does for Label and UIPolygon.
  templates.Register<StyledButton>("Button");
  templates.Register<PriceButton>("PriceButton");
  templates.Register<MyButton>("MyButton");
  templates.Register<MyToggle>("MyToggle");
  templates.Register<NestedScrollRect>("NestedScrollRect");
  templates.Register<PointerClickListener>("PointerClickListener");
  templates.Register<engine::HitArea>("UIPolygon");
  templates.Register<AutoGridLayoutSize>("AutoGridLayoutSize");
  templates.Register<ImageScaler>("ImageScaler");
  templates.Register<SafeSceen>("SafeSceen");
  templates.Register<SetViewMoveSafeArea>("SetViewMoveSafeArea");

  templates.Register<BoxOutline>("BoxOutline");
  templates.Register<CircleOutline>("CircleOutline");
  templates.Register<Outline8>("Outline8");
  templates.Register<UICustomTextGradient>("UICustomTextGradient");

  templates.Register<AdsIconCtr>("AdsIconCtr");
  templates.Register<FlyTarget>("FlyTarget");
  templates.Register<MarkCtr>("MarkCtr");
  templates.Register<PlayerLookHandCtr>("PlayerLookHandCtr");
  templates.Register<SaveWarningCtr>("SaveWarningCtr");
  // TipsMgr uses the TipsCtr of a new toast without a check, so this type must be known before the
  // first toast.
  templates.Register<TipsCtr>("TipsCtr");
  templates.Register<TipsMgr>("TipsMgr");
  templates.Register<UIFlyMgr>("UIFlyMgr");

  // A TipWindow gets its text only from its request, so a function that makes one is passed along.
  // It looks the text up when it is called, not at registration, and so uses the language of that
  // moment.
  RegisterWindow<TipWindow>("TipWindow", [] { return core::TipWindowRequest{Text("k_purchaseFail")}; });
  // Needs no such function, as the window ignores the content of its request.
  RegisterWindow<WaittingWindow>("WaittingWindow");
}

}  // namespace ladle::shell
