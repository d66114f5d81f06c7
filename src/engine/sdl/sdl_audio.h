// The sound card, through SDL's mixer.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace ladle::engine {

// Null, with a line in the log, where there is no sound card.
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace ladle::engine
