// Plays stereo samples round and round at any pitch, which the mixer library cannot do.
#pragma once

#include <cstdint>
#include <span>

namespace ladle::engine {

struct MusicLoop {
  std::span<const std::int16_t> samples;  // Left and right in turn.
  double position = 0;                    // In pairs of samples.
  float pitch = 1;
  float volume = 1;

  // Fills `out` and moves on. Leaves it alone when there are no samples.
  void Render(std::span<std::int16_t> out);
};

}  // namespace ladle::engine
