/*
 * Checks how a sound asked for by name ends up on an AudioSource, and when it is held back.
 * PlaySource puts the source on the given node, or on the camera when there is none, and
 * AudioManager keeps records of the sources it has used. The sound and music switches are toggles,
 * so a test's expectations depend on how many times it has flipped them.
 */
#include "game/run/audio/audio_manager.h"

#include <set>

#include "game/run/audio/quillo_audio_manager.h"
#include "game/run/audio/sound_profiles.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

class NamedSound : public GameTest {
 protected:
  // Dereferences the source without a check, so it relies on PlaySource adding one even for a name
  // that is not listed.
  static AudioSource& PlayOnNewNode(std::string_view name) {
    Node& node = Node::Create("speaker");
    AudioManager::PlaySource(name, node);
    return *node.Get<AudioSource>();
  }
};

TEST_F(NamedSound, StartsOverOnlyWhenAskedToAndAlwaysOnTheSameSource) {
  for (const bool restart : {false, true}) {
    AudioSource& source = PlayOnNewNode("complete");
    const std::size_t records = AudioManager::RecordCount();
    // Two stretches of 0.7 make 1.4 clip lengths: a clip left alone has ended by then, while one
    // restarted halfway is only at 0.7 and still plays.
    const float mostOfIt = 0.7f * source.clip->Length();
    RunSeconds(mostOfIt);
    AudioManager::PlaySource("complete", source.GetNode(), restart);
    RunSeconds(mostOfIt);
    EXPECT_EQ(source.IsPlaying(), restart);
    EXPECT_EQ(AudioManager::RecordCount(), records);
  }
}

TEST_F(NamedSound, GoesToTheCameraWhenItHasNoNode) {
  AudioManager::PlaySource("Click");
  EXPECT_EQ(AudioManager::RecordCount(), 0u);

  Node& camera = Spawn("Camera:");
  // A blank name must not even add a source to the camera.
  AudioManager::PlaySource(" ");
  EXPECT_FALSE(camera.Get<AudioSource>());
  AudioManager::PlaySource("Click");
  EXPECT_TRUE(camera.Get<AudioSource>()->IsPlaying());
}

TEST_F(NamedSound, EachSwitchGovernsOnlyItsOwnKind) {
  AudioSetting::ToggleSound();
  Node& button = Node::Create("button");
  AudioManager::PlaySource("Click", button);
  EXPECT_FALSE(button.Get<AudioSource>());

  Node& band = Spawn("BackgroundMusic:");
  RunFrames();
  const AudioSource& music = *band.Get<AudioSource>();
  EXPECT_TRUE(music.loop);
  EXPECT_GE(music.clip->Length(), 30);
  // The first toggle mutes and the second unmutes. The music keeps playing through both, so it
  // resumes in step instead of starting over.
  for (const bool muted : {true, false}) {
    AudioSetting::ToggleMusic();
    EXPECT_EQ(music.mute, muted);
    EXPECT_TRUE(music.IsPlaying());
  }
}

TEST_F(NamedSound, OfBuyingInsuranceObeysTheSwitch) {
  Node& till = Spawn("QuilloAudioManager:");
  // Sound starts switched on, so the first toggle silences the purchase and the second lets it be
  // heard.
  for (const bool heard : {false, true}) {
    AudioSetting::ToggleSound();
    QuilloAudioManager::instance()->PlayBuyInsurance();
    EXPECT_EQ(till.Get<AudioSource>()->IsPlaying(), heard);
  }
}

TEST_F(NamedSound, ForgetsSourcesThatAreGone) {
  for (int run = 0; run < 5; ++run) {
    Destroy(PlayOnNewNode("fall_4").GetNode());
    RunFrames();
  }
  // The record of the last source may linger, but the five must not add up.
  EXPECT_LE(AudioManager::RecordCount(), 1u);
}

TEST_F(NamedSound, ThatIsNotListedIsSilent) {
  const AudioSource& source = PlayOnNewNode("kazoo");
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.volume, 0);
}

TEST_F(NamedSound, ThatWouldPileUpIsThrottled) {
  // A throttled name function returns an empty name until its interval has passed.
  const std::pair<std::string (*)(), float> cases[] = {
      {SoundNames::fall, 0.5f}, {SoundNames::ouch, 1.5f}, {SoundNames::bone_breaking, 2}};
  for (const auto& [name, interval] : cases) {
    EXPECT_NE(name(), "");
    RunSeconds(interval - 0.1f);
    EXPECT_EQ(name(), "");
    // This reaches 0.1 s past the interval counted from the first name. The refused call in
    // between must not start the interval again, or the next name would still be empty.
    RunSeconds(0.2f);
    EXPECT_NE(name(), "");
  }
}

TEST_F(NamedSound, HasAClipForEveryVariantOfEveryName) {
  using Names = SoundNames;
  std::set<std::string> names = {"complete"};
  for (int draw = 0; draw < 40; ++draw) {
    for (const auto name : {Names::click, Names::timebomb, Names::long_explosion, Names::background, Names::helicopter,
                            Names::saw_rotating, Names::buyInsurance, Names::explosion, Names::vehicle_part_break,
                            Names::arrow_hit, Names::arrow_fire, Names::fall, Names::ouch, Names::bone_breaking})
      names.insert(name());
    // Outlasts the longest throttle, 2 s, so that no draw adds an empty name to the set and spoils
    // the count.
    RunSeconds(2.1f);
  }
  // Fourteen functions and "complete" give 22 names, so some functions return different names from
  // call to call; the repeated draws are there to collect them.
  EXPECT_EQ(names.size(), 22u);
  for (const std::string& name : names) {
    EXPECT_TRUE(SoundProfiles::GetAudioClip(name)) << name;
    EXPECT_GT(SoundProfiles::GetVolume(name), 0) << name;
  }
}

}  // namespace
}  // namespace kerflop
