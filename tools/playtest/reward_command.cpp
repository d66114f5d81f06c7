// A reward of the shared code list, claimed as a row's slot would claim it.
#include "base/text.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "floor/map/map_mgr.h"
#include "inventory/rewards/reward_base.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

void GiveReward(Session& session, const Arguments& arguments) {
  session.Game();
  if (!floor::MapMgr::Instance()) Fail("no restaurant is on screen");
  const std::optional<int> code = base::TryParseInt(arguments.Text(0));
  const std::optional<double> value = base::TryParseDouble(arguments.Text(1));
  if (!code || !value) Fail("{} {} is no reward code and value", arguments.Text(0), arguments.Text(1));

  // In the middle of the screen, from where its icons fly.
  engine::Node& easel = engine::InstantiateText(R"(<Canvas name="RewardEasel"/>)", engine::StageRoot());
  auto& slot = *engine::Instantiate("RewardSlot", easel).Get<inventory::RewardBase>();
  slot.SetData(static_cast<core::RewardType>(*code), *value);
  slot.GetReward();
  easel.Destroy();
  session.Frame();
}

}  // namespace

void AddRewardCommand(Commands& commands) { commands.push_back({"reward CODE VALUE", GiveReward}); }

}  // namespace ladle::playtest
