// The tutorial is no script: each flag remembers how far the player has come with one feature. Unless it says
// otherwise, a flag is 0 until the player has done the guided thing, and then 1.
#pragma once

#include "engine/prefs/pref.h"

namespace ladle::core::guide {

// On the floor.

// 1: a machine's unlock bubble was opened. 2: a new station was activated.
inline const engine::IntPref GuideUnlockMachine{"GuideUnlockMachine", 0};
inline const engine::IntPref GuideFirstWaiter{"GuideFirstWaiter", 0};
inline const engine::IntPref GuideUpgradeTask{"UpgradeTaskGuide", 0};
// How many of the two review prompts were shown.
inline const engine::IntPref GuideComment{"GuideComment", 0};

// Moving on.

inline const engine::IntPref GuideRenovate{"GuideRenovate", 0};
inline const engine::IntPref GuideGoRenovate{"GuideGoRenovate", 0};
// 1: every restaurant is finished. 2: endless mode was entered.
inline const engine::IntPref GuideEndlessRenovate{"GuideEndlessRenovate", 0};

// Boxes, equipment and pets.

// -1: no box yet. 0: one was awarded. 1: one was opened. 2: its item was shown.
inline const engine::IntPref GuideOpenBox{"GuideOpenBox", -1};
// 1: the equipment button was tapped. 2: an item was put on.
inline const engine::IntPref GuideEquip{"GuideEquip", 0};
// -1: too early. 0: due. 1: an item was levelled up.
inline const engine::IntPref GuideEquipUpgrade{"GuideEquipUpgrade", -1};
inline const engine::IntPref GuidePet1Unlock{"GuidePet1Unlock", 0};
inline const engine::IntPref GuidePet2Unlock{"GuidePet2Unlock", 0};

// The HUD's other buttons.

inline const engine::IntPref GuideAdBoost{"GuideAdBoost", 0};
inline const engine::IntPref GuideAdventure{"GuideAdventure", 0};
// 1: tapped while clubs were locked. 2: tapped once they were open.
inline const engine::IntPref GuideGuild{"GuideGuild", 0};
inline const engine::IntPref GuideHelper{"GuideHelper", 0};
// 1: the button was tapped. 2: a kind of decoration was chosen. 3: one was bought.
inline const engine::IntPref GuideHome{"GuideHome", 0};
// 1: the button was tapped. 2: a reward was claimed.
inline const engine::IntPref GuidePass{"GuidePass", 0};
inline const engine::IntPref GuideSignIn{"GuideSignIn", 0};
inline const engine::IntPref GuideSkill{"GuideSkill", 0};
inline const engine::IntPref GuideTask{"GuideTask", 0};
inline const engine::IntPref GuideVault{"GuideVault", 0};

// Not stored. Set when a vault skill is unlocked for free, so that the next guest is sure to tip.
bool& guideFirsTip();

}  // namespace ladle::core::guide
