// The fishing line hangs from the rod's tip, wherever the angler holds the rod, down into the sea.
#include <gtest/gtest.h>

#include "app/played_game.h"
#include "engine/draw/rig.h"
#include "engine/scene/stage.h"
#include "engine/view/view_state.h"

namespace ladle {
namespace {

using engine::Vec2;

// The rod's tip, in its drawing, y up.
constexpr Vec2 kRodTip{0, 120};

TEST(FishingLineTest, HangsFromTheRodsTipAsTheAnglerWaitsCastsAndWatches) {
  test::PlayedGame game(false, {2027, 2, 3, 12});
  game.Play(
      "goto -7-1\nset int SummerBaitNormalNum 3\ntap btSummerFish\nuntil visible btFishNormal\nwait 0.5");
  auto& angler = engine::StageRoot().Find<engine::Rig>("playerAnimation");
  engine::Node& line = engine::StageRoot().Find("fishingLine");
  const auto tip = [&] {
    return engine::ToScreen(angler.GetNode()).Apply(*angler.SlotPoint("rod", kRodTip));
  };
  // The line's pivot is its top.
  const auto top = [&] { return engine::ToScreen(line).Apply({}); };
  const auto foot = [&] { return engine::ToScreen(line).Apply({0, -line.Size().y}); };

  const Vec2 idle = tip();
  const Vec2 depth = foot();
  EXPECT_LT(Distance(top(), idle), 1);
  game.Play("tap btFishNormal\nwait 0.3");
  EXPECT_GT(Distance(tip(), idle), 20) << "the cast swings the rod";
  EXPECT_LT(Distance(top(), tip()), 1);
  game.Play("wait 0.8");
  EXPECT_EQ(angler.CurrentClip(), "wait");
  EXPECT_LT(Distance(top(), tip()), 1);
  EXPECT_NEAR(foot().y, depth.y, 1) << "the hook stays at its depth";
}

}  // namespace
}  // namespace ladle
