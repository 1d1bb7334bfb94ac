/*
 * Plays generated clips through sources and checks the voices that the mixer then holds, which
 * come in the order in which they were started; the last test reads the samples that a device has
 * written instead. Each test begins with two fresh clips and a camera, whose view decides how loud
 * and how far to one side a source is heard. Gain, pan and channel are read only after a frame has
 * run, since that is when a moved node or camera reaches them.
 */
#include "platform/audio/audio_source.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/audio/limiter.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_device.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

/// A mono, 8-bit WAV file that holds a steady level of one half.
std::string Wav(float seconds) {
  constexpr int kRate = SoundDevice::kSampleRate;
  const auto number = [](int value, int bytes) {
    std::string text;
    // Lowest byte first, as WAV wants it: 16 in four bytes becomes 16, 0, 0, 0.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
  };
  // At one byte a sample and one channel, this is the count of samples and of bytes alike.
  const int size = static_cast<int>(seconds * kRate);
  // The 36 bytes are what follows the size field, apart from the samples: 4 for "WAVE", 8 + 16 for
  // the format and 8 for the head of the data. Samples of 8 bits are unsigned with silence at 128,
  // so 0xc0, or 192, is (192 - 128) / 128 = 0.5.
  return "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) + number(kRate, 4) +
         number(kRate, 4) + number(1, 2) + number(8, 2) + "data" + number(size, 4) + std::string(size, '\xc0');
}

class Sound : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("bang.wav", Wav(1));
    WriteContent("music.wav", Wav(20));
    camera = Node::Create("Camera").Add<Camera>();
  }

  void TearDown() override {
    Quit();
    // The environment belongs to the whole process, so a driver left set here would carry over
    // into later tests.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
  }

  static AudioSource& Play(const char* clip, Vec2 position = {}, bool loop = false) {
    Node& node = Node::Create(clip);
    node.SetPosition(position);
    auto& source = node.Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.loop = loop;
    // Fully spatial, so that the position counts; a test that wants otherwise changes it on the
    // returned source.
    source.spatialBlend = 1;
    source.Play();
    return source;
  }

  static std::span<const Voice> Voices() { return Mixer::Get().Voices(); }

  static void OpenDevice(const char* driver) {
    // The driver must be named before the device is opened, as SDL looks it up when its audio
    // starts.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Mixer::Get().OpenDevice();
  }

  Ref<Camera> camera;
};

TEST_F(Sound, ClipsAreMeasuredAndFaultyOnesNamed) {
  const Asset<AudioClip> ogg = AudioClip::Load("Sounds/quarter_second");
  ASSERT_TRUE(ogg);
  EXPECT_FLOAT_EQ(ogg->Length(), 0.25f);
  EXPECT_FLOAT_EQ(AudioClip::Load("bang")->Length(), 1);
  EXPECT_FALSE(AudioClip::Load("missing"));

  const std::pair<std::string, std::string_view> faulty[] = {
      {"cut.ogg", ogg->Encoded().substr(0, ogg->Encoded().size() - 1)},
      {"stub.ogg", ogg->Encoded().substr(0, 27)},
      {"text.wav", "RIFF, but no more"},
      {"empty.wav", ""}};
  for (const auto& [name, bytes] : faulty) {
    WriteContent(name, bytes);
    // Clips are loaded by name without the extension, "cut" for "cut.ogg", while the fault has to
    // name the whole file.
    EXPECT_FALSE(AudioClip::Load(name.substr(0, name.find('.'))));
    ExpectFault(name);
  }
}

TEST_F(Sound, PlaysForItsLengthInRealTimeFromTheLastPlay) {
  Time::SetScale(0.2f);
  AudioSource& once = Play("bang");
  AudioSource& looping = Play("bang", {}, true);
  looping.mute = true;
  RunSeconds(0.5f);
  // Starting again at 0.5 moves the end from 1 to 1.5, so the sound still plays at 1.45 and is
  // over at 1.55. Had the time scale applied, the last 1.05 seconds would count as 0.21 and it
  // would play on.
  once.Play();
  RunSeconds(0.95f);
  EXPECT_TRUE(once.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_FALSE(Play("missing").IsPlaying());
}

TEST_F(Sound, StopsWithItsNodeAndCanStartWithIt) {
  Node& node = Spawn("components: {AudioSource: {clip: bang, playOnEnable: true}}");
  AudioSource& source = *node.Get<AudioSource>();
  EXPECT_TRUE(source.IsPlaying());
  node.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // On an inactive node Play does nothing; the sound below comes from playOnEnable.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  node.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, RingsOutWhenDestroyedUnlessItLoops) {
  Destroy(Play("bang").GetNode());
  Destroy(Play("bang", {}, true).GetNode());
  RunSeconds(0.9f);
  // Only the voice that will end by itself outlives its node. A loop would have nobody left to
  // stop it.
  ASSERT_EQ(Voices().size(), 1);
  EXPECT_FALSE(Voices()[0].loop);
  EXPECT_EQ(Voices()[0].hearing.gain, 1);
  RunSeconds(0.2f);
  EXPECT_TRUE(Voices().empty());
}

TEST_F(Sound, IsClearInViewAndFadesBeyondIt) {
  const Rect view = camera->View();
  const Vec2 far{500, 0};
  Play("bang", view.min);
  Play("bang", view.max + Vec2(10, 0));
  Play("bang", far);
  // The blend is changed after Play and still counts, because the hearing is worked out in the
  // frame below.
  Play("bang", far).spatialBlend = 0;
  // The long clip is heard in full from anywhere, even though Play makes it spatial.
  Play("music", far);
  RunFrames();
  EXPECT_EQ(Voices()[0].hearing, (Hearing{1, -0.5f}));
  EXPECT_THAT(Voices()[1].hearing.gain, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f)));
  EXPECT_EQ(Voices()[2].hearing.gain, 0);
  EXPECT_EQ(Voices()[3].hearing, Hearing());
  EXPECT_EQ(Voices()[4].hearing, Hearing());

  camera->GetNode().SetPosition(far);
  RunFrames();
  EXPECT_EQ(Voices()[2].hearing, Hearing());
}

TEST_F(Sound, WithoutADeviceThereIsOneLineAndPlayGoesOn) {
  OpenDevice("no-such-driver");
  EXPECT_TRUE(Play("bang").IsPlaying());
  RunFrames(3);
  EXPECT_EQ(CountLogged("No sound device"), 1);
}

TEST_F(Sound, ACrowdTakesChannelsFromOldSoundsButNotFromMusicOrLoops) {
  OpenDevice("dummy");
  // Muted, the music must still keep its channel.
  Play("music", {}, true).mute = true;
  Play("bang", {}, true);
  Node& distantLoop = Play("bang", {500, 0}, true).GetNode();
  // Twice as many as there are channels for effects, so the first of them, voice 3, has to give
  // way to the last. Voices 0 to 2 are the music, the near loop and the distant one.
  for (int i = 0; i < 2 * SoundDevice::kEffectChannels; ++i) Play("Sounds/quarter_second");
  RunFrames();
  EXPECT_EQ(Voices()[0].channel, SoundDevice::kMusicChannel);
  EXPECT_TRUE(Voices()[1].channel);
  EXPECT_FALSE(Voices()[2].channel);
  EXPECT_FALSE(Voices()[3].channel);
  EXPECT_TRUE(Voices().back().channel);

  // A loop out of earshot holds no channel but is not dropped: it gets one as soon as it can be
  // heard.
  distantLoop.SetPosition({});
  RunFrames();
  EXPECT_TRUE(Voices()[2].channel);
}

TEST_F(Sound, ComesOutOfTheDevicePannedAndNeverClipped) {
  const std::filesystem::path output = folder.Path() / "speakers.raw";
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  OpenDevice("disk");

  // The device writes on its own thread; this is only how long to wait before calling it stuck.
  constexpr auto kPatience = std::chrono::seconds(30);

  // Left and right, far enough on in the output to be past all that was mixed before the call.
  const auto listen = [&] {
    constexpr std::uintmax_t kInFlight = 64 * 1024;
    // Rounded down to a whole pair of floats, or left and right could be swapped or cut apart:
    // 100001 + 65536 = 165537 becomes 165536, a multiple of 8.
    const std::uintmax_t at = (file_size(output) + kInFlight) / sizeof(Vec2) * sizeof(Vec2);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (file_size(output) < at + sizeof(Vec2)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the sound device stopped writing");
      std::this_thread::yield();
    }
    Vec2 sample;
    std::ifstream(output).seekg(static_cast<std::streamoff>(at)).read(reinterpret_cast<char*>(&sample), sizeof sample);
    return sample;
  };
  const Vec2 level(0.5f * Limiter::kHeadroom);

  AudioSource& music = Play("music", {}, true);
  EXPECT_LT(Distance(listen(), level), 0.01f);
  music.mute = true;
  RunFrames();
  EXPECT_EQ(listen(), Vec2(0));

  Play("bang", camera->View().max, true);
  // At the right edge of the view the pan is one half, which halves the left side and leaves the
  // right as it was.
  EXPECT_LT(Distance(listen(), level * Vec2(0.5f, 1)), 0.01f);

  // At one half each, thirty would add up to 15 if simply summed; the output has to stay loud and
  // yet below 1.
  for (int i = 0; i < 30; ++i) Play("bang", {}, true);
  EXPECT_THAT(listen().y, testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
}

}  // namespace
}  // namespace kerflop
