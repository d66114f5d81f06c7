// What the full screens that cover a change of scene have in common.
#pragma once

#include <functional>

#include "core/utils/device_utils.h"
#include "engine/math/vec2.h"
#include "engine/runtime/routine.h"
#include "engine/templates/scenes.h"
#include "shell/windows/view.h"

namespace ladle::hud {

// The size at which a background covers that display: on a tablet it is as wide as the display is.
engine::Vec2 BackgroundSize(const core::Utils::ScreenMetrics& screen);

// It sits on the root of its scene, beside a CanvasGroup.
class Screen : public shell::View {
 protected:
  static constexpr int kFullProgress = 100;
  static constexpr float kFadeOutSeconds = 0.35f;

  // Resizes "iBackground".
  void SetBackgroundSize() const;
  // Into the `LoadingBar` of the template.
  void ShowProgress(int percent) const;
  // Once `load` is ready to be let in, counts the bar up to full, stopping at each percent for the
  // "needDownloadingPanelCtr" and, `linger` times in a hundred, for a frame. `atPercent` runs at each.
  engine::Routine CountUpTo(const engine::SceneLoad& load, int linger,
                            std::function<void(int)> atPercent = {});

  // Fades in over the floor, takes the floor away with its music, and then runs `next`.
  void CoverFloor(std::function<void()> next = {});
  // Fades out and unloads its own scene.
  void Leave(float seconds = kFadeOutSeconds);

  // True so many times in a hundred. It makes a bar advance unevenly.
  static bool Lingers(int chance);
};

}  // namespace ladle::hud
