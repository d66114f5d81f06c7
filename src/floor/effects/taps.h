// Taps on things of the floor.
#pragma once

#include <functional>
#include <string_view>

#include "floor/names.h"
#include "shell/audio/audio_names.h"

namespace ladle::floor {

// For as long as `owner` lives. A drag of the camera is never a tap.
void OnTap(engine::Component& owner, std::string_view buttonName, std::function<void()> action);

void Vibrate();
void CloseMachineBubble();

// What the first tap on anything new sets off, be it a station, a table, an annex or a hire.
void CelebrateActivation(Vec2 pos, shell::SoundName sound = shell::SoundName::UnlockMachine);

}  // namespace ladle::floor
