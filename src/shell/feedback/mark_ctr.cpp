/*
 * Grows the dot from nothing to full size, only when it was hidden, so repeated calls don't replay
 * it.
 */
#include "shell/feedback/mark_ctr.h"

#include "engine/tween/motions.h"

namespace ladle::shell {

void MarkCtr::Enable() {
  engine::Node& dot = GetNode();
  if (dot.IsActive()) return;
  dot.SetActive(true);
  dot.SetScale(0);
  engine::KillTweens(dot);
  engine::ScaleTo(dot, 1, 0.25f).SetEase(engine::Ease::OutBack);
}

}  // namespace ladle::shell
