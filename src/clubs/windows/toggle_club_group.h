// One tab of the club view: it grows as it turns on, and shrinks back as it turns off. Its share of the row
// grows with it, so that the tabs beside it make room rather than go under it.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/runtime/host.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace ladle::clubs {

class ToggleClubGroup {
 public:
  static constexpr float kOnScale = 1.2F;
  static constexpr float kSeconds = 0.1F;

  explicit ToggleClubGroup(engine::Toggle& toggle);

  // `callback` hears each change, once the tab has begun to move.
  void AddListener(engine::Host& owner, std::function<void(bool)> callback);
  // At its full size at once, as an opening finds it.
  void SetScale();
  void SetOn(bool on) { toggle_.SetOn(on); }
  float Scale() const { return scale_; }

 private:
  struct Part {
    engine::Node* node;
    engine::Insets margin;
  };

  void Size(float scale);

  engine::Toggle& toggle_;
  // What the tab shows, each with the margin that it has at rest.
  std::vector<Part> parts_;
  float scale_ = 1;
};

}  // namespace ladle::clubs
