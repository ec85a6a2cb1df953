#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/storage/file_store.h"
#include "sound/synthesizer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  static constexpr int kAllChannels = -1;

  static void UseDevice(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  }

  Ref<AudioSource> SpawnSource(std::string_view fields) {
    return Spawn(fmt::format("AudioSource: {{{}}}", fields))->GetComponent<AudioSource>();
  }

  /// The left channel of a sound that the build rendered.
  static std::vector<float> SamplesOf(const std::string& path) {
    constexpr std::size_t kHeader = 44, kFrameBytes = 4;
    const std::string bytes = ReadFile(Resources::Load<AudioClip>(path)->File()).value();
    std::vector<float> samples;
    for (std::size_t at = kHeader; at < bytes.size(); at += kFrameBytes) {
      std::int16_t sample;
      std::memcpy(&sample, bytes.data() + at, sizeof sample);
      samples.push_back(sample / 32768.0f);
    }
    return samples;
  }

  static float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }
};

TEST_F(AudioTest, WithoutADeviceSourcesStillKeepTime) {
  UseDevice("none");
  EXPECT_FALSE(Mixer::Open());
  const auto jingle = SpawnSource("clip: sounds/lose, playOnEnable: true, mute: true");
  const auto steps = SpawnSource("clip: sounds/footsteps, loop: true");
  EXPECT_FALSE(steps->IsPlaying());
  steps->Play();
  Time::SetScale(0.3f);
  RunFrames(RoundToInt(jingle->Clip()->Length() * 60) - 2);
  EXPECT_TRUE(jingle->IsPlaying());
  RunFrames(4);
  EXPECT_FALSE(jingle->IsPlaying());
  EXPECT_TRUE(steps->IsPlaying());
  steps->Owner().SetActive(false);
  EXPECT_FALSE(steps->IsPlaying());
}

TEST_F(AudioTest, TheMixerFollowsItsSources) {
  UseDevice("dummy");
  ASSERT_TRUE(Mixer::Open());
  const auto steps = SpawnSource("clip: sounds/footsteps, loop: true, playOnEnable: true");
  RunFrames();
  ASSERT_TRUE(Mix_Playing(0));
  EXPECT_GT(Mix_Volume(0, -1), 0);
  steps->SetMute(true);
  RunFrames();
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  steps->Stop();
  RunFrames();
  EXPECT_FALSE(Mix_Playing(0));

  steps->SetMute(false);
  steps->Play();
  GetEngine().SetPaused(true);
  EXPECT_TRUE(Mix_Paused(0));
  GetEngine().SetPaused(false);
  Destroy(steps);
  EXPECT_TRUE(RunUntil([] { return Mix_Playing(-1) == 0; }));
}

TEST_F(AudioTest, TheMusicIsStreamedBesideTheSoundsAndFollowsItsSource) {
  UseDevice("dummy");
  ASSERT_TRUE(Mixer::Open());
  const auto music = SpawnSource("clip: sounds/music, loop: true, playOnEnable: true");
  SpawnSource("clip: sounds/footsteps, loop: true, playOnEnable: true");
  RunFrames();
  ASSERT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(kAllChannels), 1);
  EXPECT_GT(Mix_VolumeMusic(-1), 0);
  music->SetMute(true);
  RunFrames();
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_GT(Mix_Volume(0, -1), 0);

  GetEngine().SetPaused(true);
  EXPECT_TRUE(Mix_PausedMusic());
  GetEngine().SetPaused(false);
  EXPECT_FALSE(Mix_PausedMusic());

  // Started again while the last start fades out.
  music->SetMute(false);
  music->Stop();
  RunFrames();
  music->Play();
  RunFrames();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
  music->Owner().SetActive(false);
  EXPECT_TRUE(RunUntil([] { return !Mix_PlayingMusic(); }));
  EXPECT_EQ(Mix_Playing(kAllChannels), 1);
}

TEST_F(AudioTest, EverySoundIsHeardAtOnceAndNeitherClipsNorClicks) {
  constexpr std::size_t kMoment = sound::kSampleRate / 20;
  const std::vector<std::string> paths = Resources::List("sounds");
  ASSERT_GE(paths.size(), 5u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::vector<float> samples = SamplesOf(path);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_GT(Peak(std::span(samples).first(kMoment)), 0.1f);
    // From the end to the start: the seam of a loop, or silence to silence.
    EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
  }
}

TEST_F(AudioTest, TheMusicIsLongAndNeverFallsSilent) {
  const std::vector<float> samples = SamplesOf("sounds/music");
  constexpr std::size_t kHalfSecond = sound::kSampleRate / 2;
  EXPECT_GE(Resources::Load<AudioClip>("sounds/music")->Length(), 30);
  for (std::size_t at = 0; at + kHalfSecond <= samples.size(); at += kHalfSecond) {
    ASSERT_GT(Peak(std::span(samples).subspan(at, kHalfSecond)), 0.05f) << at;
  }
}

TEST(SoundRecipeTest, ANoteThatRingsPastTheEndOfALoopGoesOnAtItsStart) {
  const auto frames = sound::Render(sound::ParseRecipe(
      "{beats: 0.5, loop: true, tracks: {a: {envelope: [0.01, 1, 1, 0.2], step: 0.25, play: . A4}}}"));
  ASSERT_EQ(frames.size(), sound::kSampleRate / 2u);
  int cycles = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const float before = frames[(i + frames.size() - 1) % frames.size()][0], now = frames[i][0];
    ASSERT_NEAR(now, before, 0.05f) << i;
    cycles += i < sound::kSampleRate / 10 && before < 0 && now >= 0;
  }
  EXPECT_NEAR(cycles, 44, 1);
}

TEST(SoundRecipeTest, PatternsAreTiedTransposedAndRepeated) {
  const auto notes =
      sound::ParseRecipe("{beats: 8, tempo: 120, tracks: {a: {patterns: {p: C4+Eb4~ -}, play: p p-2*2}}}")
          .tracks[0]
          .notes;
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(notes[5].pitch, 61);
  EXPECT_EQ(notes[5].start, 2);
  EXPECT_EQ(notes[5].length, 1);
  EXPECT_LT(notes[5].loudness, 1);
}

TEST(SoundRecipeTest, AMistakeNamesItsLine) {
  for (const char* track :
       {"{play: H4 A4}", "{play: A4}", "{play: A4 A4, wav: saw}", "{patterns: {p: x}, play: q*2}"}) {
    EXPECT_THAT([&] { sound::ParseRecipe(fmt::format("beats: 2\nloop: true\ntracks:\n  a: {}", track)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 4")))
        << track;
  }
}

}  // namespace
}  // namespace engine
