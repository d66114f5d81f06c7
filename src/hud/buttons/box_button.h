// What the box button has to offer.
#pragma once

#include "engine/scene/node.h"

namespace ladle::hud {

bool IsBoxButtonShown();
// No box is held, and one can be had for an ad.
bool IsFreeBoxOffered();
void ReportFreeBoxImpression();

void DressBoxButton(engine::Node& button);

// Opens the best box, or all of them when there are many.
void Click_Box();

}  // namespace ladle::hud
