/*
 * Finds clips by name and drives the device with them. The music's state and the suspension are
 * kept apart, and SetMusicState alone joins them into whether the device runs. Calls without a
 * device still update that state, so the getters stay right.
 */
#include "engine/audio/audio.h"

#include <filesystem>
#include <utility>

#include "base/log.h"
#include "engine/audio/audio_device.h"

namespace ladle::engine {

Audio::~Audio() {
  if (!device_) return;
  StopMusic();
  device_->SetMusicPitch(1);
  for (int voice = 0; voice < AudioDevice::kVoiceCount; ++voice) device_->StopVoice(voice);
}

void Audio::Open(std::string folder, AudioDevice* device) {
  folder_ = std::move(folder);
  device_ = device;
  files_.clear();
}

std::optional<Voice> Audio::PlaySound(std::string_view name, float volume, bool loop) {
  // Looked up before the device is checked, so a missing clip is logged on a silent machine too.
  const std::string& file = FindClip("sounds", name);
  if (!device_ || file.empty()) return std::nullopt;
  for (int voice = 0; voice < AudioDevice::kVoiceCount; ++voice) {
    if (device_->IsVoiceBusy(voice)) continue;
    device_->PlayVoice(voice, file, volume, loop);
    return Voice{voice};
  }
  return std::nullopt;
}

void Audio::StopSound(Voice voice) {
  if (device_) device_->StopVoice(static_cast<int>(voice));
}

bool Audio::IsPlaying(Voice voice) const { return device_ && device_->IsVoiceBusy(static_cast<int>(voice)); }

void Audio::SetMusic(std::string_view name) {
  musicFile_ = FindClip("music", name);
  music_ = musicFile_.empty() ? "" : name;
  // Needs the new file in place: stopping cues musicFile_, which puts the piece on or, when empty,
  // takes the old one off.
  StopMusic();
}

void Audio::PlayMusic() {
  if (!music_.empty()) SetMusicState(MusicState::Playing);
}

void Audio::PauseMusic() {
  if (musicState_ == MusicState::Playing) SetMusicState(MusicState::Paused);
}

void Audio::StopMusic() {
  SetMusicState(MusicState::Stopped);
  // Cueing again rewinds, so the next PlayMusic starts from the beginning, while PauseMusic leaves
  // the position alone.
  if (device_) device_->CueMusic(musicFile_);
}

void Audio::SetSuspended(bool suspended) {
  suspended_ = suspended;
  // The state is unchanged; setting it again applies the new flag, so paused music stays paused on
  // return.
  SetMusicState(musicState_);
}

void Audio::SetMusicVolume(float volume) {
  if (device_) device_->SetMusicVolume(volume);
}

void Audio::SetMusicPitch(float pitch) {
  musicPitch_ = pitch;
  if (device_) device_->SetMusicPitch(pitch);
}

void Audio::SetMusicState(MusicState state) {
  musicState_ = state;
  if (device_) device_->SetMusicRunning(state == MusicState::Playing && !suspended_);
}

const std::string& Audio::FindClip(std::string_view kind, std::string_view name) {
  // Misses are remembered as well, so each missing clip is searched for and logged once until Open
  // clears the map. References into a std::map survive later insertions.
  const auto [entry, isNew] = files_.try_emplace(fmt::format("{}/{}/{}", folder_, kind, name));
  auto& [stem, file] = *entry;
  if (!isNew) return file;
  for (const char* extension : {".ogg", ".wav"}) {
    std::error_code ignored;
    if (std::filesystem::exists(stem + extension, ignored)) return file = stem + extension;
  }
  base::LogWarning("There is no clip {}/{}", kind, name);
  return file;
}

}  // namespace ladle::engine
