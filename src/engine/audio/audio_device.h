// What the engine needs of a sound card: numbered voices for effects, and one looping piece of music.
#pragma once

#include <string>

namespace ladle::engine {

class AudioDevice {
 public:
  static constexpr int kVoiceCount = 80;

  virtual ~AudioDevice() = default;

  virtual void PlayVoice(int voice, const std::string& file, float volume, bool loop) = 0;
  virtual void StopVoice(int voice) = 0;
  virtual bool IsVoiceBusy(int voice) const = 0;

  // Puts a piece on from its beginning, or with an empty name takes it off.
  virtual void CueMusic(const std::string& file) = 0;
  virtual void SetMusicRunning(bool running) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetMusicPitch(float pitch) = 0;
};

}  // namespace ladle::engine
