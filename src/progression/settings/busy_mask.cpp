/*
 * Shows a blocking cover with a text and takes it away again. Show blocks the back key and Release
 * frees it, whether through Hide or on destruction.
 */
#include "progression/settings/busy_mask.h"

#include <utility>

#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "shell/texts/my_text.h"
#include "shell/windows/back_key.h"

namespace ladle::progression {
namespace {

constexpr float kMaskSeconds = 0.2f;

}  // namespace

void BusyMask::Show(std::string key) {
  isBlocking_ = true;
  shell::BackKey::SetCantUseBackspaceClose(true);
  SetKey(std::move(key));
  SetActive(true);

  auto& whole = Find<engine::CanvasGroup>("");
  engine::Node& panel = Find("transViewBack");
  whole.SetAlpha(0);
  panel.SetScale({1, 0});
  // A Hide that is still fading would otherwise switch off the mask that has just been shown.
  engine::KillTweens(whole);
  // The cover fades in first and the panel unfolds after it, 0.4 seconds in all.
  engine::Sequence(whole)
      .Append(engine::FadeTo(whole, 1, kMaskSeconds))
      .Append(engine::ScaleTo(panel, 1, kMaskSeconds));
}

void BusyMask::SetKey(std::string key) { Find<shell::MyText>("tHistoryInfo").SetKey(std::move(key)); }

void BusyMask::Hide() {
  if (!Release()) return;
  auto& whole = Find<engine::CanvasGroup>("");
  engine::KillTweens(whole);
  engine::FadeTo(whole, 0, kMaskSeconds).OnComplete([this] { SetActive(false); });
}

bool BusyMask::Release() {
  // A mask frees the back key just once for its own block, so a destroy after Hide does not undo a
  // block set since then.
  if (!std::exchange(isBlocking_, false)) return false;
  shell::BackKey::SetCantUseBackspaceClose(false);
  return true;
}

}  // namespace ladle::progression
