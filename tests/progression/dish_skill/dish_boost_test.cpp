// The dish boost's steps, each of which checks the state again, and its countdown text.
#include "progression/dish_skill/dish_boost.h"

#include <gtest/gtest.h>

#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using base::TimeSpan;
using core::DataMgr;

TEST(DishBoost, CountsDownInMinutesAndSecondsThenSecondsAlone) {
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan::FromMinutes(3), "03m00s"}, {TimeSpan::FromSeconds(599), "09m59s"},
      {TimeSpan::FromSeconds(25), "25s"},   {TimeSpan::FromSeconds(0.4), "00s"},
      {TimeSpan::FromSeconds(-5), "00s"},   {TimeSpan(1, 5, 7), "65m07s"},  // a clock set back
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(DishTimeText(left), text) << left.TotalSeconds();
}

// The fixture's boost lasts 3 minutes and its cool-down 10.
TEST(DishBoost, RunsFromChoiceToBoostToCoolDownAndBack) {
  test::TestGame game;
  core::BeanChapter& chapter = DataMgr::beanChapter();
  EXPECT_FALSE(StartDishBoost());    // no dish yet
  EXPECT_FALSE(ChooseBoostDish(0));  // not bought
  chapter.SetMachineLvUp(0);
  ASSERT_TRUE(ChooseBoostDish(0));
  ASSERT_TRUE(StartDishBoost());
  EXPECT_EQ(CurrentDishBoostState(), DishBoostState::Boost);
  EXPECT_FALSE(ChooseBoostDish(0));
  EXPECT_FALSE(SkipDishCoolDown());  // the boost runs, and skipping it is not on offer

  game.Run(60);
  ASSERT_TRUE(StopDishBoost());
  EXPECT_EQ(chapter.SelectActiveDishId(), core::kNoDish);
  EXPECT_EQ(CurrentDishBoostState(), DishBoostState::CoolDown);
  EXPECT_NEAR((chapter.SelectActiveDishCdTime() - core::NativeBridge::Now()).TotalMinutes(), 10, 0.01);
  EXPECT_FALSE(StopDishBoost());

  core::BeanPlayer::CurrDayLikeOrderCount.Set(1);
  EXPECT_TRUE(SkipDishCoolDown());
  EXPECT_EQ(CurrentDishBoostState(), DishBoostState::NoDish);
  ChooseBoostDish(0);
  StartDishBoost();
  game.Run(3 * 60 + 1);
  EXPECT_EQ(CurrentDishBoostState(), DishBoostState::CoolDown);
  EXPECT_FALSE(SkipDishCoolDown());  // none left today
  EXPECT_EQ(core::BeanPlayer::CurrDayLikeOrderCount.Get(), 0);
}

}  // namespace
}  // namespace ladle::progression
