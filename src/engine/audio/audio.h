// Sounds and music by name: `Service<Audio>().PlaySound("GetCoins", 0.8f)`. Without a device it is silent,
// and still keeps the music's state.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ladle::engine {

class AudioDevice;

// One of the pool's sound sources.
enum class Voice : int {};

class Audio {
 public:
  enum class MusicState { Stopped, Playing, Paused };

  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  // `folder` holds sounds/ and music/. The device may be null; otherwise it must outlive this.
  void Open(std::string folder, AudioDevice* device);

  // Plays on the first idle voice. Gives none, and drops the sound, when all are busy or there is no such
  // clip.
  std::optional<Voice> PlaySound(std::string_view name, float volume = 1, bool loop = false);
  void StopSound(Voice voice);
  bool IsPlaying(Voice voice) const;

  // Stops the music and puts on another piece without starting it. An unknown name leaves none on.
  void SetMusic(std::string_view name);
  const std::string& Music() const { return music_; }
  // Loops the piece that is on: from where it was paused, else from its beginning.
  void PlayMusic();
  void PauseMusic();
  void StopMusic();
  MusicState GetMusicState() const { return musicState_; }

  // Holds the music while the game is out of sight, whatever its state.
  void SetSuspended(bool suspended);

  void SetMusicVolume(float volume);
  // A factor on both speed and pitch.
  void SetMusicPitch(float pitch);
  float MusicPitch() const { return musicPitch_; }

 private:
  // The clip's file, or an empty text.
  const std::string& FindClip(std::string_view kind, std::string_view name);
  void SetMusicState(MusicState state);

  std::string folder_;
  AudioDevice* device_ = nullptr;
  std::map<std::string, std::string> files_;
  std::string music_;
  std::string musicFile_;
  MusicState musicState_ = MusicState::Stopped;
  float musicPitch_ = 1;
  bool suspended_ = false;
};

}  // namespace ladle::engine
