/*
 * Applies the attribute again at each enabling, and leaves the object alone in other game modes.
 */
#include "events/adventure/check_adventure_mode.h"

#include "core/data/data_mgr.h"

namespace ladle::events {

void CheckAdventureMode::OnEnable() {
  if (core::DataMgr::gameMode() == core::GameMode::Adventure) SetActive(!disable_);
}

}  // namespace ladle::events
