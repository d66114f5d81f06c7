/*
 * Loops a bubble animation with random pauses: the end of each rise schedules the next one, and
 * the first is scheduled at the start.
 */
#include "events/summer/item_summer_paopao_ctr.h"

#include "engine/draw/rig.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace ladle::events {
namespace {

constexpr const char* kRise = "animation";
// Whole seconds between two rises, both included.
constexpr int kShortestWait = 3;
constexpr int kLongestWait = 9;

}  // namespace

void ItemSummerPaopaoCtr::OnStart() {
  Keep(Find<engine::Rig>("").completed.Connect([this](const std::string& clip) {
    if (clip == kRise) PlayLater();
  }));
  PlayLater();
}

void ItemSummerPaopaoCtr::PlayLater() {
  // The integer range excludes its top, so one is added to let nine seconds come up.
  Invoke(static_cast<float>(engine::Rng().Range(kShortestWait, kLongestWait + 1)), [this] { Play(); });
}

void ItemSummerPaopaoCtr::Play() { Find<engine::Rig>("").Play(kRise, false); }

}  // namespace ladle::events
