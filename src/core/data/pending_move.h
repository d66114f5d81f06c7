// A move to the next restaurant or city that has been paid for, with its boxes and task reports stored,
// but whose new place is yet to be stored. A crash in between must neither lose the move nor let it be
// paid for again, so the next start makes it.
#pragma once

#include "engine/prefs/pref.h"

namespace ladle::core {

enum class PendingMove {
  None = 0,
  NextScene = 1,  // renovation
  NextCity = 2,   // a flight that has not taken off
  Landing = 3,    // a flight that has taken off
};

inline const engine::IntPref PendingMovePref{"PendingMove", static_cast<int>(PendingMove::None)};

inline PendingMove PendingMoveNow() { return static_cast<PendingMove>(PendingMovePref.Get()); }
inline void SetPendingMove(PendingMove move) { PendingMovePref.Set(static_cast<int>(move)); }

}  // namespace ladle::core
