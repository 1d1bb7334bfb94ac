/*
 * Flips the sound, music and vibration switches and follows the effect through the stored
 * preferences, the messages sent, the widgets and the audio sources. AudioSetting holds the state
 * that the others share: the button flips it, the updater shows it as a sprite, and the agent asks
 * it before it plays, unmutes or vibrates. A hold makes the switches answer "off" without changing
 * what is stored.
 */
#include "framework/settings/audio_setting.h"

#include "framework/core/contemplator.h"
#include "framework/settings/audio_agent.h"
#include "framework/settings/audio_setting_updater.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/ui/button.h"
#include "support/game_test.h"
#include "support/inbox.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using AudioSwitches = GameTest;

TEST_F(AudioSwitches, StartOnAndAnnounceEachToggleBeforeSoundsRefresh) {
  Inbox inbox{"AudioSettingNotificationChannel"};
  // Puts the refresh signal into the same inbox as the messages, so that their order can be
  // compared.
  AudioSetting::onRefreshAudios().Connect(inbox, [&] { inbox.MessageArrives({}, "refresh"); });
  EXPECT_TRUE(AudioSetting::isSoundOn());
  // A value outside the enum counts as off.
  EXPECT_FALSE(AudioSetting::IsAudioTypeOn(static_cast<AudioType>(3)));
  // Reading a switch does not store its default.
  EXPECT_FALSE(Preferences::HasKey("GSM_SettingKey_sound"));

  EXPECT_FALSE(AudioSetting::ToggleSound());
  EXPECT_FALSE(AudioSetting::isSoundOn());
  EXPECT_FALSE(AudioSetting::ToggleMusic());
  EXPECT_TRUE(AudioSetting::ToggleSound());
  // The three words are sound, music and vibration after the toggle. Each message comes before its
  // refresh.
  EXPECT_THAT(inbox.Take(), ElementsAre("AudioSettingChanged False True True", "refresh",   //
                                        "AudioSettingChanged False False True", "refresh",  //
                                        "AudioSettingChanged True False True", "refresh"));
}

TEST_F(AudioSwitches, AHoldMasksThemButTogglesStillFlipWhatIsStored) {
  Preferences::SetString("GSM_SettingKey_music", "Off");
  Preferences::SetString("GSM_SettingKey_sound", "OFF");  // Unreadable, so on.
  AudioSetting::HoldAudio();
  EXPECT_FALSE(AudioSetting::IsSoundOn());
  // The two spellings differ: IsSoundOn() answers under the hold, while isSoundOn() gives a
  // remembered value that the hold leaves alone.
  EXPECT_TRUE(AudioSetting::isSoundOn());
  // Flips the stored "Off" to on, yet returns false because the hold still masks it. The release
  // brings the new value to light.
  EXPECT_FALSE(AudioSetting::ToggleMusic());
  // Remembers the present answer, which is "off" under the hold. The release does not renew it, so
  // isSoundOn() stays false at the end while IsSoundOn() is true.
  AudioSetting::SetStartStatusSound();

  AudioSetting::ReleaseAudio();
  EXPECT_TRUE(AudioSetting::IsMusicOn());
  EXPECT_TRUE(AudioSetting::IsSoundOn());
  EXPECT_FALSE(AudioSetting::isSoundOn());
}

TEST_F(AudioSwitches, AButtonFlipsItsSwitchAndAnImageFollows) {
  AudioSetting::ToggleVibration();
  const Node& node = Spawn(R"(
    Image: {}
    Button: {}
    AudioToggleButton: {audioType: VIBRATION}
    AudioSettingUpdater: {audioType: VIBRATION, onSprite: "Art/particles#dot", offSprite: "Art/particles#ring"})");
  const auto updater = node.Get<AudioSettingUpdater>();
  // Connected before the first frame, in which the toggle button replaces the handlers it finds
  // with its own.
  node.Get<Button>()->onClick.Connect([] { ADD_FAILURE() << "an earlier handler was kept"; });
  RunFrames();
  EXPECT_EQ(node.Get<Image>()->sprite, updater->offSprite);

  node.Get<Button>()->Click();
  // The image follows within the click, without a frame in between.
  EXPECT_EQ(node.Get<Image>()->sprite, updater->onSprite);

  // With no sprite for "off", the switch still flips but the image keeps the last one.
  updater->offSprite = nullptr;
  node.Get<Button>()->Click();
  EXPECT_FALSE(AudioSetting::IsVibrationOn());
  EXPECT_EQ(node.Get<Image>()->sprite, updater->onSprite);
}

TEST_F(AudioSwitches, ComponentsWithoutTheirWidgetsWarn) {
  Contemplator::switches().debug = true;
  Spawn("{AudioToggleButton: {}, AudioSettingUpdater: {}}");
  RunFrames();
  EXPECT_EQ(CountLogged("Could not find Button component to attach to AudioToggleButton. Service denied"), 1);
  EXPECT_EQ(CountLogged("Could not find Image component to attach to AudioSettingUpdater. Service denied"), 1);
}

TEST_F(AudioSwitches, TheAgentObeysTheMatchingSwitch) {
  const auto source = Spawn("AudioSource: {clip: Sounds/quarter_second}").Get<AudioSource>();
  AudioSetting::ToggleSound();
  AudioAgent::PlaySoundIfAllowed(source);
  // With sound off the source ends up muted, not just left as it was.
  AudioAgent::UnmuteSoundIfAllowed(source);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->mute);

  // The music switch is still on, so the same source may now play and is unmuted.
  AudioAgent::PlayMusicIfAllowed(source);
  AudioAgent::UnmuteMusicIfAllowed(source);
  // A null source is passed over.
  AudioAgent::PlayMusicIfAllowed(nullptr);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(source->mute);

  AudioAgent::VibrateIfAllowed();
  AudioSetting::ToggleVibration();
  AudioAgent::VibrateIfAllowed();
  // The first call counts; the second comes after the switch went off.
  EXPECT_EQ(Device::Requests().vibrations, 1);
}

}  // namespace
}  // namespace kerflop
