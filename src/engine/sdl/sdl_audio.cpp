/*
 * Plays sounds on SDL_mixer's channels and one looping piece of music, which it renders itself in
 * a hook. CueMusic has a new piece decoded on another thread, and PutOn then swaps it in. The
 * mixer's thread calls FillMusic, so the piece, the loop and the running flag are shared under the
 * mutex.
 */
#include "engine/sdl/sdl_audio.h"

#include <cstdarg>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "base/log.h"
#include "engine/audio/music_loop.h"
#include "engine/sdl/sdl_support.h"

namespace ladle::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 frames a second this is about 23 ms of sound.
constexpr int kBufferFrames = 1024;

using Chunk = std::shared_ptr<Mix_Chunk>;

// ALSA would write to standard error what SDL tells us anyway, such as that there is no sound card.
void LogAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                    const char* format, ...) {
  char message[512];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  base::LogDebug("ALSA: {}", message);
}

Chunk Decode(const std::string& file) {
  Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) base::LogError("Cannot read {}: {}", file, Mix_GetError());
  return chunk;
}

class SdlAudio final : public AudioDevice {
 public:
  SdlAudio() {
    // The final 0 allows no change of format, so chunks are decoded to 16-bit stereo and the casts
    // to int16_t below hold.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
      ThrowSdlError("cannot open the sound card");
    }
    Mix_AllocateChannels(kVoiceCount);
    Mix_HookMusic(&SdlAudio::FillMusic, this);
  }

  ~SdlAudio() override {
    // The order matters: the hook and the decoding task both use this object, so they end first,
    // and the chunks are freed before the mixer closes.
    Mix_HookMusic(nullptr, nullptr);
    if (decoding_.valid()) decoding_.wait();
    sounds_.clear();
    piece_.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void PlayVoice(int voice, const std::string& file, float volume, bool loop) override {
    const auto [entry, isNew] = sounds_.try_emplace(file);
    // A file that cannot be read stays in the map as null, so it is neither tried nor logged
    // again.
    if (isNew) entry->second = Decode(file);
    if (!entry->second) return;
    Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME));
    // -1 repeats without end, 0 plays once.
    Mix_PlayChannel(voice, entry->second.get(), loop ? -1 : 0);
  }

  void StopVoice(int voice) override { Mix_HaltChannel(voice); }
  bool IsVoiceBusy(int voice) const override { return Mix_Playing(voice) != 0; }

  void CueMusic(const std::string& file) override {
    if (file != pieceFile_) {
      pieceFile_ = file;
      // An earlier decode must finish first, or it could put its piece on after this one.
      if (decoding_.valid()) decoding_.wait();
      // Silence until the new piece is ready; an empty name leaves it at that.
      PutOn(nullptr);
      // A whole piece takes several frames to decode.
      if (!file.empty()) decoding_ = std::async(std::launch::async, [this, file] { PutOn(Decode(file)); });
    }
    const std::scoped_lock lock(mutex_);
    loop_.position = 0;
  }

  void SetMusicRunning(bool running) override {
    const std::scoped_lock lock(mutex_);
    running_ = running;
  }

  void SetMusicVolume(float volume) override {
    const std::scoped_lock lock(mutex_);
    loop_.volume = volume;
  }

  void SetMusicPitch(float pitch) override {
    const std::scoped_lock lock(mutex_);
    loop_.pitch = pitch;
  }

 private:
  static void FillMusic(void* context, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlAudio*>(context);
    const std::scoped_lock lock(self.mutex_);
    // Returning before Render leaves the position alone, so the music resumes where it stopped.
    if (!self.running_) return;
    // 1024 stereo frames are 4096 bytes, hence 2048 samples.
    self.loop_.Render({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  }

  // The old piece is freed after the lock is given up: freeing waits for the mixer's thread, which takes it.
  void PutOn(Chunk piece) {
    const std::scoped_lock lock(mutex_);
    piece_.swap(piece);
    loop_.position = 0;
    // Cleared first, so that with no new piece the loop does not point into the old one.
    loop_.samples = {};
    if (!piece_) return;
    loop_.samples = {reinterpret_cast<const std::int16_t*>(piece_->abuf),
                     piece_->alen / sizeof(std::int16_t)};
  }

  // Declared first, so it is destroyed after all the other members.
  SdlSubsystem subsystem_{SDL_INIT_AUDIO, "cannot start audio"};
  std::map<std::string, Chunk> sounds_;
  std::string pieceFile_;
  std::future<void> decoding_;

  std::mutex mutex_;  // Guards what follows, which the mixer's thread reads.
  Chunk piece_;
  MusicLoop loop_;
  bool running_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
  // Set before the device is opened, as opening it may already bring messages.
  snd_lib_error_set_handler(&LogAlsaMessage);
  try {
    return std::make_unique<SdlAudio>();
  } catch (const std::runtime_error& error) {
    base::LogInfo("Playing without sound: {}", error.what());
    // Null tells the caller that there is no sound.
    return nullptr;
  }
}

}  // namespace ladle::engine
