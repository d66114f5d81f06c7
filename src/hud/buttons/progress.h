// Short questions about how far the player has come, in which the HUD's tables are written.
#pragma once

#include "base/date_time.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"

namespace ladle::hud {

using core::DataMgr;
using core::GameMode;

// Restaurants are counted from 1 across all cities; cities, scenes and machines from 0.
inline bool FromLevel(int totalLevel) { return DataMgr::TotalLevel() >= totalLevel; }
inline bool FromCity(int city) { return DataMgr::CurrCity() >= city; }
inline int MachineLv(int group) { return DataMgr::beanChapter().GetMachineLv(group); }
inline bool HasMachine(int group) { return MachineLv(group) > 0; }
inline bool CanRenovate() { return DataMgr::beanChapter().CanRenovate(); }
inline bool InMode(GameMode mode) { return DataMgr::gameMode() == mode; }

inline base::TimeSpan Until(base::DateTime time) { return time - core::NativeBridge::Now(); }
inline bool IsAhead(base::DateTime time) { return time > core::NativeBridge::Now(); }

}  // namespace ladle::hud
