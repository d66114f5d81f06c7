/*
 * Turns calls for a message into requests, and each toast request into a node that animates and
 * destroys itself. The static calls only open a request, so callers need no TipsMgr object. The
 * handler kept by Bind makes the toast under the manager's node and hands the text to its TipsCtr,
 * which sets every timer from the text's length.
 */
#include "shell/feedback/tips_mgr.h"

#include <algorithm>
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
// A long message, such as where to find a page, stays until it can be read.
constexpr float kLettersReadASecond = 18;

float SecondsToRead(std::string_view text) {
  // Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped,
  // so "é" counts once.
  const auto letters =
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // 36 letters stay for 2 seconds; up to 27 letters the minimum of 1.5 holds.
  return std::max(kToastSeconds, static_cast<float>(letters) / kLettersReadASecond);
}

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
  const float seconds = SecondsToRead(text);
  engine::AnchoredMoveTo(GetNode(), {0, kToastRise}, kToastSeconds).SetEase(engine::Ease::OutCubic);
  // Ends just as the toast is destroyed: at 1.5 seconds in all, the fade starts at 1.25. The
  // minimum time keeps this delay above zero.
  engine::FadeTo(Find<engine::CanvasGroup>(""), 0, kToastFadeSeconds).SetDelay(seconds - kToastFadeSeconds);
  Invoke(seconds, [this] { GetNode().Destroy(); });
}

}  // namespace ladle::shell
