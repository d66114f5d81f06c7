/*
 * Checks the two city labels shown for a flight, one for where it leaves and one for where it
 * lands. Each case sets the endless-mode state and the player's city, then makes both labels
 * afresh and compares their texts.
 */
#include "core/data/feature_state.h"
#include "core/records/endless_mgr.h"
#include "progression/big_map/places.h"
#include "progression/road/road_test.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::EndlessMgr;
using CityViewsTest = test::RoadTest;

TEST_F(CityViewsTest, TheFlightIsLabelledFromWhereItLeavesToWhereItLands) {
  const std::string endless = shell::Text("k_endlessMode");
  const struct {
    const char* flight;
    bool isInEndless;
    bool isFlyToEndless;
    std::string from;
    std::string to;
  } cases[] = {
      {"to the next city", false, false, CityName(2), CityName(3)},
      {"into the endless mode", false, true, CityName(2), endless},
      {"within the endless mode", true, false, CityName(7), CityName(5)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.flight);
    EndlessMgr::InEndless.Set(each.isInEndless ? 1 : 0);
    // The target of a flight within the endless mode, while currEndlessCityId holds its start: 7
    // to 5 in the last case.
    EndlessMgr::EndlessCity.Set(5);
    core::Flags().isFlyToEndless = each.isFlyToEndless;
    core::Flags().currEndlessCityId = 7;
    // In the first case city 2 is the start and the next one, 3, the landing. The endless case
    // ignores this city.
    DataMgr::LoadEntity(2, 0);

    engine::Node& from = Make("<ItemFlyingCityCtr/>");
    engine::Node& to = Make(R"(<ItemFlyingCityCtr isNextCity="true"/>)");
    Settle();
    EXPECT_EQ(from.Find<engine::Label>("tCityName").Text(), each.from);
    EXPECT_EQ(to.Find<engine::Label>("tCityName").Text(), each.to);
  }
}

}  // namespace
}  // namespace ladle::progression
