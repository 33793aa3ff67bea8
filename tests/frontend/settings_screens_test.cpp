// The game settings, the compatibility mode's switch from every screen that
// offers it, the credits' website question and the cheats, on real widgets
// with scripted answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>

#include "audio/music.h"
#include "audio/ogg_channels.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/cheat_screen.h"
#include "frontend/cheats.h"
#include "frontend/credits_screen.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/game_options.h"
#include "frontend/game_options_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/story_tier.h"
#include "platform/web_address.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/story_texts.h"
#include "tests/audio/channel_start.h"
#include "tests/audio/recording_wave_out.h"
#include "tests/audio/test_folder.h"
#include "trade/screens/shipyard_screen.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::ModalLog;

// Addresses the screens asked to open, in order. SetUp empties the list, so each test counts only
// its own openings.
std::vector<std::string> opened;
// SetUp installs this as the opener, so an address that a screen asks for lands in `opened` and no
// browser starts.
bool RecordOpening(const std::string& address) {
  opened.push_back(address);
  return true;
}

// Queues a reply before the action that raises the question. `yes` is captured by value because
// the script runs later, after this function has returned. The buttons clicked are those of
// yesNoQuestion whatever `form` says, so it suits only that dialog.
void Answer(const char* form, bool yes) {
  ExpectModal(form, [yes](ui::Form&) { Click(yes ? yesNoQuestion->YesButton : yesNoQuestion->NoButton); });
}

// Starts each test from default settings, the compatibility mode off and an empty documents folder
// of its own, so that saving and loading never touch a player's files or another test's.
class SettingsScreens : public ::testing::Test {
 protected:
  // The forms are global and last for the whole process. The fixture derived from this one runs
  // this step again for its own suite, and the check keeps the forms from being built twice.
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    docs_ = fs::temp_directory_path() / ("kv_settings_" + std::to_string(::getpid()));
    // An earlier process with the same id may have ended before its TearDown. Its saved settings
    // would otherwise still be there to be loaded.
    fs::remove_all(docs_);
    fs::create_directories(docs_);
    SetMyDocumentsFolder(docs_);
    SetGeneralDataDefaults();
    BlindCompatibilityMode = 0;
    opened.clear();
    SetWebAddressOpener(&RecordOpening);
  }
  void TearDown() override {
    SetWebAddressOpener(nullptr);
    BlindCompatibilityMode = 0;
    fs::remove_all(docs_);
  }
  // Finds the live switch for an option number. The default branch hands back the fullscreen
  // switch for kOptionFullscreen and for a number that is no row alike, so callers pass real rows
  // only.
  static ui::Image& Row(int row) {
    switch (row) {
      case kOptionMusic: return gameOptionsScreen->MusicSwitch;
      case kOptionSoundEffects: return gameOptionsScreen->SoundSwitch;
      case kOptionAutoNextTurn: return gameOptionsScreen->AutoTurnSwitch;
      case kOptionLongDelays: return gameOptionsScreen->LongDelaysSwitch;
      case kOptionSlowAnimations: return gameOptionsScreen->SlowAnimationsSwitch;
      case kOptionVeteranMode: return gameOptionsScreen->VeteranSwitch;
      case kOptionNoWarPopups: return gameOptionsScreen->WarPopupsSwitch;
      case kOptionCompatibilityMode: return gameOptionsScreen->CompatibilitySwitch;
      case kOptionCombatLogLink: return gameOptionsScreen->CombatLogSwitch;
      default: return gameOptionsScreen->FullscreenSwitch;
    }
  }
  fs::path docs_;
};

// For each row, clicks the switch on the real screen, saves, puts the defaults back in memory and
// loads. The compatibility mode is left out because it is switched through its own question and
// notice.
TEST_F(SettingsScreens, EverySettingTogglesAndOutlivesARestart) {
  for (int row : {kOptionMusic, kOptionSoundEffects, kOptionAutoNextTurn, kOptionLongDelays, kOptionSlowAnimations,
                  kOptionVeteranMode, kOptionNoWarPopups, kOptionCombatLogLink, kOptionFullscreen}) {
    SCOPED_TRACE(row);
    // Every pass starts from the defaults, so `before` is the row's default and no row flipped
    // earlier is still changed.
    SetGeneralDataDefaults();
    const bool before = GameOptionOn(row);
    // Only the fullscreen row raises a notice. It opens on top of the settings screen during the
    // click, so its script must already be waiting by then.
    if (row == kOptionFullscreen)
      ExpectModal("NoticeDialog", [](ui::Form&) {
        EXPECT_EQ(noticeDialog->Topic.Text(), "Restart");
        Click(noticeDialog->ContinueButton);
      });
    ExpectModal("GameOptionsScreen", [row](ui::Form&) {
      // The pointer has to rest on the row first, since the picture expected below is the one for
      // a row under the pointer.
      ui::testing::MoveMouse(Row(row));
      Click(Row(row));
      if (row == kOptionFullscreen)
        ui::testing::MoveMouse(Row(row));  // back from the notice, which went out the row's light
      EXPECT_EQ(Row(row).PictureName(), GameOptionPicture(row, true)) << "the row under the pointer shows its state";
      Click(gameOptionsScreen->CloseButton);
    });
    startMenu->SettingsClick();
    // Stops here if the click changed nothing, because the round trip through the file would then
    // prove nothing.
    ASSERT_NE(GameOptionOn(row), before);
    ASSERT_FALSE(SaveGeneralData().has_value());
    // Wipes the flipped value from memory. The next check confirms that it is gone, so the value
    // found after loading can only have come from the file.
    SetGeneralDataDefaults();
    ASSERT_EQ(GameOptionOn(row), before);
    LoadGeneralData();
    EXPECT_NE(GameOptionOn(row), before) << "read back after a restart";
  }
}

TEST_F(SettingsScreens, SlowerAnimationsSetAllFourTimers) {
  // 777 is neither the usual 400 nor the slower 800. The first flip still ends at 800 and the
  // second at 400, so flipping writes fixed times and does not scale or add to what was there.
  CombatTimers.PlayerShield = 777;
  FlipGameOption(kOptionSlowAnimations);
  EXPECT_EQ(CombatTimers.PlayerFireGunImage, 800);
  EXPECT_EQ(CombatTimers.EnemyFireGunImage, 800);
  EXPECT_EQ(CombatTimers.PlayerShield, 800);
  EXPECT_EQ(CombatTimers.EnemyShield, 800);
  FlipGameOption(kOptionSlowAnimations);
  EXPECT_EQ(CombatTimers.PlayerShield, 400);
}

// Walks the switch through its three paths: asked and declined, asked and accepted, then turned
// off. Turning on asks a question; turning off only gives a notice.
TEST_F(SettingsScreens, CompatibilityModeAskedKeptOrDeclined) {
  // Set first so that the time to come back at the end is 2,400 ms. With the default 1,200 ms, a
  // switch that merely reset the timers would look the same as one that respects the longer
  // delays.
  FlipGameOption(kOptionLongDelays);  // longer delays: 2,400 ms
  Answer("YesNoQuestion", false);
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  EXPECT_EQ(BlindCompatibilityMode, 0) << "No changes nothing";
  EXPECT_EQ(CombatTimers.PlayerMessage, 2400);

  Answer("YesNoQuestion", true);
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  EXPECT_EQ(BlindCompatibilityMode, 1);
  // While the mode is on, both sides' messages last 100 ms, even though the longer delays are
  // still chosen.
  EXPECT_EQ(CombatTimers.PlayerMessage, 100);
  EXPECT_EQ(CombatTimers.EnemyMessage, 100);

  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->LabelText.Text(),
              "The compatibility mode for the blind and visually impaired has been turned off.");
    Click(noticeDialog->ContinueButton);
  });
  // No answer is queued for this call, as the mode goes off without asking.
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  EXPECT_EQ(BlindCompatibilityMode, 0);
  EXPECT_EQ(CombatTimers.PlayerMessage, 2400) << "the longer delays come back";
}

// Every screen that shows "(Click to turn off!)" turns the mode off through
// the one switch, and every screen's labels follow.
TEST_F(SettingsScreens, EachScreensLabelTurnsTheModeOff) {
  // `label` points into a form that lives on between tests; the struct owns nothing.
  struct Offer {
    const char* name;
    ui::Label* label;
  };
  const Offer offers[] = {{"navigation", &navigationScreen->ScreenReaderLabels[1]},
                          {"starting faction", &factionScreen->BlindCompatibility_LabelSwitch},
                          {"shipyard", &shipyardScreen->ReaderLabelsSwitch},
                          {"ship combat", &shipCombatScreen->CompatibilityModeReaderLabel}};
  // Each pass turns the mode on by the shared switch and off by one screen's label, so it ends
  // with the mode off and the next pass meets the question again.
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.name);
    Answer("YesNoQuestion", true);
    CallScreen(Screens().ToggleBlindCompatibilityMode);
    ASSERT_EQ(BlindCompatibilityMode, 1);
    // The faction screen is not open here, so Qt's isVisible would be false either way.
    // isVisibleTo asks whether the label would show if its screen did.
    EXPECT_TRUE(factionScreen->BlindCompatibility_LabelSwitch.Widget().isVisibleTo(factionScreen));
    ExpectModal("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
    // A label without a handler fails here and is not called.
    ASSERT_TRUE(offer.label->OnClick);
    offer.label->OnClick();
    EXPECT_EQ(BlindCompatibilityMode, 0);
    EXPECT_FALSE(factionScreen->BlindCompatibility_LabelSwitch.Widget().isVisibleTo(factionScreen));
    // The longer delays are off in this test, so the messages return to 1,200 ms and not to 2,400.
    EXPECT_EQ(CombatTimers.PlayerMessage, 1200);
  }
}

// Presses the website button twice within one showing of the credits, answering No and then Yes.
// The address must arrive once, and only from the second press.
TEST_F(SettingsScreens, CreditsOpenTheWebsiteOnlyAfterYes) {
  ExpectModal("CreditsScreen", [](ui::Form&) {
    Answer("YesNoQuestion", false);
    ui::testing::PressAccessible(ui::testing::FindAccessible(creditsScreen, "Visit our website", QAccessible::Button));
    // Lets the press and the question it raises run their course. Checked too early, the empty
    // list would pass even if No did open the address.
    ui::testing::ProcessEvents();
    EXPECT_TRUE(opened.empty());
    Answer("YesNoQuestion", true);
    ui::testing::PressAccessible(ui::testing::FindAccessible(creditsScreen, "Visit our website", QAccessible::Button));
    ui::testing::ProcessEvents();
    // The credits and the start menu name the same version.
    EXPECT_EQ(creditsScreen->VersionLabel.Text(), "Beta 1.0.0");
    EXPECT_EQ(startMenu->VersionLabel.Text(), creditsScreen->VersionLabel.Text());
    Click(creditsScreen->BackButton);
  });
  startMenu->CreditsClick();
  // CreditsClick returns only once the Back button has closed the screen, so both presses are over
  // when the openings are counted.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], kWebsiteAddress);
}

// Each row of the options flips its own setting, and no other, and shows it
// in its own picture: from all off to on and back to off.
TEST_F(SettingsScreens, EachRowFlipsItsOwnSettingAndShowsItInItsOwnPicture) {
  // The settings held in a byte of their own, all zeroed before each row is tried. Rows 4 and 5
  // are missing because their state is read from the combat timers.
  std::uint8_t* const flags[] = {&MusicOn,      &SoundEffectsOn,  &AutoNextTurn,   &VeteranMode,
                                 &WarPopupsOff, &CombatLogLinkOn, &FullscreenMode, &BlindCompatibilityMode};
  // `number` is the two-digit part of the picture's name and does not follow from the row: row 3
  // uses "05" and row 9 uses "12". There is no row 8.
  const struct {
    int row;
    const char* number;
    std::uint8_t* flag;  // none: the combat timers hold the setting
  } rows[] = {{1, "02", &MusicOn},          {2, "03", &SoundEffectsOn},
              {3, "05", &AutoNextTurn},     {4, "06", nullptr},
              {5, "07", nullptr},           {6, "09", &VeteranMode},
              {7, "11", &WarPopupsOff},     {9, "12", &BlindCompatibilityMode},
              {10, "13", &CombatLogLinkOn}, {11, "14", &FullscreenMode}};
  // The loop overwrites the music timer for every row, so its state is kept here and put back at
  // the end.
  const bool timerWasOn = backdropForm->MusicTimer.Enabled();
  const int timerInterval = backdropForm->MusicTimer.Interval();
  // Lists the rows that are on, in rising order. It also looks at 0, 8 and 12, which are no rows,
  // so a flip that lands on a wrong number shows up.
  const auto onRows = [] {
    std::vector<int> on;
    for (int row = 0; row <= 12; ++row)
      if (GameOptionOn(row)) on.push_back(row);
    return on;
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    for (std::uint8_t* flag : flags) *flag = 0;
    // Freshly built intervals count as both timer rows being off, which the next check relies on.
    CombatTimers = CombatTimerIntervals{};
    ASSERT_EQ(onRows(), std::vector<int>{});
    EXPECT_EQ(GameOptionPictureNumber(r.row), r.number);
    EXPECT_EQ(GameOptionPicture(r.row, false), std::string("GameSettings_") + r.number + ".jpg");
    EXPECT_EQ(GameOptionPicture(r.row, true), std::string("GameSettingsMouseOver_") + r.number + ".jpg");
    // The compatibility mode has a switch of its own, with its question.
    const auto flip = [row = r.row] {
      // Flips the flag directly, so no question opens in the middle of the loop.
      if (row == kOptionCompatibilityMode)
        BlindCompatibilityMode = BlindCompatibilityMode == 0 ? 1 : 0;
      else
        FlipGameOption(row);
    };
    // A stopped timer at 5,000 ms is a known start that no row would produce itself. Music must
    // leave it running at 100 ms, and every other row must leave it as it is.
    backdropForm->MusicTimer.SetEnabled(false);
    backdropForm->MusicTimer.SetInterval(5000);
    flip();
    // Comparing the whole list proves two things at once: this row went on, and no other row went
    // with it.
    EXPECT_EQ(onRows(), std::vector<int>{r.row});
    if (r.flag) {
      EXPECT_EQ(*r.flag, 1);
    }
    EXPECT_EQ(GameOptionPicture(r.row, false), std::string("GameSettingsON_") + r.number + ".jpg");
    EXPECT_EQ(GameOptionPicture(r.row, true), std::string("GameSettingsON+_") + r.number + ".jpg");
    // Music turned on starts again almost at once; no other row touches it.
    const bool musicStarts = r.row == kOptionMusic;
    EXPECT_EQ(backdropForm->MusicTimer.Enabled(), musicStarts);
    EXPECT_EQ(backdropForm->MusicTimer.Interval(), musicStarts ? 100 : 5000);
    flip();
    EXPECT_EQ(onRows(), std::vector<int>{});
    if (r.flag) {
      EXPECT_EQ(*r.flag, 0);
    }
    EXPECT_EQ(GameOptionPicture(r.row, false), std::string("GameSettings_") + r.number + ".jpg");
  }
  // The longer delays hold for both sides' messages.
  CombatTimers = CombatTimerIntervals{};
  FlipGameOption(kOptionLongDelays);
  EXPECT_EQ(std::pair(CombatTimers.PlayerMessage, CombatTimers.EnemyMessage), std::pair(2400, 2400));
  FlipGameOption(kOptionLongDelays);
  EXPECT_EQ(std::pair(CombatTimers.PlayerMessage, CombatTimers.EnemyMessage), std::pair(1200, 1200));
  // A number that is no row has no picture number and flips nothing.
  for (const int none : {0, 8, 12}) {
    EXPECT_EQ(GameOptionPictureNumber(none), "") << none;
    FlipGameOption(none);
    EXPECT_EQ(onRows(), std::vector<int>{}) << none;
  }
  SetGeneralDataDefaults();
  // The interval goes back before the timer may be enabled again, so it does not start on the
  // 5,000 ms left by the loop.
  backdropForm->MusicTimer.SetInterval(timerInterval);
  backdropForm->MusicTimer.SetEnabled(timerWasOn);
}

// Music switched off stops what plays at once, not at the end of the piece.
TEST(GameOptionsMusic, SwitchedOffItFallsSilentAtOnce) {
  // Checked before any global is changed, so a missing folder ends the test with nothing to put
  // back.
  ASSERT_FALSE(AssetFolder().empty()) << "KV_ASSET_DIR names the folder of the generated music";
  const std::filesystem::path folder = DataFolder();
  const std::uint8_t musicOn = MusicOn;
  // Takes the place of the sound output and lists the devices that are open. It has to exist
  // before the music starts, so that the channel's device is opened on it.
  RecordingWaveOut system;
  SetDataFolder(AssetFolder());
  MusicOn = 1;
  // Makes the tick choose the intro, whatever was played earlier in the process. The tick is
  // called directly, without waiting for the music timer.
  MusicIntroPlayed = 0;
  MusicTick();
  // The decoder's first buffers arrive as notices, through Qt's queue once the game's application runs.
  ASSERT_TRUE(RunUntilStarted(2, [] { QCoreApplication::processEvents(); }));
  // Shows that channel 2 really has an output before the switch. Otherwise the null check after it
  // would pass on a channel that never played.
  ASSERT_NE(ChannelWaveOuts[2], nullptr) << "the intro plays";
  FlipGameOption(kOptionMusic);
  EXPECT_EQ(MusicOn, 0);
  // No events are processed between the flip and this check, so the device must be closed within
  // the call itself.
  EXPECT_EQ(ChannelWaveOuts[2], nullptr);
  EXPECT_TRUE(system.devices.empty());
  // Channels count from 1 up to and including kOggChannelCount. They are freed while `system`
  // still exists, as it goes at the end of the test.
  for (int c = 1; c <= kOggChannelCount; ++c) FreeOggChannel(c);
  MusicIntroPlayed = 0;
  // Assigned directly, because FlipGameOption would also act on the music timer when turning the
  // music on.
  MusicOn = musicOn;
  SetDataFolder(folder);
}

TEST(WebAddress, OnlyPlainHttpsAddressesOpen) {
  EXPECT_TRUE(IsOpenableWebAddress(kWebsiteAddress));
  for (const char* address : {"http://kestrovan5.example.net/", "file:///etc/passwd", "https://", "javascript:x",
                              "https://a b", "https://host/\n", ""})
    EXPECT_FALSE(IsOpenableWebAddress(address)) << address;
}

// Adds a cleared game and replaced rule hooks to the settings fixture. Level checks and story
// steps are only recorded, so a test sees that a cheat called the rule without the rule acting.
class Cheats : public SettingsScreens {
 protected:
  void SetUp() override {
    SettingsScreens::SetUp();
    ClearGameState();
    // Copied before the first hook is replaced; a later copy would make TearDown restore the
    // recorders.
    saved_ = Rules();
    Rules().CheckLevelUp = [] { ++levelChecks; };
    Rules().PlayStoryStep = [](std::int32_t s, std::int32_t l, std::int32_t story, std::int32_t step) {
      played.push_back({s, l, story, step});
    };
    // Left unset for the tests that don't look at them. A test that counts one of these calls
    // installs its own hook, and TearDown restores the whole table.
    Rules().FitDefaultEquipment = nullptr;
    Rules().RefreshMissionOffers = nullptr;
    levelChecks = 0;
    played.clear();
  }
  void TearDown() override {
    Rules() = saved_;
    SettingsScreens::TearDown();
  }
  // Static because the hooks are lambdas without captures and cannot reach the fixture object. The
  // values outlast a test, so SetUp resets them.
  static inline int levelChecks = 0;
  static inline std::vector<std::array<std::int32_t, 4>> played;
  RuleCalls saved_;
};

// Ordinary, negative and overflowing sums. 2,147,000,000 plus a million would be 2,148,000,000,
// beyond the 32-bit maximum, so the result stops at 2,147,483,647.
TEST_F(Cheats, MoneyAddsAMillionUpToTheTop) {
  for (const auto& [before, after] : {std::pair<std::int32_t, std::int32_t>{5, 1'000'005},
                                      {-2'000'000, -1'000'000},
                                      {2'147'000'000, 2'147'483'647}}) {
    Player[TPlayerRecord::Credits] = before;
    CheatMoney();
    EXPECT_EQ(Player[TPlayerRecord::Credits], after) << before;
  }
}

// Since the level check is only counted here, the level itself does not rise. The test asks for
// some experience and exactly one check.
TEST_F(Cheats, NextPromotionFillsTheLevelsExperience) {
  Player[TPlayerRecord::ExperienceLevel] = 4;
  CheatNextPromotion();
  EXPECT_EQ(levelChecks, 1);
  EXPECT_GT(Player[TPlayerRecord::ExperiencePoints], 0);
}

TEST_F(Cheats, FastStartGivesTheShipOfTheLivery) {
  // Factions 1, 3 and 4 keep their own livery whoever owns the system, while 0 and 5 take the
  // owner's: faction 5 in a system of owner 2 flies livery 2. Livery decides the ship only in row
  // 1, where 1 gives ship 7 and 0 or 3 give ship 6. Rows 2 and 3 give 13 and 16.
  struct Case {
    int row;
    std::int32_t faction, owner, ship, livery;
  };
  // The player's own empire, like a civilian, takes the livery of the system's owner.
  const Case cases[] = {{1, 1, 2, 7, 1},  {1, 3, 2, 6, 3},  {1, 0, 1, 7, 1}, {1, 0, 0, 6, 0},
                        {3, 5, 5, 16, 5}, {3, 5, 2, 16, 2}, {1, 5, 1, 7, 1}, {2, 4, 1, 13, 4},
                        {2, 0, 3, 13, 3}, {2, 1, 1, 13, 1}, {3, 1, 3, 16, 1}};
  // Indexed by row. Rows start at 1, so the first entry is only a filler.
  const std::int32_t credits[] = {0, 100'000, 500'000, 1'000'000};
  for (const Case& c : cases) {
    // Gives each case a number of its own: 52 is faction 5 in a system of owner 2.
    SCOPED_TRACE(c.faction * 10 + c.owner);
    ClearGameState();
    Player[TPlayerRecord::Faction] = c.faction;
    Player[TPlayerRecord::Rank] = 8;  // above the row: no new skills to choose
    Player[TPlayerRecord::ExperienceLevel] = 20;
    // The owner is looked up through the ship's system, so the ship must be placed in the system
    // whose owner is set next.
    PlayerShip[TShipRecord::System] = 4;
    StarSystems[4][TStarSystemRecord::Owner] = c.owner;
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "Done");
      Click(noticeDialog->ContinueButton);
    });
    CheatFastStart(c.row);
    EXPECT_EQ(PlayerShip[TShipRecord::ShipType], c.ship);
    EXPECT_EQ(PlayerShip[TShipRecord::Faction], c.livery);
    EXPECT_EQ(Player[TPlayerRecord::Credits], credits[c.row]);
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipProperty(c.ship, spBaseShields));
    EXPECT_GE(PlayerShip[TShipRecord::Crewmen], GetShipProperty(c.ship, spMinCrew));
    EXPECT_EQ(Player[TPlayerRecord::Rank], 8) << "a player above the floor keeps level and rank";
    EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 20);
  }
}

// Outside any system a civilian's ship takes no livery; a row outside the
// three offers no ship.
TEST_F(Cheats, AFastStartOutsideAnySystemTakesNoLivery) {
  Player[TPlayerRecord::Faction] = 0;
  Player[TPlayerRecord::Rank] = 8;
  Player[TPlayerRecord::ExperienceLevel] = 20;
  PlayerShip[TShipRecord::System] = 0;
  // Static so that the lambda can count without a capture. It keeps its value between runs, hence
  // the reset below.
  static int offerRefreshes;
  offerRefreshes = 0;
  Rules().RefreshMissionOffers = [] { ++offerRefreshes; };
  ExpectModal("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
  CheatFastStart(1);
  EXPECT_EQ(offerRefreshes, 1) << "the mission boards offer anew";
  EXPECT_EQ(PlayerShip[TShipRecord::Faction], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], 6);
  for (const int row : {-1, 0, 4, 1000}) EXPECT_EQ(FastStartShipType(row, 1), 0) << row;
}

// The new ship is fitted and shown, its crew filled up to the ship's least
// (crewmen, officers and pirates all count), and the boards' offers are
// cleared for new ones; a row outside the three changes nothing.
TEST_F(Cheats, AFastStartFitsAndCrewsTheShipAndClearsTheBoards) {
  static int fittings, shown;
  fittings = shown = 0;
  Rules().FitDefaultEquipment = [] { ++fittings; };
  // The fixture's TearDown restores Rules() but not Screens(), so this test keeps a copy and puts
  // it back itself.
  const ScreenCalls savedScreens = Screens();
  Screens().UpdateMoneyAndShields = [] { ++shown; };
  // Ship 7 is what row 1 gives to faction 1, the faction set in the loop.
  const std::int32_t least = GetShipProperty(7, spMinCrew);
  // The first case starts with five crewmen fewer than the least, which must not go below zero.
  ASSERT_GE(least, 5);
  // Crewmen before and after, beside one officer and two pirates.
  for (const auto& [before, after] : {std::pair{least - 5, least - 3}, {least - 3, least - 3}, {least, least}}) {
    SCOPED_TRACE(before);
    ClearGameState();
    fittings = shown = 0;
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = 8;
    Player[TPlayerRecord::ExperienceLevel] = 20;
    PlayerShip[TShipRecord::Crewmen] = before;
    PlayerShip[TShipRecord::Officers] = 1;
    PlayerShip[TShipRecord::Pirates] = 2;
    // Slots 1 and 6 are the ends of the range that is cleared, 0 and 7 lie just outside it. The
    // board at 25 shows that more than one board is cleared. With the refresh hook unset, nothing
    // fills the slots again before they are checked.
    for (const std::size_t slot : {0u, 1u, 6u, 7u}) MissionOffers[4][slot][TMissionRecord::Active] = 1;
    MissionOffers[25][3][TMissionRecord::Active] = 1;
    ExpectModal("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
    CheatFastStart(1);
    // Only the shortfall joins, as crewmen. With least - 5 crewmen, one officer and two pirates,
    // the ship is two short, so two come. From least - 3 upwards nobody is added, and a larger
    // crew is not cut.
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], after);
    EXPECT_EQ(std::pair(PlayerShip[TShipRecord::Officers], PlayerShip[TShipRecord::Pirates]), std::pair(1, 2));
    EXPECT_EQ(fittings, 1);
    EXPECT_GE(shown, 1) << "the new credits and shields are shown";
    EXPECT_EQ(MissionOffers[4][1][TMissionRecord::Active], 0);
    EXPECT_EQ(MissionOffers[4][6][TMissionRecord::Active], 0);
    EXPECT_EQ(MissionOffers[25][3][TMissionRecord::Active], 0);
    EXPECT_EQ(MissionOffers[4][0][TMissionRecord::Active], 1) << "slots 0 and 7 hold no offer";
    EXPECT_EQ(MissionOffers[4][7][TMissionRecord::Active], 1);
  }
  // The log keeps growing through the test, so its length is noted here to show that the refused
  // rows add no dialog.
  const std::size_t dialogs = ModalLog().size();
  for (const int row : {-1, 0, 4}) {
    ClearGameState();
    Player[TPlayerRecord::Credits] = 5;
    PlayerShip[TShipRecord::ShipType] = 2;
    CheatFastStart(row);
    EXPECT_EQ(Player[TPlayerRecord::Credits], 5) << row;
    EXPECT_EQ(PlayerShip[TShipRecord::ShipType], 2) << row;
  }
  EXPECT_EQ(ModalLog().size(), dialogs) << "no notice";
  // Money is shown as it is given.
  shown = 0;
  // Needs the counting hook installed above, so it runs before the screen calls are put back.
  CheatMoney();
  EXPECT_EQ(shown, 1);
  Screens() = savedScreens;
}

// A player below the row's floor takes its level and rank, and chooses a
// skill for each rank gained.
TEST_F(Cheats, FastStartRaisesAPlayerBelowItsFloor) {
  // The floors are rank 3 and level 7 for row 1, rank 5 and level 13 for row 2, rank 6 and level
  // 15 for row 3. Choices are the floor's rank minus the starting rank: 6 - 2 = 4 in row 3. The
  // level decides whether anything rises: in row 2, level 12 is raised, while level 13 keeps rank
  // 3 yet still gets 5 - 3 = 2 choices.
  struct Case {
    int row;
    std::int32_t rank, level, rankAfter, levelAfter, skillChoices;
  };
  const ScreenCalls savedScreens = Screens();
  static int choices = 0;
  Screens().ShowSkillTreeScreen = [](bool viewOnly) {
    EXPECT_FALSE(viewOnly) << "a choice, not a look";
    ++choices;
  };
  // A player already at the floor keeps level and rank, and still picks the skills of the ranks between.
  for (const Case& c :
       {Case{1, 1, 1, 3, 7, 2}, Case{3, 2, 5, 6, 15, 4}, Case{2, 0, 12, 5, 13, 5}, Case{2, 3, 13, 3, 13, 2}}) {
    SCOPED_TRACE(c.row * 10 + c.rank);
    ClearGameState();
    choices = 0;
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = c.rank;
    Player[TPlayerRecord::ExperienceLevel] = c.level;
    // Starts above zero so that the reset shows, also for the player whose level and rank stay.
    Player[TPlayerRecord::ExperiencePoints] = 500;
    ExpectModal("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
    CheatFastStart(c.row);
    EXPECT_EQ(Player[TPlayerRecord::Rank], c.rankAfter);
    EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], c.levelAfter);
    EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], 0);
    EXPECT_EQ(choices, c.skillChoices);
  }
  Screens() = savedScreens;
}

// The same name stands in two stories, and twice in the second. A replay takes the first matching
// step of each story, so step 3 of the second story is passed over and the result is 2.
TEST_F(Cheats, StoryStepReplayedByItsName) {
  StoryTexts.SetText(3, 2, 1, 4, 9, "The old miner");
  StoryTexts.SetText(5, 6, 2, 1, 9, "The old miner");
  StoryTexts.SetText(5, 6, 2, 3, 9, "The old miner");
  EXPECT_EQ(PlayStoryTier("The young miner"), 0);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(PlayStoryTier("The old miner"), 2);
  const std::vector<std::array<std::int32_t, 4>> expected = {{3, 2, 1, 4}, {5, 6, 2, 1}};
  EXPECT_EQ(played, expected) << "each story from its first step of that name";
  // Position and story state are left at the last story replayed, the one at 5 and 6.
  EXPECT_EQ(StoryState[5][6][TStoryStateRecord::NextStep], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::System], 5);
  // The texts are shared by the whole process and TearDown leaves them alone, so they are emptied
  // here for later tests.
  StoryTexts.Clear(25, 11, 11, 12, 11);
}

TEST_F(Cheats, DestroyEnemyOutsideAFightDoesNothing) {
  EnemyShip[TShipRecord::Shields] = 50;
  ExpectModal("CheatScreen", [](ui::Form&) {
    Click(cheatScreen->DestroyEnemyButton);
    // Checked inside the script, while the screen is still open: without a fight the button must
    // not close it either.
    EXPECT_TRUE(cheatScreen->Visible());
    Click(cheatScreen->CloseButton);
  });
  CallScreen(Screens().ShowCheatScreen);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 50);
}

TEST_F(Cheats, NoAgingTogglesItsPicture) {
  NoAgingCheat = false;
  // The flag was set directly, so the picture has to be brought into line before the clicks are
  // judged by it.
  cheatScreen->UpdateNoAgingButton();
  cheatScreen->NoAgingClick();
  EXPECT_TRUE(NoAgingCheat);
  EXPECT_EQ(cheatScreen->NoAgingButton.PictureName(), "CheatsScreenON_10.jpg");
  cheatScreen->NoAgingClick();
  EXPECT_FALSE(NoAgingCheat);
  EXPECT_EQ(cheatScreen->NoAgingButton.PictureName(), "CheatsScreen_10.jpg");
}

}  // namespace

// A reader finds every setting and whether it is on the first time the
// settings open, the compatibility mode never having been on.
TEST_F(SettingsScreens, EverySettingIsReadBeforeTheModeWasEverOn) {
  // Listed in the order in which a reader meets them. Places count on without gaps where row
  // numbers don't: with no row 8, the compatibility mode is row 9 but has place 7, counted from 0.
  const std::pair<int, const char*> settings[] = {
      {kOptionMusic, "Play background music"},
      {kOptionSoundEffects, "Play sound  effects"},
      {kOptionAutoNextTurn, "Next turn automatically starts when no AP\u00B4s left"},
      {kOptionLongDelays, "Longer delays between messages"},
      {kOptionSlowAnimations, "Slower combat animations"},
      {kOptionVeteranMode, "Veteran mode (Only for experienced players)"},
      {kOptionNoWarPopups, "War messages never popup automatically"},
      {kOptionCompatibilityMode, "Compatibility mode for the visually impaired"},
      {kOptionCombatLogLink, "Show combat log link in combat screen (BETA)"},
      {kOptionFullscreen, "Fullscreen mode (adjusts screen resolution)"}};
  ExpectModal("GameOptionsScreen", [&settings](ui::Form&) {
    // The ten are one list, each switch its item by its place: "1 of 10".
    QAccessibleInterface* list = ui::testing::Accessible(&gameOptionsScreen->Switches);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 10);
    int place = 0;
    for (const auto& [row, name] : settings) {
      SCOPED_TRACE(name);
      QAccessibleInterface* node = ui::testing::FindAccessible(gameOptionsScreen, name);
      // Stops at a name that is not found, before the node is used.
      ASSERT_NE(node, nullptr);
      // The node must stand for the very switch that the mouse clicks, not for a separate element
      // of the same name.
      EXPECT_EQ(node->object(), &Row(row));
      EXPECT_EQ(node->role(), QAccessible::ListItem);
      EXPECT_TRUE(node->state().checkable);
      EXPECT_EQ(node->state().checked, GameOptionOn(row));
      EXPECT_EQ(list->indexOfChild(node), place++);
    }
    Click(gameOptionsScreen->CloseButton);
  });
  startMenu->SettingsClick();
}
