// Draws what is particular to a button, from the game's state.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace ladle::hud {

using Dresser = std::function<void(engine::Node& button)>;

// Where the player is, and how near the restaurant is to complete.
Dresser MapFace(std::string_view label, std::string_view bar);
Dresser DiscountFace(std::string_view label, int purchaseId);

void DressHelper(engine::Node& button);
void DressPiggyBank(engine::Node& button);
void DressGuild(engine::Node& button, bool isLocked);

void DressWeeklyEvent(engine::Node& button);
void DressSummerEvent(engine::Node& button);
void DressMerchant(engine::Node& button);
// The week's offer plays the clip of its event, followed by `suffix`.
Dresser EventOfferFace(std::string_view rig, std::string_view suffix);
void DressStarterPack(engine::Node& button);

}  // namespace ladle::hud
