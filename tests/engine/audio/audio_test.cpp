/*
 * Checks how Audio hands out voices and when it lets music run, and how MusicLoop mixes its
 * samples. A fake sound card takes the place of the device and records what Audio asks of it, so
 * nothing is played. MusicLoop is tested alone, on a few samples worked out by hand.
 */
#include "engine/audio/audio.h"

#include <array>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/music_loop.h"
#include "support/temp_folder.h"

namespace ladle::engine {
namespace {

// A voice stays busy until it is stopped or a test clears its flag, as no sound here ever ends by
// itself.
struct FakeSoundCard final : AudioDevice {
  void PlayVoice(int voice, const std::string&, float, bool) override { busy[voice] = true; }
  void StopVoice(int voice) override { busy[voice] = false; }
  bool IsVoiceBusy(int voice) const override { return busy[voice]; }
  void CueMusic(const std::string& file) override { cues.push_back(std::filesystem::path(file).filename()); }
  void SetMusicRunning(bool value) override { running = value; }
  void SetMusicVolume(float) override {}
  void SetMusicPitch(float) override {}

  std::array<bool, kVoiceCount> busy{};
  std::vector<std::string> cues;
  bool running = false;
};

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    // Empty files will do: the fake card never opens them, so they only have to exist.
    for (const auto& file : {folder.Path() / "sounds/Ding.wav", folder.Path() / "music/Tune.ogg"}) {
      std::filesystem::create_directories(file.parent_path());
      std::ofstream{file};
    }
    audio.Open(folder.Path(), &card);
  }

  test::TempFolder folder;
  FakeSoundCard card;
  // Declared last and so destroyed first, while the card it points to is still there.
  Audio audio;
};

TEST_F(AudioTest, SoundsTakeTheFirstIdleVoiceAndAreDroppedWhenAllPlay) {
  EXPECT_EQ(audio.PlaySound("Missing"), std::nullopt);
  for (int voice = 0; voice < 80; ++voice) ASSERT_EQ(audio.PlaySound("Ding"), Voice{voice});
  EXPECT_EQ(audio.PlaySound("Ding"), std::nullopt);
  // Voice 40 is free too, but the lowest idle one is taken.
  card.busy[40] = card.busy[7] = false;
  EXPECT_EQ(audio.PlaySound("Ding"), Voice{7});
}

TEST_F(AudioTest, MusicResumesFromAPauseAndIsHeldOutOfSight) {
  audio.SetMusic("Tune");
  EXPECT_FALSE(card.running);
  audio.PlayMusic();
  audio.PauseMusic();
  // Coming back into sight must not start music that was paused on purpose.
  audio.SetSuspended(false);
  EXPECT_FALSE(card.running);
  audio.SetSuspended(true);
  // Asked for while out of sight, so it is remembered and starts when the suspension ends.
  audio.PlayMusic();
  EXPECT_FALSE(card.running);
  audio.SetSuspended(false);
  EXPECT_TRUE(card.running);

  audio.SetMusic("Missing");
  audio.PlayMusic();
  EXPECT_FALSE(card.running);
  EXPECT_THAT(card.cues, testing::ElementsAre("Tune.ogg", ""));
}

TEST(MusicLoopTest, ResamplesAcrossTheSeam) {
  const std::array<std::int16_t, 6> samples{0, 0, 100, -100, 200, -200};
  // Three stereo frames, read from frame 1 in steps of 1.5: frame 1 gives 100, 2.5 lies halfway
  // from 200 to the first frame's 0, and 4 wraps round to 1. At half volume all three come to 50.
  MusicLoop loop{.samples = samples, .position = 1, .pitch = 1.5f, .volume = 0.5f};
  std::array<std::int16_t, 6> out{};
  loop.Render(out);
  EXPECT_THAT(out, testing::ElementsAre(50, -50, 50, -50, 50, -50));
  // Goes on from 2.5 in steps of 0.5: 2.5, 3 (which is frame 0) and 0.5 give 100, 0 and 50, halved
  // by the volume.
  loop.pitch = 0.5f;
  loop.Render(out);
  EXPECT_THAT(out, testing::ElementsAre(50, -50, 0, 0, 25, -25));
}

}  // namespace
}  // namespace ladle::engine
