/*
 * Puts the player's switches and a mute flag in front of the engine's audio player. Every sound
 * ends in PlayClip, which reads the sound switch; the mute flag is tested earlier, and only for
 * sounds given as a SoundName. Music is first put on and then started through ResamePlayMusic,
 * which reads the music switch.
 */
#include "shell/audio/audio_mgr.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/runtime/service.h"

namespace ladle::shell {
namespace {

constexpr float kSoundVolume = 0.8f;
constexpr float kMusicVolume = 1;

struct MuteState {
  bool isMute = false;
};

engine::Audio& Player() { return engine::Service<engine::Audio>(); }

// The switch is read as a sound starts, so turning it off does not stop a voice that is already
// playing.
std::optional<engine::Voice> PlayClip(std::string_view clip, bool loop) {
  return AudioMgr::isSoundOn.Get() ? Player().PlaySound(clip, kSoundVolume, loop) : std::nullopt;
}

}  // namespace

bool AudioMgr::IsMute() { return engine::Service<MuteState>().isMute; }
void AudioMgr::SetMute(bool mute) { engine::Service<MuteState>().isMute = mute; }

std::optional<engine::Voice> AudioMgr::PlaySound(SoundName sound) {
  return IsMute() ? std::nullopt : PlaySound(boost::describe::enum_to_string(sound, ""));
}

std::optional<engine::Voice> AudioMgr::PlaySound(std::string_view clip) { return PlayClip(clip, false); }
std::optional<engine::Voice> AudioMgr::PlaySoundLoop(std::string_view clip) { return PlayClip(clip, true); }

void AudioMgr::PlayMusic(std::string_view name) {
  if (IsMute()) return;
  Player().SetMusic(name);
  Player().SetMusicVolume(kMusicVolume);
  // With the switch off the piece is already set by now, so a later ResamePlayMusic can start it.
  ResamePlayMusic();
}

void AudioMgr::PlayMusic(MusicName name) { PlayMusic(boost::describe::enum_to_string(name, "")); }
void AudioMgr::PlayMusic() { Player().PlayMusic(); }
void AudioMgr::PauseMusic() { Player().PauseMusic(); }
void AudioMgr::StopMusic() { Player().StopMusic(); }

void AudioMgr::ResamePlayMusic() {
  if (isMusicOn.Get()) PlayMusic();
}

void AudioMgr::SetMusicSpeed(float timeScale) { Player().SetMusicPitch(timeScale); }

}  // namespace ladle::shell
