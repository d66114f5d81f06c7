#include "shell/feedback/save_warning_ctr.h"

#include "engine/prefs/pref_store.h"
#include "engine/runtime/frame_time.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"

namespace ladle::shell {
namespace {

// A toast is easily missed, and a full disk is seldom fixed at once.
constexpr double kRemindSeconds = 5 * 60;

}  // namespace

void SaveWarningCtr::Update() {
  if (!engine::Prefs().SavingFails()) {
    toldAt_.reset();
    return;
  }
  const double now = engine::Time().RealNow();
  if (toldAt_ && now - *toldAt_ < kRemindSeconds) return;
  toldAt_ = now;
  TipsMgr::CreateTips(Text("k_saveFails"));
}

}  // namespace ladle::shell
