/*
 * Mixes by stepping through the samples at the pitch's pace and blending neighbours where a step
 * lands between two pairs.
 */
#include "engine/audio/music_loop.h"

#include <algorithm>
#include <cmath>

namespace ladle::engine {

void MusicLoop::Render(std::span<std::int16_t> out) {
  constexpr std::size_t kChannels = 2;
  const std::size_t length = samples.size() / kChannels;
  if (length == 0) return;
  const double gain = std::clamp(volume, 0.f, 1.f);
  for (std::size_t i = 0; i + kChannels <= out.size(); i += kChannels) {
    const auto here = static_cast<std::size_t>(position);
    // The last pair blends into the first: of 4 pairs, position 3.5 mixes pairs 3 and 0.
    const std::size_t next = (here + 1) % length;
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
      const double sample = std::lerp(samples[here * kChannels + channel],
                                      samples[next * kChannels + channel], position - here);
      out[i + channel] = static_cast<std::int16_t>(sample * gain);
    }
    // With 4 pairs, 3 plus a pitch of 1.5 wraps to 0.5. A negative pitch stands still.
    position = std::fmod(position + std::max(pitch, 0.f), length);
  }
}

}  // namespace ladle::engine
