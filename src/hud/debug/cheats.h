// What the debug window's controls do. Those that take a text do nothing if it is not the number they need.
#pragma once

#include <string_view>

#include "base/json.h"

namespace ladle::hud::cheats {

void AddCoins(std::string_view amount);
void AddGems(std::string_view amount);
void AddFood(std::string_view amount);
void AddMerchantGems(std::string_view amount);
void AddOxygen(std::string_view amount);
void AddBait(std::string_view amount);
void AddEquip(std::string_view equipId);
// Small, big, the four weekly events', club, pet, summer.
void AddBox(int kind);

void ShowInvestor();
void ShowRobot();

void ResetSkillTime();
void ResetFreeBoxCd();
void ResetFreeBoxCount();
void ResetSignIn();
void ResetTask();
void ResetHelperState();
void ResetDiveMeter();

// Starts that restaurant afresh, and goes there.
void GoToMap(int cityId, int sceneId);
// Finishes the last restaurant and flies on. `count` may name the round.
void EnterEndless(std::string_view count);

// The local save as a cloud copy, but in the fifth city and stocked for the summer event.
base::Json MadeUpCloudCopy();
// Offers that copy as if the native layer had found it.
void TestCloudSave();

// Restarts the game with nothing saved.
void DeleteSave();

}  // namespace ladle::hud::cheats
