/*
 * Draws a machine's stars and progress bar from the table row of its level. SetStar also remembers
 * the colour and the last lit star, which the flying star needs later.
 */
#include "hud/bubbles/star_progress_state.h"

#include <fmt/core.h>

#include "core/settings/game_setting.h"
#include "engine/draw/image.h"
#include "engine/ui/slider.h"

namespace ladle::hud {

void StarProgressState::SetStar(const core::DataFood& levels, int groupId, int level) {
  const auto& row = *levels.GetFood(groupId, level);
  starColor_ = row.StarColor;
  const core::LevelColorState& tier = core::Settings().progressColorStates.at(starColor_);

  const engine::Node& stars = Find("stars");
  // With StarMax 5 and StarLv 3, children 0 to 2 are lit, 3 and 4 are empty and the rest are
  // hidden; starIndex_ ends at 2. If none is lit it keeps its former value.
  for (int i = 0; i < stars.ChildCount(); ++i) {
    const bool lit = i < row.StarLv;
    stars.Child(i).SetActive(i < row.StarMax);
    stars.Child(i).Get<engine::Image>()->SetSprite(lit ? tier.spxStar : "icons/star_empty");
    if (lit) starIndex_ = i;
  }

  SetSprite("imgProgress/fill", tier.spxProgress);
  Find<engine::Slider>("imgProgress").SetValue(levels.GetFillAmount(groupId, level));
  // At level 37 with progress 12 of 25, the stretch began at 25 and the text reads "37 / 50".
  SetText("imgProgress/tValue",
          fmt::format("{} / {}", level, level - row.LevelProgress + row.LevelProgressMax));
}

const std::string& StarProgressState::FlyStarSprite() const {
  return core::Settings().progressColorStates.at(starColor_).spxFlyStar;
}

}  // namespace ladle::hud
