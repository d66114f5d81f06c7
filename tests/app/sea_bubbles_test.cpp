// The bubbles of the summer dive's sea rise now and then, each after a wait of its own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/signal.h"
#include "engine/draw/rig.h"
#include "engine/scene/stage.h"
#include "events/summer/item_summer_paopao_ctr.h"
#include "played_game.h"

namespace ladle {
namespace {

TEST(SeaBubbles, EachClusterRisesAgainAfterThreeToNineSeconds) {
  test::PlayedGame game;
  game.Play("goto 1-2\nopen SummerDiveWindow\nuntil visible SummerDiveWindow/btDiving");
  const auto bubbles =
      engine::StageRoot().Find("SummerDiveWindow/srSea").GetAll<events::ItemSummerPaopaoCtr>();
  ASSERT_GE(bubbles.size(), 3u);
  std::vector<int> rises(bubbles.size());
  std::vector<base::Subscription> heard;
  for (std::size_t index = 0; index < bubbles.size(); ++index) {
    heard.push_back(bubbles[index]->GetNode().Get<engine::Rig>()->completed.Connect(
        [&rises, index](const std::string& clip) { rises[index] += clip == "animation"; }));
  }
  // A rise takes 2.6 s, after a wait of 3 s at the least and 9 s at the most.
  game.Play("wait 5.5");
  EXPECT_EQ(rises, std::vector<int>(bubbles.size(), 0));
  game.Play("wait 24.5");
  for (const int count : rises) {
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 5);
  }
}

}  // namespace
}  // namespace ladle
