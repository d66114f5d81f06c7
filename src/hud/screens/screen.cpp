/*
 * Gives the transition screens their shared steps: covering the old floor, counting a bar and
 * leaving. CoverFloor and Leave fade the same root CanvasGroup and go on in callbacks, while
 * CountUpTo is a routine that the screen awaits.
 */
#include "hud/screens/screen.h"

#include <utility>

#include "base/log.h"
#include "base/random.h"
#include "engine/runtime/runtime.h"
#include "engine/templates/scenes.h"
#include "engine/tween/motions.h"
#include "engine/ui/slider.h"
#include "engine/view/groups.h"
#include "hud/screens/need_downloading_panel_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud {
namespace {

constexpr float kFadeInSeconds = 0.2f;

}  // namespace

engine::Vec2 BackgroundSize(const core::Utils::ScreenMetrics& screen) {
  if (core::Utils::CheckDeviceType(screen) == core::Utils::DeviceType::Phone) return engine::kScreenSize;
  const float aspectRatio = screen.pixels.x / screen.pixels.y;
  base::LogInfo("aspectRatio={}", aspectRatio);
  // Both sides grow by the same factor, which keeps the picture's proportions. A display 1.2 times
  // as wide in proportion as kScreenSize gives 1.2 times its width and height.
  return engine::kScreenSize * (aspectRatio / (engine::kScreenSize.x / engine::kScreenSize.y));
}

void Screen::SetBackgroundSize() const {
  Find("iBackground").SetSize(BackgroundSize(core::Utils::ScreenMetrics::OfDevice()));
}

void Screen::ShowProgress(int percent) const {
  SetText("tProgress", fmt::format("{}%", percent));
  // The cast comes before the division: 45 gives 0.45, where whole numbers would give 0.
  Find<engine::Slider>("sProgress").SetValue(static_cast<float>(percent) / kFullProgress);
}

// The routine keeps a reference to the load, so the caller must hold it until the count has ended.
engine::Routine Screen::CountUpTo(const engine::SceneLoad& load, int linger,
                                  std::function<void(int)> atPercent) {
  while (load.Progress() < engine::SceneLoad::kReadyProgress) co_await engine::NextFrame();
  auto& downloadPanel = Find<NeedDownloadingPanelCtr>("needDownloadingPanelCtr");
  for (int percent = 1; percent <= kFullProgress; ++percent) {
    ShowProgress(percent);
    co_await downloadPanel.Check(percent);
    if (atPercent) atPercent(percent);
    if (Lingers(linger)) co_await engine::EndOfFrame();
  }
}

void Screen::CoverFloor(std::function<void()> next) {
  auto& canvasGroup = Find<engine::CanvasGroup>("");
  canvasGroup.SetAlpha(0);
  // The scene is removed only when the cover is opaque. The unloading runs on its own, and `next`
  // does not wait for its end.
  engine::FadeTo(canvasGroup, 1, kFadeInSeconds).OnComplete([next = std::move(next)] {
    shell::AudioMgr::StopMusic();
    shell::LoadScene::UnLoadSceneAsync(shell::SceneName::Game);
    if (next) next();
  });
}

void Screen::Leave(float seconds) {
  auto& canvasGroup = Find<engine::CanvasGroup>("");
  // Stops a fade-in that may still be running, so that two tweens do not pull at the same alpha.
  engine::KillTweens(canvasGroup);
  engine::FadeTo(canvasGroup, 0, seconds).OnComplete([this] {
    // It lasts until the next frame, and must not catch a tap meanwhile.
    SetActive(false);
    engine::Scenes().Unload(GetNode().Name());
  });
}

// A chance of 80 is met by the draws 0 to 79; a chance of 0 is never met.
bool Screen::Lingers(int chance) { return engine::Rng().Range(0, 100) < chance; }

}  // namespace ladle::hud
