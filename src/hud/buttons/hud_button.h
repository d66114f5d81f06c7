// The HUD's buttons as rows of a table: when each shows, what it wears and where it leads. No row keeps any
// state, so the HUD may go through them as often as it likes.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/time_span.h"
#include "engine/scene/node.h"

namespace ladle::hud {

using Condition = std::function<bool()>;

// Where a tap leads.
using Destination = std::function<void()>;

// What an open window hides.
enum class UnderWindow { Nothing, Signs, Button };

struct HudButton {
  std::string_view name;  // of its node
  Destination leadsTo = {};
  Condition shown = [] { return true; };

  // Its signs. The template gives it a RedDot, a GuideArrow and a TimePill for those that are set.
  Condition redDot = {};
  Condition arrow = {};
  UnderWindow underWindow = UnderWindow::Nothing;
  // Without a time the pill is hidden.
  std::function<std::optional<base::TimeSpan>()> countdown = {};

  // Draws whatever else it has, while it shows.
  std::function<void(engine::Node&)> dress = {};
  std::function<void()> onAppear = {};
};

std::vector<HudButton> FeatureButtons();
std::vector<HudButton> EventButtons();
std::vector<HudButton> OfferButtons();

}  // namespace ladle::hud
