// Plays the game's sounds and music, as far as the player's switches and the transition screens allow.
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/prefs/pref.h"
#include "shell/audio/audio_names.h"

namespace ladle::shell {

class AudioMgr {
 public:
  // After changing the music switch, pause or resume the music.
  static inline const engine::BoolPref isSoundOn{"isSoundOn", true};
  static inline const engine::BoolPref isMusicOn{"isMusicOn", true};

  // While it is set no named sound plays and the music is not changed.
  static bool IsMute();
  static void SetMute(bool mute);

  // These give no voice when nothing plays. A clip that is named by text is not muted.
  static std::optional<engine::Voice> PlaySound(SoundName sound);
  static std::optional<engine::Voice> PlaySound(std::string_view clip);
  static std::optional<engine::Voice> PlaySoundLoop(std::string_view clip);

  // With the music switched off, the piece is put on but not started.
  static void PlayMusic(std::string_view name);
  static void PlayMusic(MusicName name);

  // Plays whatever is on, whatever the switch says.
  static void PlayMusic();
  static void PauseMusic();
  static void StopMusic();
  static void ResamePlayMusic();
  static void SetMusicSpeed(float timeScale);
};

}  // namespace ladle::shell
