// One tab of the club view: it grows as it turns on, and shrinks back as it turns off. Its share of the row
// grows with it, so that the tabs beside it make room.
#pragma once

#include <functional>

#include "engine/runtime/host.h"
#include "engine/ui/toggle.h"

namespace ladle::clubs {

class ToggleClubGroup {
 public:
  static constexpr float kOnScale = 1.2F;
  static constexpr float kSeconds = 0.1F;

  explicit ToggleClubGroup(engine::Toggle& toggle) : toggle_(toggle) {}

  // `callback` hears each change, once the tab has begun to move.
  void AddListener(engine::Host& owner, std::function<void(bool)> callback);
  // At its full size at once, as an opening finds it.
  void SetScale();
  void SetOn(bool on) { toggle_.SetOn(on); }

 private:
  void Size(float scale);

  engine::Toggle& toggle_;
};

}  // namespace ladle::clubs
