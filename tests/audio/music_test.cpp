/*
 * Runs the music, jingle and effect routines against a recording sound system and checks which
 * file sounds on which Ogg channel. Ogg pieces are judged by the channel tables once the posted
 * notices have run, wave effects by the names collected in system.played. ScriptedDraws supplies
 * the random numbers and keeps the ranges asked for, so a test can also show that nothing was
 * drawn. Switches, channels and screen calls are globals, so each test starts from the fixture's
 * reset and has to leave the channels free.
 */
#include "audio/music.h"

#include <gtest/gtest.h>

#include "audio/ogg_channels.h"
#include "audio/sound_effects.h"
#include "audio/sound_screen_calls.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "tests/audio/channel_start.h"
#include "tests/audio/recording_wave_out.h"
#include "tests/audio/test_folder.h"

namespace {

// The recorder is a member, so it is already the installed sound system when SetUp runs, and it
// outlives TearDown, which frees the channels that use it.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test goes on without
    // its music files.
    ASSERT_FALSE(AssetFolder().empty()) << "KV_ASSET_DIR names the folder of the generated music";
    SetDataFolder(AssetFolder());
    // Runs notices left over from an earlier test now, before they could touch the channels of
    // this one.
    RunPostedUiTasks();
    MusicOn = 1;
    SoundEffectsOn = 1;
    // With the intro marked as unplayed, the first tick plays it; the tests count their ticks from
    // here.
    MusicIntroPlayed = 0;
    MusicChannel = 0;
  }
  void TearDown() override {
    // Channels count from 1. They are freed while the recorder still exists, because a device
    // removes itself from the recorder's list when it is destroyed.
    for (int c = 1; c <= kOggChannelCount; ++c) FreeOggChannel(c);
    SetMusicTimerRestart(nullptr);
  }
  static bool Playing(int channel, const std::string& file) {
    // Buffers are queued only after the decoder thread's notice has run, so the wait comes first.
    // Its answer is not used: a channel that never started fails the check for queued buffers
    // below.
    RunUntilStarted(channel);
    return ChannelWaveOuts[channel] != nullptr && ChannelWaveOuts[channel]->BuffersQueued > 0 &&
           ChannelFileNames[channel] == file;
  }

  RecordingWaveOut system;
};

TEST_F(MusicTest, TheIntroComesFirstThenTheBackgroundAlternatesBetweenChannels2And3) {
  ScriptedDraws noDraws{};
  MusicTick();
  EXPECT_TRUE(Playing(2, "Intro.ogg"));
  // The intro sounds on channel 2 but leaves MusicChannel at 0, so the next tick takes channel 2
  // again instead of moving on to 3.
  EXPECT_EQ(MusicIntroPlayed, 1);
  EXPECT_EQ(MusicChannel, 0);

  MusicTick();  // cuts the intro
  EXPECT_TRUE(Playing(2, "Background.ogg"));
  EXPECT_EQ(MusicChannel, 2);
  // One device only: the intro's was closed before the background got its own on the same channel.
  EXPECT_EQ(system.devices.size(), 1u);

  MusicTick();
  EXPECT_TRUE(Playing(3, "Background.ogg"));
  // The piece on channel 2 plays on beside the new one, since a tick cuts only the channel it is
  // about to use.
  EXPECT_TRUE(Playing(2, "Background.ogg"));
  EXPECT_EQ(MusicChannel, 3);

  MusicTick();
  EXPECT_EQ(MusicChannel, 2);
  // The fourth tick reuses channel 2, so there are still two devices, not three.
  EXPECT_EQ(system.devices.size(), 2u);
  EXPECT_TRUE(noDraws.Ranges().empty());
}

TEST_F(MusicTest, WithMusicOffTicksDoNothingAndTheFirstTickAfterTurningItOnPlaysTheIntro) {
  MusicOn = 0;
  MusicTick();
  MusicTick();
  // The log also holds queries and opens, so an empty one shows that the sound system was not
  // asked for anything.
  EXPECT_TRUE(system.log.empty());
  EXPECT_EQ(MusicIntroPlayed, 0);

  MusicOn = 1;
  MusicTick();
  EXPECT_TRUE(Playing(2, "Intro.ogg"));
}

TEST_F(MusicTest, TurningMusicOffSilencesItAtOnceAndTurningItOnContinuesWithTheBackground) {
  MusicTick();
  MusicTick();
  MusicTick();
  // Three ticks give the intro, channel 2, then channel 3, so both background channels are in use
  // when the music is turned off.
  ASSERT_TRUE(Playing(3, "Background.ogg"));
  MusicOn = 0;
  StopMusic();
  EXPECT_EQ(ChannelWaveOuts[2], nullptr);
  EXPECT_EQ(ChannelWaveOuts[3], nullptr);
  EXPECT_TRUE(system.devices.empty());

  MusicOn = 1;
  MusicTick();
  // The intro is not repeated after the pause.
  EXPECT_TRUE(Playing(2, "Background.ogg"));
}

TEST_F(MusicTest, RestartingTheMusicTimerAsksTheBackdropForA100MsInterval) {
  RestartMusicTimer();  // nothing installed: nothing happens
  // Static, so that the lambda below can reach it without a capture; it is cleared because it
  // would keep its contents if the test ran again in the same process.
  static std::vector<std::int32_t> asked;
  asked.clear();
  SetMusicTimerRestart([](std::int32_t interval) { asked.push_back(interval); });
  RestartMusicTimer();
  EXPECT_EQ(asked, (std::vector<std::int32_t>{100}));
}

TEST_F(MusicTest, TheMusicPiecesAreShortEnoughNeverToOverlapThemselves) {
  for (const auto& [file, limit] : {std::pair{"Background.ogg", 59.0}, std::pair{"Intro.ogg", 60.0}}) {
    OggVorbis_File decoder;
    ASSERT_EQ(ov_fopen(DataFile(file).c_str(), &decoder), 0) << file;
    // The -1 asks for the play time of the whole file in seconds, not of one section of it.
    EXPECT_LT(ov_time_total(&decoder, -1), limit) << file;
    EXPECT_GT(ov_time_total(&decoder, -1), 20.0) << file;
    ov_clear(&decoder);
  }
}

TEST_F(MusicTest, JinglesPlayOnChannel1AndANewOneCutsTheOld) {
  for (void (*jingle)() : {&PlayRewardJingle, &PlayAwardJingle, &PlayPromotionJingle}) {
    jingle();
    EXPECT_TRUE(Playing(1, "Reward2.ogg"));
    EXPECT_EQ(system.devices.size(), 1u);
  }
  // Three jingles make two closes: the second and third each cut the one before, and the third is
  // still open.
  EXPECT_EQ(system.CountInLog("close"), 2u);
  PlayVictoryJingle();
  EXPECT_TRUE(Playing(1, "Victory.ogg"));
}

// The rules ask for their sounds through the screen calls, which the audio
// side installs at start.
TEST_F(MusicTest, TheRulesSoundsPlayOnceTheAudioSideIsInstalled) {
  // With an empty table CallScreen has nothing to call and must pass over it quietly.
  Screens() = ScreenCalls{};
  CallScreen(Screens().PlayRewardJingle);
  EXPECT_EQ(ChannelWaveOuts[1], nullptr);
  InstallSoundScreenCalls();
  // Each entry points to a member of ScreenCalls that itself holds a function pointer, so the call
  // is looked up in the installed table when the loop runs.
  const struct {
    void (*ScreenCalls::*call)();
    const char* file;
  } jingles[] = {{&ScreenCalls::PlayRewardJingle, "Reward2.ogg"},
                 {&ScreenCalls::PlayAwardJingle, "Reward2.ogg"},
                 {&ScreenCalls::PlayVictoryJingle, "Victory.ogg"}};
  for (const auto& jingle : jingles) {
    CallScreen(Screens().*jingle.call);
    EXPECT_TRUE(Playing(1, jingle.file)) << jingle.file;
  }
  {
    ScriptedDraws draw{0};
    CallScreen(Screens().PlayCrewCombatMusic);
    EXPECT_TRUE(Playing(1, "CrewCombat.ogg"));
  }
  // No draw is scripted here, so the test doesn't know which encounter file is picked and counts
  // only that one more was played.
  const std::size_t before = system.played.size();
  CallScreen(Screens().PlayEncounterSound);
  EXPECT_EQ(system.played.size(), before + 1);
  // The table is global; emptying it keeps the installed sounds out of later tests.
  Screens() = ScreenCalls{};
}

TEST_F(MusicTest, WithEffectsOffOnlyTheVictoryJingleSounds) {
  SoundEffectsOn = 0;
  ScriptedDraws noDraws{};
  PlayRewardJingle();
  PlayAwardJingle();
  PlayPromotionJingle();
  PlayCrewCombatMusic();
  PlayButtonSound();
  PlayGunSound();
  PlayShipExplosionSound();
  EXPECT_EQ(ChannelWaveOuts[1], nullptr);
  EXPECT_TRUE(system.played.empty());
  // The switch is checked before the draw: silent effects use up no random numbers.
  EXPECT_TRUE(noDraws.Ranges().empty());

  PlayVictoryJingle();
  EXPECT_TRUE(Playing(1, "Victory.ogg"));
}

// The cases sit on both sides of the border: 40 still gives the first piece, 41 already the
// second, with 0 and 99 as the outer ends.
TEST_F(MusicTest, TheBoardingMusicIsPickedWithOneDrawOf100) {
  for (const auto& [draw, file] : {std::pair{0, "CrewCombat.ogg"}, std::pair{40, "CrewCombat.ogg"},
                                   std::pair{41, "CrewCombat2.ogg"}, std::pair{99, "CrewCombat2.ogg"}}) {
    ScriptedDraws script{draw};
    PlayCrewCombatMusic();
    EXPECT_TRUE(Playing(1, file)) << draw;
    EXPECT_EQ(script.Ranges(), (std::vector<std::int32_t>{100}));
  }
}

TEST_F(MusicTest, TheEndOfABoardingRoundFreesChannel4AndLeavesTheBoardingMusicPlaying) {
  ScriptedDraws script{10};
  PlayCrewCombatMusic();
  // Opened but never started, channel 4 already holds a device, which is enough to see it freed.
  OpenOggChannel(4, "Reward2.ogg");
  StopChannel4();
  EXPECT_EQ(ChannelWaveOuts[4], nullptr);
  EXPECT_TRUE(Playing(1, "CrewCombat.ogg"));
}

// The boarding music stops where it plays, channel 1; a jingle that took the
// channel after it plays on.
TEST_F(MusicTest, TheBoardingMusicStopsOnItsOwnChannelAndSparesAJingle) {
  InstallSoundScreenCalls();
  // 10 and 60 fall on either side of the border at 40, so stopping has to work for both boarding
  // pieces.
  for (const int draw : {10, 60}) {
    ScriptedDraws script{draw};
    CallScreen(Screens().PlayCrewCombatMusic);
    RunUntilStarted(1);
    ASSERT_NE(ChannelWaveOuts[1], nullptr);
    CallScreen(Screens().StopCrewCombatMusic);
    EXPECT_EQ(ChannelWaveOuts[1], nullptr) << draw;
  }
  PlayRewardJingle();
  // Channel 1 now holds a jingle, so the stop must look at what plays there and not simply free
  // the channel.
  StopCrewCombatMusic();
  EXPECT_TRUE(Playing(1, "Reward2.ogg"));
  Screens() = ScreenCalls{};
}

// Draws are the numbers handed to the routine, ranges the limits it must ask for. Effects with two
// or three files draw from 2 or 3, while the EMP effect draws from 100 and changes file between 50
// and 51.
TEST_F(MusicTest, EachEffectPlaysItsFileWithItsDraws) {
  struct Case {
    void (*routine)();
    std::vector<std::int32_t> draws;
    std::vector<std::int32_t> ranges;
    const char* file;
  };
  const std::vector<Case> cases = {
      {&PlayButtonSound, {}, {}, "button.wav"},
      {&PlayPanelOpenSound, {}, {}, "maxi.wav"},
      {&PlayPanelCloseSound, {}, {}, "mini.wav"},
      {&PlayGunSound, {0}, {2}, "FireGuns.wav"},
      {&PlayGunSound, {1}, {2}, "FireGuns2.wav"},
      {&PlayFlySound, {0}, {2}, "Fly1.wav"},
      {&PlayFlySound, {1}, {2}, "Fly2.wav"},
      {&PlayEncounterSound, {0}, {3}, "Encounter1.wav"},
      {&PlayEncounterSound, {1}, {3}, "Encounter2.wav"},
      {&PlayEncounterSound, {2}, {3}, "Encounter3.wav"},
      {&PlayAlertSound, {}, {}, "Alert.wav"},
      {&PlayRewardSound, {}, {}, "Reward1.wav"},
      {&PlayAbilitySound, {}, {}, "AbilityUsed.wav"},
      {&PlayEcmSound, {}, {}, "ECM.wav"},
      {&PlayEcmSuccessSound, {}, {}, "ECM_Success.wav"},
      {&PlayEmpSound, {50}, {100}, "EMPEffect1.wav"},
      {&PlayEmpSound, {51}, {100}, "EMPEffect2.wav"},
      {&PlayEmpMissedSound, {}, {}, "EMP_Missed.wav"},
      {&PlayMissileSound, {}, {}, "Missile.wav"},
      {&PlayMissileExplosionSound, {}, {}, "Explosion_Missile.wav"},
      {&PlayShipExplosionSound, {0}, {3}, "Explosion_Ship.wav"},
      {&PlayShipExplosionSound, {1}, {3}, "Explosion_Ship2.wav"},
      {&PlayShipExplosionSound, {2}, {3}, "Explosion_Ship3.wav"},
      {&PlayBabySound, {}, {}, "Baby_Arrival_2.wav"},
      {&PlayMarriageAvailableSound, {}, {}, "Marriage_Available.wav"},
      {&PlayMarriageSound, {}, {}, "Marriage_Happening.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared for each case, so the comparison below also catches a routine that plays a second
    // file.
    system.played.clear();
    ScriptedDraws script(c.draws);
    testing::internal::CaptureStderr();
    c.routine();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the generated file exists
    EXPECT_EQ(system.played, (std::vector<std::string>{c.file}));
    EXPECT_EQ(script.Ranges(), c.ranges);
  }
  system.played.clear();
  EmptySoundRoutine();
  EXPECT_TRUE(system.played.empty());
}

TEST_F(MusicTest, AMissingEffectFileIsSilentAndNamedOnce) {
  TestFolder empty;
  SetDataFolder(empty.Path());
  testing::internal::CaptureStderr();
  PlayAlertSound();
  PlayAlertSound();
  const std::string said = testing::internal::GetCapturedStderr();
  const auto first = said.find("Alert.wav");
  ASSERT_NE(first, std::string::npos);
  // The search starts just behind the first mention, so it finds the name only if the second call
  // reported it again.
  EXPECT_EQ(said.find("Alert.wav", first + 1), std::string::npos);
}

}  // namespace
