// The screenshot tool's samples of the start menu, the new character's screens, the dialogs and notices, the game
// settings, credits, cheats and high scores.

#include "frontend/backdrop.h"
#include "frontend/cheat_screen.h"
#include "frontend/credits_screen.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/game_options.h"
#include "frontend/game_options_screen.h"
#include "frontend/high_score_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/start_menu.h"
#include "state/general_data.h"
#include "state/high_scores.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/sample_kit.h"
#include "tools/screenshot/veteran_officer.h"

namespace {

// The tutorial's panel, strip and arrow as the navigation screen carries them.
class TutorialSample : public ui::Form, public ui::TutorialMessagePanels {
 public:
  // The form base is listed first, so the 800 by 600 form already exists when the tutorial panels
  // receive it as their parent. The members below are built next and the body runs last, which is
  // why it can use the panels, the picture and the arrow alike.
  TutorialSample() : ui::Form("TutorialPanels", 800, 600, {.caption = "Tutorial"}), ui::TutorialMessagePanels(this) {
    Screen.LoadPicture("TravelScreen_Interface1.jpg");
    // Adjacent string pieces are joined without anything between them, so each piece has to carry
    // its own blank at the break. The same holds for the other long captions below.
    TutorialMessage_Text1.SetCaption(
        "This is the main screen of the game. From here you reach every other screen. Your first task is a "
        "trade: buy goods cheaply here and sell them at a profit elsewhere in this system.");
    TutorialMessage_Text2.SetCaption("Click on the \"TRADE\" icon displayed in the control panel at the bottom.");
    ShowTutorialMessage(8, 22);
    // The point lies 551 down a form 600 high, so the arrow aims at the bottom strip of the
    // picture, where the second text tells the player to click.
    TutorialClick_Panel.PointAt(362, 551);
    // The minimized strip is shown in addition to the message, so that one picture covers both.
    // Its left edge is set before it appears.
    TutorialMessage_Panel_Minimized.SetLeft(560);
    TutorialMessage_Panel_Minimized.Show();
  }
  ui::Image Screen{this, "Screen", 0, 0, 800, 600};
  // This must stay declared above the arrow. Members are built in the order of their declaration,
  // and the arrow's constructor takes a reference to this timer; on destruction the arrow goes
  // first, so it does not outlive the timer either.
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};
};

}  // namespace

// Entries come in three forms. Sample names a form type and a function that fills it, SampleAs is
// also given the global pointer of that screen, and a plain ScreenSample creates its form itself.
// Each name is used once, with a suffix telling variants of one screen apart. Several fillers
// write game-wide variables such as MusicOn or PlayerName, so a new entry should set every value
// it depends on.
std::vector<ScreenSample> FrontendSamples() {
  return {
      Sample<BackdropForm>("BackdropForm", [](BackdropForm&) {}),
      Sample<TutorialSample>("TutorialPanels", [](TutorialSample&) {}),
      // The tutorial on a few of its screens, each at one of its steps.
      Sample<FactionScreen>("FactionScreen_Tutorial",
                            [](FactionScreen& f) {
                              // Static, because the form is still in use after this function has
                              // returned, and choices on the stack would be gone by then. Each
                              // filler has its own object, so a pick in one sample does not show
                              // up in another. It is constructed only once: a second run of the
                              // same filler would meet what the first one left in it.
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              // The step comes last, on a form that already has its choices. The
                              // screen type can be deduced here because the form is of the
                              // pointer's own type; a sample class derived from the screen has to
                              // name the type explicitly.
                              AtTutorialStep(f, factionScreen, tsChooseFaction);
                            }),
      Sample<NameScreen>("NameScreen_Tutorial",
                         [](NameScreen& f) {
                           static NewCharacterChoices choices;
                           f.Prepare(choices);
                           AtTutorialStep(f, nameScreen, tsChooseName);
                         }),
      Sample<ProfessionScreen>("ProfessionScreen_Tutorial",
                               [](ProfessionScreen& f) {
                                 static NewCharacterChoices choices;
                                 f.Prepare(choices);
                                 // Picked before the tutorial step is applied, so the step appears
                                 // over a screen with a profession already chosen.
                                 f.PickProfession(4);
                                 AtTutorialStep(f, professionScreen, tsChooseProfession);
                               }),
      Sample<StartMenu>("StartMenu",
                        [](StartMenu& f) {
                          f.TopFrame.LoadPicture("Start_Interface1.jpg");
                          f.TitleFrame.LoadPicture("Start_Interface2.jpg");
                          f.FlashLight.LoadPicture("Start_Interface3.jpg");
                          // Switched off explicitly, so this sample shows the bare menu whatever
                          // state the hint would otherwise be in. The next entry is its
                          // counterpart with the hint on.
                          f.ShowTutorialHint(false);
                        }),
      // The first starts: the hint to the tutorial beside the buttons, over
      // what lies beneath the menu.
      ScreenSample{"StartMenu_TutorialHint",
                   [] {
                     // This entry builds the menu itself, so it repeats the three pictures of the
                     // plain sample. A change to the menu's pictures has to be made in both
                     // places.
                     auto menu = std::make_unique<StartMenu>();
                     menu->TopFrame.LoadPicture("Start_Interface1.jpg");
                     menu->TitleFrame.LoadPicture("Start_Interface2.jpg");
                     menu->FlashLight.LoadPicture("Start_Interface3.jpg");
                     // The menu is shown first and the hint is turned on afterwards, on a menu
                     // that is already visible.
                     menu->Show();
                     menu->ShowTutorialHint(true);
                     // The move hands the menu over to the caller and leaves the local pointer
                     // empty. Naming the base type makes the function return a pointer to a
                     // general form, as the other hand-built samples do.
                     return std::unique_ptr<ui::Form>(std::move(menu));
                   },
                   true},
      Sample<PictureMessage>("PictureMessage",
                             [](PictureMessage& d) {
                               d.Topic.SetCaption("Lifepod:");
                               d.LabelText.SetCaption(
                                   "You open the lifepod. The crew is dead, but you are able to download information "
                                   "about hidden locations [Hint: See travel map for newly spawned locations].");
                               d.Picture.LoadPicture("lifepodr.jpg");
                             }),
      Sample<PictureQuestion>(
          "PictureQuestion",
          [](PictureQuestion& d) {
            d.Topic.SetCaption("Prisoners");
            d.LabelText.SetCaption(
                "The crew of the captured vessel waits in the cargo hold. What shall be done with them?");
            d.FirstAnswerLabel.SetCaption("Ransom");
            d.SecondAnswerLabel.SetCaption("Capture");
          }),
      Sample<NoticeDialog>("NoticeDialog",
                           [](NoticeDialog& d) {
                             d.Topic.SetCaption("Not enough credits");
                             // The accent in this caption is not an ASCII character, so the file's
                             // encoding has to survive any edit.
                             d.LabelText.SetCaption("You can´t afford this upgrade.");
                           }),
      // The longest notice of a day.
      Sample<NoticeDialog>(
          "NoticeDialog_Loan",
          [](NoticeDialog& d) {
            d.Topic.SetCaption("Loan");
            d.LabelText.SetCaption(
                "You have not paid back your debt in time. The loan is automatically renewed with a doubled interest "
                "rate!");
          }),
      Sample<NoticeDialog>(
          "NoticeDialog_file_error",
          [](NoticeDialog& d) {
            d.Topic.SetCaption("File error");
            // A stress case for wrapping: a long path without blanks and a 13-digit size. The size
            // is 2 to the power of 40, far above the 2076 bytes the text gives as the limit.
            // Nothing is read from disk; the message is fixed text.
            d.LabelText.SetCaption(
                "\"/home/mira/Documents/Kestrovan5/GeneralData.int\" could not be read: it is too large "
                "(1099511627776 bytes; at most 2076). Settings and high scores are the defaults for now, and the file "
                "is "
                "left as it is.");
          }),
      Sample<YesNoQuestion>("YesNoQuestion",
                            [](YesNoQuestion& d) {
                              d.Topic.SetCaption("Quit game?");
                              d.LabelText.SetCaption(
                                  "Do you really want to quit the game? Unsaved progress will be lost.");
                            }),
      Sample<EncounterAlert>("EncounterAlert",
                             [](EncounterAlert& d) {
                               d.Topic.SetCaption("Hostile encounter!");
                               d.Subheading.SetCaption("\"Marauder\" class");
                               d.Picture.LoadPicture("Message_SampleShip.jpg");
                               d.LabelText.SetCaption(
                                   "A pirate vessel drops out of hyperspace and locks its weapons on your ship.");
                             }),
      Sample<ExperienceNotice>("ExperienceNotice",
                               [](ExperienceNotice& d) {
                                 d.Picture.LoadPicture("Message_SampleReward.jpg");
                                 d.LabelText.SetCaption("You received 250 experience points.");
                               }),
      Sample<RewardNotice>("RewardNotice",
                           [](RewardNotice& d) {
                             d.Picture.LoadPicture("Message_SampleReward.jpg");
                             d.LabelText.SetCaption("You received 12,500 credits.");
                           }),
      // The day tick's tycoon bonus, the longest text this dialog gets from a day.
      Sample<RewardNotice>(
          "RewardNotice_Tycoon",
          [](RewardNotice& d) {
            d.Picture.LoadPicture("treasurer.jpg");
            // The percentage and the sum are fixed text, not calculated. The seven-digit sum helps
            // to make the caption long.
            d.LabelText.SetCaption(
                "Your different investments (\"Advanced Tycoon ability\") increase your wealth by 10%. You receive $ "
                "1,234,567.");
          }),
      Sample<EventNotice>("EventNotice",
                          [](EventNotice& d) {
                            d.Topic.SetCaption("Galactic news");
                            d.Subheading.SetCaption("Star date 2453");
                            d.Picture.LoadPicture("news.jpg");
                            d.LabelText.SetCaption(
                                "The Syndicate declared war on the Federation. Traders are advised to avoid the "
                                "border systems until the fleets withdraw.");
                          }),
      Sample<MarriageProposal>("MarriageProposal",
                               [](MarriageProposal& d) {
                                 d.Picture.LoadPicture("Message_SamplePortrait.jpg");
                                 d.Topic.SetCaption("A proposal");
                                 d.LabelText.SetCaption(
                                     "After all these years among the stars, will you settle down and marry?");
                                 d.YesKeyButton.SetCaption("Yes");
                                 d.NoKeyButton.SetCaption("Not yet");
                               }),
      // The settings with music, sound, veteran mode and the log link on, the
      // pointer over "Longer delays".
      SampleAs<GameOptionsScreen>("GameOptionsScreen", gameOptionsScreen,
                                  [](GameOptionsScreen& f) {
                                    // The four settings are game-wide variables, not fields of the
                                    // form, so they are set before the refresh that brings the
                                    // screen in line with them.
                                    MusicOn = 1;
                                    SoundEffectsOn = 1;
                                    VeteranMode = 1;
                                    CombatLogLinkOn = 1;
                                    f.UpdateGameOptionsScreen();
                                    // Hovering follows the refresh, so the highlight goes onto
                                    // buttons that already show their settings.
                                    f.Buttons.Hover(kOptionLongDelays);
                                  }),
      SampleAs<CreditsScreen>("CreditsScreen", creditsScreen, [](CreditsScreen&) {}),
      // The cheats with the no-aging toggle on and the pointer over a fast start.
      SampleAs<CheatScreen>("CheatScreen", cheatScreen,
                            [](CheatScreen& f) {
                              // Setting the flag alone does not touch the button; the update on
                              // the next line makes it follow.
                              NoAgingCheat = true;
                              f.UpdateNoAgingButton();
                              f.Buttons.Hover(kCheatCommanderStart);
                              f.StoryBox.SetText("The old miner");
                            }),
      // The character screens of a new game: the Coalition picked, a name
      // typed, the bounty hunter with an ability described.
      Sample<FactionScreen>("FactionScreen",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              // Faction 3 is the Coalition; the next sample picks 4, the
                              // Syndicate.
                              f.PickFaction(3);
                            }),
      Sample<FactionScreen>("FactionScreen_Syndicate",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              f.PickFaction(4);
                            }),
      Sample<FactionScreen>("FactionScreen_blind",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              // The mode is on only while the faction is picked, so whatever it
                              // changes must reach the form during that call. It is set back to 0
                              // at once, which keeps it from spilling over into other samples.
                              BlindCompatibilityMode = 1;
                              f.PickFaction(2);
                              BlindCompatibilityMode = 0;
                            }),
      Sample<NameScreen>("NameScreen",
                         [](NameScreen& f) {
                           static NewCharacterChoices choices;
                           f.Prepare(choices);
                           // The name goes in before Next is pressed, so the handler meets a
                           // filled box.
                           f.NameBox.SetText("Mira Vance");
                           f.NextClick();
                         }),
      Sample<ProfessionScreen>("ProfessionScreen",
                               [](ProfessionScreen& f) {
                                 static NewCharacterChoices choices;
                                 // Assigned before Prepare, so the screen is set up for a
                                 // Coalition character; the other profession samples leave the
                                 // faction at its default. Unlike the construction of the static
                                 // object, this assignment runs on each call.
                                 choices.faction = 3;
                                 f.Prepare(choices);
                                 f.PickProfession(4);
                               }),
      Sample<ProfessionScreen>("ProfessionScreen_AbilityPopup",
                               [](ProfessionScreen& f) {
                                 static NewCharacterChoices choices;
                                 f.Prepare(choices);
                                 f.PickProfession(2);
                                 // Calls the mouse handler directly with the ability's own
                                 // control, as a press on it would. The profession is picked
                                 // beforehand, so the description opens over its abilities.
                                 f.AbilityMouseDown(f.CombatAbility2);
                               }),
      // The table just after the captain's retirement entered it at place 2.
      SampleAs<HighScoreScreen>("HighScoreScreen", highScoreScreen,
                                [](HighScoreScreen& f) {
                                  SetUpVeteranOfficer();
                                  // The defaults have to precede the insertion below, or they
                                  // would replace the table together with the new entry.
                                  SetGeneralDataDefaults();  // the table a clean install starts with
                                  // InsertHighscore is given only the score, so the name has to be
                                  // in place before the call. Setting it after the officer's
                                  // set-up also keeps that step from overriding it.
                                  PlayerName = "Mara Voss";
                                  // The insertion runs first, as the argument, and its result
                                  // tells the screen which entry to mark.
                                  f.MarkNewestEntry(InsertHighscore(183'700));
                                  // This call takes no form and so relies on the global screen
                                  // pointer, which is why the sample uses SampleAs. It comes last,
                                  // when both the entry and its mark are in place.
                                  UpdateHighscoreScreen();
                                }),
  };
}
