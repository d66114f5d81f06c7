/*
 * Puts the box picture of the current event on its own node at each enable, asking for the event
 * index anew so that a change of event shows.
 */
#include "store/rows/set_event_icon_ctr.h"

#include "core/calendar/game_event_mgr.h"
#include "core/settings/game_setting.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace ladle::store {

void SetEventIconCtr::Load(const engine::Attributes& attributes) {
  isSmallIcon_ = attributes.Bool("isSmallIcon", isSmallIcon_);
}

void SetEventIconCtr::OnEnable() {
  Find<engine::Image>("").SetSprite(
      core::Settings().GetEventBoxIcon(core::GameEventMgr::EventIndex(), isSmallIcon_));
}

}  // namespace ladle::store
