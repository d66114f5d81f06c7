/*
 * Builds the window once in the fixture's constructor, then hands one optional record at a time to
 * its component through Show and reads back sprites, text and visibility. The same window takes
 * each record in turn, so nothing may linger from the one before.
 */
#include "progression/staff/helper_equip_quality.h"

#include "core/settings/game_setting.h"
#include "engine/draw/image.h"
#include "progression/road/road_test.h"

namespace ladle::progression {
namespace {

class HelperEquipQualityTest : public test::RoadTest {
 protected:
  HelperEquipQualityTest() { MakeWindow("HelperEquipQuality"); }

  void Show(const std::optional<core::EquipAttr>& item) { window->Get<HelperEquipQuality>()->SetData(item); }
  std::string SpriteOf(std::string_view image) const {
    return window->Find<engine::Image>(image).SpriteName();
  }
};

TEST_F(HelperEquipQualityTest, ShowsTheTablesQualityAndTheLevelFromOneAndHidesAnEmptyOrUnknownSlot) {
  // An epic ring, whose record claims less: another's profile is not to be believed on it.
  Show(core::EquipAttr{
      .id = 702, .lv = 5, .quality = core::EquipQuality::Common, .type = core::EquipType::EquipRing});
  // The expected sprites are those of Epic although the record says Common.
  const auto& epic = core::Settings().GetEquipQualitySprites(core::EquipQuality::Epic);
  EXPECT_TRUE(Shows("iBack"));
  EXPECT_EQ(SpriteOf("iBack"), epic.equipBg);
  EXPECT_EQ(SpriteOf("iLvBack"), epic.equipTopLeftBg);
  // Levels count from zero in the record, so lv 5 reads "6".
  EXPECT_EQ(TextOf("tEquipLv"), "6");

  Show(std::nullopt);
  EXPECT_FALSE(Shows("iBack"));
  Show(core::EquipAttr{.id = 99999});
  EXPECT_FALSE(Shows("iBack"));
}

}  // namespace
}  // namespace ladle::progression
