/*
 * Ties each component class of the floor to the name by which a template asks for it. One call
 * fills the shared template library, and has to come before a template that uses these names is
 * built. The names are plain strings that the compiler does not compare with the classes, so
 * renaming a class here leaves the templates working only while its string stays as it was.
 */
#include "floor/register.h"

#include "engine/templates/templates.h"
#include "floor/actors/outfits.h"
#include "floor/actors/regions.h"
#include "floor/actors/walk_grid.h"
#include "floor/effects/auto_destroy.h"
#include "floor/effects/bob.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/payment_ctr.h"
#include "floor/effects/progress_ring.h"
#include "floor/guests/balloon_ctr.h"
#include "floor/guests/car_ctr.h"
#include "floor/guests/guest_ctr.h"
#include "floor/guests/guest_spawner.h"
#include "floor/guests/party_spawners.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/kitchen/food_table_ctr.h"
#include "floor/kitchen/food_table_mgr.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/kitchen/need_food_ctr.h"
#include "floor/map/game_mgr.h"
#include "floor/map/map_mgr.h"
#include "floor/map/scenery.h"
#include "floor/seats/boxed_group.h"
#include "floor/seats/seat_car_ctr.h"
#include "floor/seats/seat_ctr.h"
#include "floor/seats/seat_mgr.h"
#include "floor/seats/tip_ctr.h"
#include "floor/staff/pet_ctr.h"
#include "floor/staff/pet_team.h"
#include "floor/staff/player_ctr.h"
#include "floor/staff/shift.h"
#include "floor/staff/special_waiter_mgr.h"
#include "floor/staff/staff_roster.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "floor/visitors/passerby_mgr.h"
#include "floor/visitors/robot_ctr.h"
#include "floor/visitors/visitor_clock.h"

namespace ladle::floor {

void RegisterFloor() {
  engine::TemplateLibrary& templates = engine::Templates();

  templates.Register<HelperEquipCtr>("HelperEquipCtr");
  templates.Register<PlayerEquipCtr>("PlayerEquipCtr");
  templates.Register<PlayerPetCtr>("PlayerPetCtr");
  templates.Register<RegionSetPlayerDirCtr>("RegionSetPlayerDirCtr");
  templates.Register<RegionSetPlayerSortCtr>("RegionSetPlayerSortCtr");
  // A map cannot do without this one: MapMgr::Bind throws a TemplateError if it finds no WalkGrid
  // under the map's node.
  templates.Register<WalkGrid>("WalkGrid");

  templates.Register<AutoDestroy>("AutoDestroy");
  templates.Register<Bob>("Bob");
  templates.Register<FloorEffects>("FloorEffects");
  templates.Register<PaymentCtr>("PaymentCtr");
  templates.Register<ProgressRing>("ProgressRing");

  templates.Register<BalloonCtr>("BalloonCtr");
  templates.Register<JeepCtr>("JeepCtr");
  templates.Register<CarCtr>("CarCtr");
  templates.Register<CarGuestCtr>("CarGuestCtr");
  templates.Register<EventCarCtr>("EventCarCtr");
  templates.Register<GuestCtr>("GuestCtr");
  templates.Register<OdinCtr>("OdinCtr");
  // MapMgr looks this up on the map's own node and hands it out by reference, so a map that is
  // asked for its spawner must carry one.
  templates.Register<GuestSpawner>("GuestSpawner");
  templates.Register<FaZhenCtr>("FaZhenCtr");
  templates.Register<MatrixCtr>("MatrixCtr");
  templates.Register<VehicleCtr>("VehicleCtr");

  templates.Register<CookTableCtr>("CookTableCtr");
  templates.Register<FoodItemCtr>("FoodItemCtr");
  templates.Register<FoodTableCtr>("FoodTableCtr");
  templates.Register<FoodTableMgr>("FoodTableMgr");
  // MapMgr::Bind gathers these once into its order book. Its search for covered pills and its
  // placing of idle staff go through that list.
  templates.Register<MachineCtr>("MachineCtr");
  templates.Register<NeedFoodCtr>("NeedFoodCtr");

  templates.Register<GameMgr>("GameMgr");
  templates.Register<MapMgr>("MapMgr");
  // Ground derives from Scenery but needs a name of its own: only Ground reads an area, and it
  // expects a child node called picture, which plain Scenery does without.
  templates.Register<Ground>("Ground");
  templates.Register<Scenery>("Scenery");

  templates.Register<PlaceGroupCtr>("PlaceGroupCtr");
  templates.Register<SeatGroupCtr>("SeatGroupCtr");
  templates.Register<SeatCarCtr>("SeatCarCtr");
  templates.Register<SeatCtr>("SeatCtr");
  templates.Register<SeatMgr>("SeatMgr");
  templates.Register<TipCtr>("TipCtr");

  templates.Register<PetCtr>("PetCtr");
  templates.Register<PetTeam>("PetTeam");
  // MapMgr searches the map for these to keep idle staff apart, and remembers the result until it
  // is told that somebody came or went.
  templates.Register<PlayerCtr>("PlayerCtr");
  templates.Register<HelperStateCtr>("HelperStateCtr");
  templates.Register<SpWorkerStateCtr>("SpWorkerStateCtr");
  templates.Register<SpecialWaiterMgr>("SpecialWaiterMgr");
  // EmployeeCount takes the length of this roster's list, and UnwrapAll greets the workers on it.
  templates.Register<StaffRoster>("StaffRoster");

  templates.Register<LnvestorCtr>("LnvestorCtr");
  templates.Register<PasserbyCtr>("PasserbyCtr");
  templates.Register<PasserbyMgr>("PasserbyMgr");
  templates.Register<RobotCtr>("RobotCtr");
  // MapMgr reaches the lnvestor and the robot through this component, not by a search of its own.
  templates.Register<VisitorClock>("VisitorClock");
}

}  // namespace ladle::floor
