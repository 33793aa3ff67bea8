#pragma once
// Calls from the game rules into the screens. The rules never see a widget:
// each screen installs its handler here when it is created, and a call whose
// screen is not installed (as in rule tests) does nothing.

#include <cstdint>
#include <string>

struct ScreenCalls {
  // Hides the screens and panels that must not survive a cleared game state:
  // the navigation screen's options and target-description panels, the trade
  // window with its trade panel, and the mission window.
  void (*HideNavigationPanels)() = nullptr;
  void (*HideTradeWindow)() = nullptr;
  void (*HideMissionWindow)() = nullptr;
  // Redraws the navigation screen (redraw 1 also redraws the system map).
  void (*UpdateTravelScreen)(std::int32_t redraw, std::int32_t system) = nullptr;
  // Refreshes the money and shield display of the navigation screen.
  void (*UpdateMoneyAndShields)() = nullptr;
  // Refreshes the trade window's goods table and the navigation screen's
  // per-location price labels (the data comes from trade/trade_panel.h).
  void (*UpdateTradePanel)() = nullptr;
  // The mission status window MissionWindow: whether it is shown, and the mission
  // command that toggles it (or opens the missions screen without a mission).
  bool (*IsMissionWindowShown)() = nullptr;
  void (*OpenMissionScreen)() = nullptr;
  // Writes the mission window's texts from CurrentMission (neither shows nor hides it).
  void (*ShowCurrentMissionBriefing)() = nullptr;
  // The tutorial's step routines: leaving the current step and entering the next.
  void (*TutorialLeaveStep)(std::int32_t step) = nullptr;
  void (*TutorialEnterStep)(std::int32_t step) = nullptr;
  // Redraws the ship-combat screen's ability bar: visibility and on/off picture
  // of the twelve ability buttons.
  void (*UpdateCombatAbilityBar)() = nullptr;

  // The ship-combat screen ShipCombatScreen. The fight's rules (combat/) change the
  // fight's state and then ask the screen to redraw the elements they changed;
  // each redraw reads the state itself (PlayerShip, EnemyShip, PlayerEffects,
  // EnemyEffects, the volleys, CombatSituation, AbilityBar).
  // Shows ShipCombatScreen modally; returns when it has closed. Closing clears
  // ShipCombatOver and closes the combat log window.
  void (*ShowShipCombatScreen)() = nullptr;
  // Closes ShipCombatScreen; the caller has set ShipCombatOver to 1 first.
  void (*CloseShipCombatScreen)() = nullptr;
  // The boarding screen BoardingScreen, shown modally from inside a boarding attempt
  // once the boarding party is through the airlock; the crew fight happens there.
  void (*ShowBoardingScreen)() = nullptr;
  // The music of a crew fight, started by a boarding that succeeds.
  void (*PlayCrewCombatMusic)() = nullptr;
  // Stops the crew fight's music on the channel that plays it (a jingle there is left alone).
  void (*StopCrewCombatMusic)() = nullptr;
  // The boarding screen's redraw of the crew counts, the area pictures and its
  // screen-reader labels; and its close once the boarding has ended (the caller
  // has set CrewCombatOver to 1 first).
  void (*RefreshCrewCombat)() = nullptr;
  void (*CloseBoardingScreen)() = nullptr;
  // The set-up's screen reset: hides the twelve ability panels and sets the
  // buttons' tags to -1, hides the sixteen effect icons with their tags 0, stops
  // TimerPlayerMessage and hides the player's message. Both radar images forget
  // the picture they hold, so that the first radar redraw of the fight loads its
  // picture (a countdown of 0 never shows the picture of an earlier fight).
  void (*ResetCombatScreen)() = nullptr;
  // Loads the ship, shield, firing and missile pictures of both sides named by
  // GetCombatShipPictures (combat/combat_pictures.h), sizes them by the ships'
  // relative class, and shows each ship's normal picture in its primary picture.
  void (*LoadCombatShipPictures)() = nullptr;
  // The single redraws of the combat screen: both shield bars; both
  // action-point gauges (the rules cap the player's points first); both missile
  // panels; the sixteen effect icons; both reinforcement radars; the hints of
  // buttons 4 to 12; the twenty screen-reader labels. The shield, gauge and radar
  // redraws refresh the screen-reader labels themselves.
  void (*UpdateShieldPictures)() = nullptr;
  void (*UpdateActionPointDisplay)() = nullptr;
  void (*UpdateMissileVolleys)() = nullptr;
  void (*UpdateActiveModifiers)() = nullptr;
  void (*UpdateReinforcementRadar)() = nullptr;
  void (*UpdateAbilityHints)() = nullptr;
  void (*UpdateCombatScreenReaderLabels)() = nullptr;
  // The visibility of the link "Click to display combat log!".
  void (*UpdateCombatLogLink)() = nullptr;
  // The situation's display: SpecialEventPanel shown exactly while
  // CombatSituation is active, the scenery pictures of asteroids (kind 3) and
  // mines (kind 4), both ship pictures at half size for long range (kind 1) and
  // back to their normal sizes once that situation has ended.
  void (*ShowCombatSituation)() = nullptr;
  // A message in one side's panel (side 0 the player, 1 the enemy): topic and
  // text shown, that side's message timer started (it hides them again). The
  // enemy's timer then calls ResumeEnemyTurn (combat/turn_engine.h). The rules
  // write the matching combat-log line themselves.
  void (*ShowCombatMessage)(std::int32_t side, const std::string& topic, const std::string& text) = nullptr;
  // Starts one side's message timer without a new message (the enemy's actions
  // that are told in the combat log alone still pace its turn by the timer).
  void (*StartCombatMessageTimer)(std::int32_t side) = nullptr;
  // The gun-fire animation of the attacking side (0 player, 1 enemy): its fire
  // timer restarted with Tag 0, its firing picture in its primary picture.
  void (*ShowCombatGunFire)(std::int32_t side) = nullptr;
  // The hit flash of the struck side: its shield picture in its primary picture
  // and its shield timer started.
  void (*ShowCombatHitFlash)(std::int32_t side) = nullptr;
  // Enables or disables the End-turn label Label1.
  void (*SetCombatEndTurnEnabled)(bool enabled) = nullptr;
  // Hides the InfoPanel and stops the PopupTimer.
  void (*HideCombatInfoPanel)() = nullptr;
  // The combat log CombatLogWindow: empties it; appends one line in a colour
  // ($00BBGGRR: kCombatLogWhite, kCombatLogPlayer, kCombatLogEnemy of
  // combat/combat_log.h). New text after the line is white again.
  void (*ClearCombatLog)() = nullptr;
  void (*AddCombatLogLine)(const std::string& text, std::uint32_t colour) = nullptr;
  // The navigation screen NavigationScreen and the flight screen FlightScreen are hidden while a
  // fight is shown and shown again afterwards; the navigation screen closes
  // (GameEnded set) when the game ends in a fight.
  void (*HideNavigationScreen)() = nullptr;
  void (*ShowNavigationScreen)() = nullptr;
  void (*CloseNavigationScreen)() = nullptr;
  // Shows the flight screen again after a fight; it is still in its modal loop
  // (hidden with HideFlightScreen below).
  void (*RestoreFlightScreen)() = nullptr;
  // The backdrop form's music timer and the start menu's two timers, paused
  // while the general data is read or written.
  void (*StopMusicTimer)() = nullptr;
  void (*StartMusicTimer)() = nullptr;
  void (*StopStartMenuTimers)() = nullptr;
  void (*StartStartMenuTimers)() = nullptr;
  // Makes the screens of a game (the character screens, the navigation screen
  // and every screen a game reaches) when the program has not made them yet:
  // the start menu asks for them as the player heads into a game. Made
  // already, it does nothing.
  void (*MakeGameScreens)() = nullptr;

  // The general dialogs, each shown modally; the call returns when the player
  // has pressed a button. The question dialogs leave their answer in
  // PictureQuestionResult / YesNoQuestionResult (1 the first answer, 2 the second).
  // PictureMessage: topic, text, picture file.
  void (*ShowMessage1)(const std::string& topic, const std::string& text, const std::string& picture) = nullptr;
  // PictureQuestion: topic, text, picture file and the captions of the two answers.
  void (*ShowMessage2)(const std::string& topic, const std::string& text, const std::string& picture,
                       const std::string& answer1, const std::string& answer2) = nullptr;
  // NoticeDialog, the notice: topic, text.
  void (*ShowMessage3)(const std::string& topic, const std::string& text) = nullptr;
  // YesNoQuestion, the yes/no question: topic, text.
  void (*ShowMessage4)(const std::string& topic, const std::string& text) = nullptr;
  // EncounterAlert, the hostile-encounter alert: picture file, topic, the line under
  // the topic (faction and ship name), text.
  void (*ShowMessage5)(const std::string& picture, const std::string& topic, const std::string& line,
                       const std::string& text) = nullptr;
  // ExperienceNotice (experience) and RewardNotice (credits or loot): picture file, text.
  void (*ShowMessage6)(const std::string& picture, const std::string& text) = nullptr;
  void (*ShowMessage7)(const std::string& picture, const std::string& text) = nullptr;
  // EventNotice, the event dialog: picture file, topic, second heading, text.
  void (*ShowMessage8)(const std::string& picture, const std::string& topic, const std::string& topic2,
                       const std::string& text) = nullptr;
  // The story screen StoryScreen as a picture dialog: picture file, heading, text
  // and the captions of the two choices ("N/A": no second choice). The answer
  // is left in StoryChoice (0 closed without a choice).
  void (*ShowPictureDialog)(const std::string& picture, const std::string& heading, const std::string& text,
                            const std::string& choice1, const std::string& choice2) = nullptr;
  // MarriageProposal, the marriage proposal: picture, topic, text, the two answers' captions (MarriageProposalResult).
  void (*ShowMessage10)(const std::string& picture, const std::string& topic, const std::string& text,
                        const std::string& answer1, const std::string& answer2) = nullptr;
  // EventNotice with its score line shown under the text (the new chance's life
  // points): picture file, topic, second heading, text, score line.
  void (*ShowMessage8WithScore)(const std::string& picture, const std::string& topic, const std::string& topic2,
                                const std::string& text, const std::string& score) = nullptr;

  // Whether the navigation screen NavigationScreen is shown (false while none is installed).
  bool (*IsNavigationScreenShown)() = nullptr;
  // Whether the flight screen FlightScreen is shown (false while none is installed).
  bool (*IsFlightScreenShown)() = nullptr;
  // The flight screen FlightScreen. Show runs it modally until its close is
  // accepted; Update takes its count, picture and timer from the flight's
  // countdown (navigation/flight.h); Close asks it to close (nothing when it
  // is not shown).
  void (*ShowFlightScreen)() = nullptr;
  void (*UpdateFlightScreen)() = nullptr;
  void (*HideFlightScreen)() = nullptr;
  void (*CloseFlightScreen)() = nullptr;
  // Redraws the space-object icons SpaceObjectIcons 1..4 of the navigation screen's system map.
  void (*UpdateSpaceObjectIcons)() = nullptr;
  // Shows or hides the navigation screen's invasion alert for the ship's system.
  void (*UpdateOptionButtons)() = nullptr;
  // Places the navigation screen's mission cursor (after a mission is accepted or advanced).
  void (*PlaceMissionCursor)() = nullptr;
  // Shows or hides the navigation screen's labels of the compatibility mode for
  // the blind (after every switch of the mode).
  void (*UpdateTravelScreenReaderLabels)() = nullptr;
  // Shows the fleet command screen FleetCommandScreen modally.
  void (*ShowFleetCommandScreen)() = nullptr;
  // The company screen CompanyScreen, on the company at the ship's place: Update
  // redraws it from the company's record; Show redraws it and shows it
  // modally (the planet screen's company command).
  void (*UpdateCompanyScreen)() = nullptr;
  void (*ShowCompanyScreen)() = nullptr;
  // Redraws the planet screen PlanetScreen (after a company was closed).
  void (*UpdatePlanetScreen)() = nullptr;
  // The planet screen PlanetScreen for the ship's place, refreshed and shown modally
  // (the landing); its close from outside (a story sending the player back to
  // space, the retirement), which lifts its close guard first.
  void (*ShowPlanetScreen)() = nullptr;
  void (*ClosePlanetScreen)() = nullptr;
  // Redraws the governor's office GovernorScreen (after a talk or bribe changed it).
  void (*UpdateGovernorScreen)() = nullptr;
  // The pirate hideout screen PirateHideoutScreen: its refresh, shown modally (the landing
  // at a known hideout), and its close from outside.
  void (*UpdatePirateHideoutScreen)() = nullptr;
  void (*ShowPirateHideoutScreen)() = nullptr;
  void (*ClosePirateHideoutScreen)() = nullptr;
  // The own-system screen SystemManagementScreen closed from outside (a story sending the
  // player back to space).
  void (*CloseSystemManagementScreen)() = nullptr;
  // The spaceport bar BarScreen closed from outside (the retirement).
  void (*CloseBarScreen)() = nullptr;
  // The skill tree SkillTreeScreen built and shown modally: in view mode from the
  // personal status screen, in choose mode from the level-up, the medals and
  // the story outcome that grants a skill.
  void (*ShowSkillTreeScreen)(bool viewOnly) = nullptr;
  // The fleet-battle screen FleetBattleScreen redrawn and shown modally; the battle was
  // set up before (the starters' protocol).
  void (*ShowFleetBattleScreen)() = nullptr;
  // The fleet-battle screen's set-up reset: screen-reader labels shown or hidden, panels placed, symbols hidden at
  // home.
  void (*ResetFleetBattleScreen)() = nullptr;
  // Moves the enemy's first large symbol to the starbase's place.
  void (*PlaceFleetBattleStarbase)() = nullptr;
  // Redraws the fleet-battle screen's symbols, panels and bars from the fleets and selections.
  void (*RedrawFleetBattle)() = nullptr;
  // Refreshes the shield bars and spoken shield texts of both fleet-battle info panels.
  void (*ShowFleetShieldBars)() = nullptr;
  // Closes the fleet-battle screen FleetBattleScreen (the caller has set FleetBattleOver first).
  void (*CloseFleetBattleScreen)() = nullptr;
  // Starts or stops the escort duel's timer; the four command buttons are disabled while it runs.
  void (*SetFleetDuelTimer)(bool running) = nullptr;
  // The own-system screen SystemManagementScreen for the ship's system, refreshed and shown
  // modally (the governor office's command in a system of the player's own faction).
  void (*ShowSystemManagementScreen)() = nullptr;
  // Shows the promotion screen PromotionScreen modally for a medal: the line above the
  // award, the citation, the award name, its second line, background and medal pictures.
  void (*ShowMedalAward)(const std::string& line, const std::string& citation, const std::string& award,
                         const std::string& awardLine2, const std::string& background,
                         const std::string& medal) = nullptr;
  // Shows the promotion screen PromotionScreen modally as the level-up filled it (career/promotion_award.h).
  void (*ShowPromotionScreen)() = nullptr;

  // The retirement's score screen RetirementScoreScreen (the rank and medals step, over
  // the dress uniform): second heading, text and score line, shown modally.
  void (*ShowRetirementScoreScreen)(const std::string& topic2, const std::string& text,
                                    const std::string& score) = nullptr;
  // The retirement's outcome ladder RetirementLadder: the rung (1..10), its title and the career text, shown modally.
  void (*ShowRetirementOutcome)(std::int32_t step, const std::string& title, const std::string& text) = nullptr;
  // The high-score screen HighScoreScreen redrawn and shown modally, its newest entry (place 1..5, 0 none) marked.
  void (*ShowHighscoreScreen)(std::int32_t newPlace) = nullptr;

  // What the navigation screen's commands open, installed by the screens and
  // rules that build them. The landing at the selected location; the flights
  // to a location slot or a space-object slot (negative) of a system.
  void (*LandAtSelectedLocation)() = nullptr;
  void (*StartFlight)(std::int32_t location, std::int32_t system) = nullptr;
  void (*StartFlightToSpaceObject)(std::int32_t object, std::int32_t system) = nullptr;
  // The galaxy map GalaxyMap shown modeless on a system: the system it showed
  // deselected, the given one selected, its legend placed, in front. With
  // `setPricesSystem` the prices window takes the system when it shows none
  // yet (the navigation screen's opening does, the missions screen's does not).
  void (*ShowGalaxyMap)(std::int32_t system, bool setPricesSystem) = nullptr;
  // The trade window TradeWindow shown modeless with its trade panel; whether it is shown.
  void (*ShowTradeWindow)() = nullptr;
  bool (*IsTradeWindowShown)() = nullptr;
  // A location screen opening over the navigation screen: the trade window,
  // when shown, is closed and set to reopen when that screen activates.
  void (*CloseTradeWindowForLocationScreen)() = nullptr;
  // The navigation screen's news lines redrawn, and the news dialog of a row.
  void (*UpdateNewsAndLog)() = nullptr;
  void (*ShowNewsItem)(std::int32_t row) = nullptr;
  // The mission window MissionWindow in front with the accepted mission's briefing.
  void (*ShowMissionWindow)() = nullptr;
  // The sensor screen SensorScreen modally, its contacts selected and its timer run.
  void (*ShowSensorScreen)() = nullptr;
  // The campaign screen CampaignScreen modally, refreshed.
  void (*ShowCampaignScreen)() = nullptr;
  // The personal status PersonalStatusScreen, ship status ShipStatusScreen, game options GameOptionsScreen and
  // cheat CheatScreen screens, each refreshed and shown modally.
  void (*ShowPersonalStatusScreen)() = nullptr;
  void (*ShowShipStatusScreen)() = nullptr;
  // The ship status screen ShipStatusScreen filled with the enemy ship of the running
  // fight and shown modally.
  void (*ShowEnemyShipStatusScreen)() = nullptr;
  // The crew hiring screen CrewHiringScreen, refreshed and shown modally (from the
  // planet screen, the bar and the pirate outpost).
  void (*ShowCrewHiringScreen)() = nullptr;
  void (*ShowGameOptionsScreen)() = nullptr;
  void (*ShowCheatScreen)() = nullptr;
  // The shipyard ShipyardScreen, opened from the planet screen: its slots filled for
  // the owner of the ship's location, slot 1 shown, then shown modally. Its
  // screen-reader labels are refreshed by every switch of the compatibility mode.
  void (*ShowShipyardScreen)() = nullptr;
  void (*UpdateShipyardScreenReaderLabels)() = nullptr;
  // The game options' switch of the compatibility mode for the blind, and the
  // tutorial's question whether to stop.
  void (*ToggleBlindCompatibilityMode)() = nullptr;
  // The game settings GameOptionsScreen redrawn from the settings (after the switch
  // of the compatibility mode, which the settings screen shows as a row).
  void (*UpdateGameOptionsScreen)() = nullptr;
  // The labels of the compatibility mode on the skill tree SkillTreeScreen, the
  // starting-faction screen FactionScreen and the equipment screen EquipmentScreen, shown
  // or hidden by the mode.
  void (*UpdateSkillTreeScreenReaderLabels)() = nullptr;
  void (*UpdateRaceScreenReaderLabels)() = nullptr;
  void (*UpdateEquipmentScreenReaderLabels)() = nullptr;
  void (*AskTurnTutorialOff)() = nullptr;

  // The planet screen's services: the bank BankScreen (refreshed, then modally)
  // and its refresh after each action; the spaceport bar BarScreen modally.
  void (*ShowBankScreen)() = nullptr;
  void (*UpdateBankScreen)() = nullptr;
  void (*ShowBarScreen)() = nullptr;

  // Sounds of the game's rules.
  void (*PlayEncounterSound)() = nullptr;
  void (*PlayFlySound)() = nullptr;
  void (*PlayPanelOpenSound)() = nullptr;
  void (*PlayRewardSound)() = nullptr;  // the short reward effect
  void (*PlayRewardJingle)() = nullptr;
  void (*PlayVictoryJingle)() = nullptr;
  void (*PlayAwardJingle)() = nullptr;
  void (*PlayPromotionJingle)() = nullptr;  // a rank step of the level-up
  void (*PlayAlertSound)() = nullptr;
  void (*PlayGunSound)() = nullptr;
  void (*PlayMissileSound)() = nullptr;
  void (*PlayMissileExplosionSound)() = nullptr;
  void (*PlayShipExplosionSound)() = nullptr;
  void (*PlayEcmSound)() = nullptr;
  void (*PlayEcmSuccessSound)() = nullptr;
  void (*PlayEmpSound)() = nullptr;
  void (*PlayEmpMissedSound)() = nullptr;
  void (*PlayAbilitySound)() = nullptr;
  // The governor's family: a proposal in the air, the wedding, a baby.
  void (*PlayMarriageAvailableSound)() = nullptr;
  void (*PlayMarriageSound)() = nullptr;
  void (*PlayBabySound)() = nullptr;
};

// The installed screen handlers.
ScreenCalls& Screens();

// Calls a handler of the table when its screen has installed one.
template <class... Args, class... Values>
void CallScreen(void (*handler)(Args...), const Values&... values) {
  if (handler) handler(values...);
}

// Asks a handler of the table for its answer; false while none is installed.
inline bool AskScreen(bool (*handler)()) { return handler != nullptr && handler(); }

// Whether the navigation screen is shown (false while none is installed).
bool NavigationScreenShown();
// Whether the flight screen is shown (false while none is installed).
bool FlightScreenShown();

void HideNavigationPanels();
void HideTradeWindow();
void HideMissionWindow();
void UpdateTravelScreen(std::int32_t redraw, std::int32_t system);
void UpdateMoneyAndShields();
void UpdateTradePanel();
void UpdateCombatAbilityBar();
void StopMusicTimer();
void StartMusicTimer();
void StopStartMenuTimers();
void StartStartMenuTimers();

// Pauses the start menu's two timers, and the music timer unless told not to,
// for the time of a file dialog or a file operation; they start again however
// it ends, also when it throws.
class ScreenTimersPaused {
 public:
  enum class Music { Paused, Untouched };
  explicit ScreenTimersPaused(Music music = Music::Paused) : withMusic_(music == Music::Paused) {
    if (withMusic_) StopMusicTimer();
    StopStartMenuTimers();
  }
  ~ScreenTimersPaused() {
    if (withMusic_) StartMusicTimer();
    StartStartMenuTimers();
  }
  ScreenTimersPaused(const ScreenTimersPaused&) = delete;
  ScreenTimersPaused& operator=(const ScreenTimersPaused&) = delete;

 private:
  bool withMusic_;
};
