// A finger on the screen. All of it goes through the real input system and takes frames.
#pragma once

#include <string_view>

#include "engine/math/vec2.h"

namespace ladle::playtest {

class Session;

// Where a press reaches the named thing. Fails, saying why, if none does.
engine::Vec2 Aim(Session& session, std::string_view name);

// Points are in screen space.
void Hold(Session& session, engine::Vec2 point, double seconds);
void Tap(Session& session, engine::Vec2 point);
void Drag(Session& session, engine::Vec2 from, engine::Vec2 by, double restSeconds = 0);
void PressBack(Session& session);

}  // namespace ladle::playtest
