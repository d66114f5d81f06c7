#include "shell/feedback/tips_mgr.h"

#include <utility>

#include "core/requests/requests.h"
#include "core/requests/tip_requests.h"
#include "engine/draw/label.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"

namespace ladle::shell {
namespace {

constexpr float kToastSeconds = 1.5f;
constexpr float kToastFadeSeconds = 0.25f;
constexpr float kToastRise = 110;

}  // namespace

void TipsMgr::CreateTips(std::string text) { core::Open(core::ToastRequest{std::move(text)}); }

void TipsMgr::ShowTipsWindow(std::string text, bool canClickBack, bool addOpenWindow) {
  core::Open(core::TipWindowRequest{std::move(text), canClickBack, addOpenWindow});
}

void TipsMgr::Bind() {
  Keep(core::HandleRequest<core::ToastRequest>([this](const core::ToastRequest& request) {
    engine::Instantiate("Toast", GetNode()).Get<TipsCtr>()->SetData(request.text);
  }));
}

void TipsCtr::SetData(std::string_view text) {
  Find<engine::Label>("tInfo").SetText(text);
  SetActive(true);
  engine::AnchoredMoveTo(GetNode(), {0, kToastRise}, kToastSeconds).SetEase(engine::Ease::OutCubic);
  engine::FadeTo(Find<engine::CanvasGroup>(""), 0, kToastFadeSeconds)
      .SetDelay(kToastSeconds - kToastFadeSeconds);
  Invoke(kToastSeconds, [this] { GetNode().Destroy(); });
}

}  // namespace ladle::shell
