#include "shell/windows/back_key.h"

#include <utility>
#include <vector>

#include "base/log.h"
#include "core/requests/requests.h"
#include "engine/runtime/service.h"
#include "shell/audio/audio_mgr.h"
#include "shell/windows/shell_requests.h"

namespace ladle::shell {
namespace {

struct CloseFunc {
  engine::Handle<engine::Node> obj;
  std::function<void()> closeW;
  bool isLock = false;
};

struct BackKeyState {
  std::vector<CloseFunc> closeList;
  bool blocked = false;
};

BackKeyState& KeyState() { return engine::Service<BackKeyState>(); }

}  // namespace

void BackKey::AddOpenWindow(engine::Node& obj, std::function<void()> close) {
  // A player who never presses the key would otherwise pile up the entries of scenes long gone.
  std::erase_if(KeyState().closeList, [](const CloseFunc& entry) { return !entry.obj; });
  KeyState().closeList.push_back({obj, std::move(close)});
}

void BackKey::SetWindowLock(const engine::Node& obj) {
  for (CloseFunc& entry : KeyState().closeList) entry.isLock = entry.isLock || entry.obj == &obj;
}

bool BackKey::cantUseBackspaceClose() { return KeyState().blocked; }
void BackKey::SetCantUseBackspaceClose(bool blocked) { KeyState().blocked = blocked; }

void BackKey::CloseAllWindows() {
  auto& [stack, blocked] = KeyState();
  if (blocked) return;
  std::erase_if(stack,
                [](const CloseFunc& entry) { return !entry.obj || !entry.obj->IsActiveInHierarchy(); });
  if (stack.empty()) {
    // The home and the loading screens have no quit window, and the key does nothing there.
    if (!core::CanOpen<QuitRequest>()) return;
    core::Open(QuitRequest{});
    base::LogInfo("开启退出游戏窗口!!!");
    return;
  }
  if (stack.back().isLock) return;

  // Taken off first, as closing one window may open the next.
  const std::function<void()> close = std::move(stack.back().closeW);
  stack.pop_back();
  AudioMgr::PlaySound(SoundName::TouchDown);
  if (close) close();
}

}  // namespace ladle::shell
