// What a player could see and reach at one moment. It is good until the next frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/label.h"
#include "engine/scene/node.h"
#include "engine/view/view_state.h"

namespace ladle::playtest {

// `name` is the node's own, after any of its ancestors' in order: "btCancel" or "QuitWindow/btCancel".
bool IsNamed(const engine::Node& node, std::string_view name);

// What would end the run or wipe its save, which no simulated player presses.
bool EndsTheRun(const engine::Node& node);

class Sight {
 public:
  struct Tappable {
    engine::Node* node;
    engine::Vec2 point;
  };

  // The nodes of that name that show something on the screen, frontmost first.
  std::vector<engine::Node*> Visible(std::string_view name) const;

  // Where a press reaches the node, in screen space; none if it is covered or takes no input.
  std::optional<engine::Vec2> PointOn(const engine::Node& node) const;
  std::optional<engine::Vec2> PointOn(std::string_view name) const;

  // Everything that a tap would do something to, and every text, from back to front.
  std::vector<Tappable> Tappables() const;
  std::vector<engine::Label*> Labels() const;

 private:
  std::vector<engine::DrawItem> items_ = engine::CollectDrawItems();
};

}  // namespace ladle::playtest
