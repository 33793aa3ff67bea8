#pragma once
// The ship-combat screen ShipCombatScreen: both ships, their shields, missiles and
// effects, the reinforcement radars, the action-point gauges, the two-page
// ability bar and the labels for the compatibility mode for the blind.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/skill_trees.h"
#include "combat/combat_pictures.h"
#include "combat/screens/ability_bar_layout.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

class ShipCombatScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  ShipCombatScreen();

  // Backgrounds: the space scene and the console under the ability bar.
  ui::Image SpaceBackground{this, "SpaceBackground", 0, 0, 800, 600};
  ui::Image ConsoleBackground{this, "ConsoleBackground", 0, 440, 800, 160};
  ui::Image HeaderBackground{this, "HeaderBackground", 0, 0, 800, 92};

  // The ships: the primary picture shows one of the three layered pictures
  // (normal, shield hit, firing), which stay hidden.
  ui::Image PlayerShip_Normal{this, "PlayerShip_Normal", 30, 120, 300, 200};
  ui::Image PlayerShip_Shield{this, "PlayerShip_Shield", 30, 120, 300, 200};
  ui::Image PlayerShip_Firing{this, "PlayerShip_Firing", 30, 120, 300, 200};
  ui::Image EnemyShip_Normal{this, "EnemyShip_Normal", 470, 120, 300, 200};
  ui::Image EnemyShip_Shield{this, "EnemyShip_Shield", 470, 120, 300, 200};
  ui::Image EnemyShip_Firing{this, "EnemyShip_Firing", 470, 120, 300, 200};
  ui::Image PlayerShip_Primary{this, "PlayerShip_Primary", 30, 120, 300, 200};
  ui::Image EnemyShip_Primary{this, "EnemyShip_Primary", 470, 120, 300, 200};

  // The combat situation: its "!" and the scenery of asteroids or mines.
  ui::Image SceneryTopPicture{this, "SceneryTopPicture", 352, 120, 60, 60};
  ui::Image SceneryMiddlePicture{this, "SceneryMiddlePicture", 392, 250, 60, 60};
  ui::Image SceneryLowerLeftPicture{this, "SceneryLowerLeftPicture", 300, 300, 60, 60};
  ui::Image SceneryUpperRightPicture{this, "SceneryUpperRightPicture", 446, 170, 60, 60};
  ui::Panel SpecialEventPanel{this, "SpecialEventPanel", 380, 160, 40, 40};
  ui::Label SpecialEventLabel{&SpecialEventPanel, "SpecialEventLabel", 0, 0, 40, 40, "!"};

  // The header: names, shield bars, radars, effect icons, the log link.
  ui::Label PlayerShipName{this, "PlayerShipName", 20, 10, 222, 20};
  ui::Label EnemyShipName{this, "EnemyShipName", 558, 10, 222, 20};
  ui::Image PlayerShieldDisplay{this, "PlayerShieldDisplay", 20, 32, 222, 23};
  ui::Image EnemyShieldDisplay{this, "EnemyShieldDisplay", 558, 32, 222, 23};
  ui::Image PlayerRadarFrame{this, "PlayerRadarFrame", 236, 10, 76, 56};
  ui::Image EnemyRadarFrame{this, "EnemyRadarFrame", 488, 10, 76, 56};
  ui::Image ReinforcementsRadarImage_Left{this, "ReinforcementsRadarImage_Left", 244, 18, 60, 40};
  ui::Image ReinforcementsRadarImage_Right{this, "ReinforcementsRadarImage_Right", 496, 18, 60, 40};
  ui::Row<ui::Image> ModImage{this, "ModImage", 8, ui::Step{20, 62, 24, 24, 28, 0}};
  ui::Row<ui::Image> EnemyModImage{this, "EnemyModImage", 8, ui::Step{756, 62, 24, 24, -28, 0}};
  ui::Label CombatLogLink{this, "CombatLogLink", 316, 40, 168, 16, "Click to display combat log!"};

  // Missile volleys in flight: the turns to impact left of the missile.
  ui::Panel MissilePanel{this, "MissilePanel", 270, 380, 130, 60};
  ui::Image MissilePic{&MissilePanel, "MissilePic", 10, 0, 120, 60};
  ui::Label MissileCount{&MissilePanel, "MissileCount", 0, 18, 24, 24};
  ui::Panel EnemyMissilePanel{this, "EnemyMissilePanel", 400, 380, 130, 60};
  ui::Image EnemyMissilePic{&EnemyMissilePanel, "EnemyMissilePic", 10, 0, 120, 60};
  ui::Label EnemyMissileCount{&EnemyMissilePanel, "EnemyMissileCount", 0, 18, 24, 24};

  // Each side's message, hidden again by its timer.
  ui::Shape PlayerMessageShape{this, "PlayerMessageShape", 20, 330, 244, 58, ui::ShapeKind::RoundRect};
  ui::Label PlayerMessageTopic{this, "PlayerMessageTopic", 30, 334, 226, 16};
  ui::Label PlayerMessageText{this, "PlayerMessageText", 30, 350, 226, 36};
  ui::Shape EnemyMessageShape{this, "EnemyMessageShape", 536, 330, 244, 58, ui::ShapeKind::RoundRect};
  ui::Label EnemyMessageTopic{this, "EnemyMessageTopic", 546, 334, 226, 16};
  ui::Label EnemyMessageText{this, "EnemyMessageText", 546, 350, 226, 36};

  // The end of the turn, below the header between the ships.
  ui::Image EndTurnButton{this, "EndTurnButton", 277, 104, 226, 48};
  ui::Label EndTurnLabel{this, "EndTurnLabel", 277, 104, 226, 48, "End this turn"};

  // The console: gauges and the ability bar.
  ui::Label ActionPointsCaption{this, "ActionPointsCaption", 20, 450, 209, 14, "Action points"};
  ui::Image PlayerComboPointDisplay{this, "PlayerComboPointDisplay", 20, 466, 209, 22};
  ui::Label EnemyActionPointsCaption{this, "EnemyActionPointsCaption", 571, 450, 209, 14, "Enemy action points"};
  ui::Image EnemyComboPointDisplay{this, "EnemyComboPointDisplay", 571, 466, 209, 22};
  // The bar's slots 1 to 12 in the console's sockets, and the page arrows at
  // the row's end.
  static constexpr int kAbilityButtons = kAbilityBarSlots;
  ui::Row<ui::Panel> AbilityPanel{this, "AbilityPanel", kAbilityButtons, &AbilityBarSlotPlace};
  ui::SpeedButton ArrowButtonUp{this, "ArrowButtonUp", 766, 491, 26, 26, "\xE2\x96\xB2"};
  ui::SpeedButton ArrowButtonDown{this, "ArrowButtonDown", 766, 518, 26, 26, "\xE2\x96\xBC"};

  // The information panel of an ability (placed over the bar's slot).
  ui::Panel InfoPanel{this, "InfoPanel", 8, 280, 260, 150};
  ui::Label Info_Topic{&InfoPanel, "Info_Topic", 10, 8, 240, 18};
  ui::Label Info_Text{&InfoPanel, "Info_Text", 10, 30, 240, 112};

  // The information pop-up of an ability, filled from the skill information.
  ui::Panel PopupPanel{this, "PopupPanel", 205, 52, 390, 342};
  ui::Image Popup_Background{&PopupPanel, "Popup_Background", 0, 0, 390, 342};  // its framed background
  ui::Image Popup_Image{&PopupPanel, "Popup_Image", 14, 14, 64, 64};
  ui::Label Popup_Name{&PopupPanel, "Popup_Name", 90, 16, 286, 20};
  ui::Label Popup_Heading{&PopupPanel, "Popup_Heading", 90, 40, 286, 16};
  ui::Label Popup_Quote{&PopupPanel, "Popup_Quote", 90, 58, 286, 44};
  ui::Label Popup_Text{&PopupPanel, "Popup_Text", 14, 108, 362, 110};
  ui::Label Popup_Requirement{&PopupPanel, "Popup_Requirement", 14, 222, 362, 24};
  ui::Label Popup_Details{&PopupPanel, "Popup_Details", 14, 248, 362, 42};
  ui::Image PopupCloseButton{&PopupPanel, "PopupCloseButton", 135, 296, 120, 36};
  ui::Label PopupCloseLabel{&PopupPanel, "PopupCloseLabel", 135, 296, 120, 36, "Close"};

  // A small spot in the top-left corner: a double click opens the cheat screen.
  ui::Image CheatSpot{this, "CheatSpot", 0, 0, 11, 17};
  // Developer controls, never shown: both shields down, and the enemy destroyed.
  ui::Button ForceBoardingButton{this, "ForceBoardingButton", 0, 0, 75, 25, "Force boarding"};
  ui::Button ShieldsDownButton{this, "ShieldsDownButton", 0, 0, 75, 25, "Button3"};
  ui::Button DestroyEnemyButton{this, "DestroyEnemyButton", 0, 0, 75, 25, "Destroy enemy"};

  ui::Label CompatibilityModeReaderLabel{this,
                                         "CompatibilityModeReaderLabel",
                                         150,
                                         92,
                                         500,
                                         18,
                                         "Compatibility mode for the visually impaired (Click to turn off!)"};

  // The player's and the enemy's message timers; the enemy's goes on with the
  // enemy's turn. The fire and shield timers put the normal picture back.
  ui::Timer TimerPlayerMessage{this, 1200, false};
  ui::Timer TimerEnemyMessage{this, 1200, false};
  ui::Timer PlayerFireGunImageTimer{this, 400, false};
  ui::Timer EnemyFireGunImageTimer{this, 400, false};
  ui::Timer PlayerShieldTimer{this, 400, false};
  ui::Timer EnemyShieldTimer{this, 400, false};
  // A press on buttons 5 to 11 held this long starts the reorder of the bar.
  ui::Timer SkillIconDragTimer{this, 500, false};
  ui::Timer PopupTimer{this, 1000, false};
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};

  // AbilityButton1..12, each on its AbilityPanel.
  ui::Image& AbilityButton(int k) { return *abilityButtons_.at(Index(k, kAbilityButtons)); }
  // The labels for the compatibility mode: the mode's switch above, one over
  // each bar button (standing in for it) and the fight's readings.
  enum class Reading {
    Shields,
    EnemyShields,
    ActionPoints,
    Missile,
    EnemyMissile,
    Reinforcements,
    EnemyReinforcements
  };
  ui::Label& AbilityReaderLabel(int button);
  ui::Label& ReadingLabel(Reading reading);
  // All of them: the switch, the twelve over the bar, then the readings in order.
  std::array<ui::Label*, 20> ReaderLabels();

  // The refreshes: each reads the fight's state and draws its elements.
  void UpdateShieldPictures();
  void UpdateActionPointDisplay();
  void UpdateMissileVolleys();
  void UpdateActiveModifiers();
  void UpdateReinforcementRadar();
  void UpdateAbilityBar();
  void UpdateAbilityHints();
  void UpdateCombatScreenReaderLabels();
  void UpdateCombatLogLink();
  void ShowCombatSituation();
  void ShowAbilityPopup(int slot);
  // The intervals of the six timers as the options and the general data set them.
  void TakeTimerIntervals();
  // The set-up's reset of the controls that keep state between fights.
  void ResetCombatScreen();
  // Loads both ships' pictures and sizes them by the ships' relative class.
  void LoadCombatShipPictures(const CombatSidePictures& player, const CombatSidePictures& enemy);
  // A message in one side's panel (0 the player, 1 the enemy).
  void ShowCombatMessage(int side, const std::string& topic, const std::string& text);
  void ShowCombatGunFire(int side);
  void ShowCombatHitFlash(int side);

  void TimerPlayerMessageTimer();
  void TimerEnemyMessageTimer();
  void CombatLogLinkClick();
  void FormClose();

  // The player's controls (ship_combat_screen_handlers.cpp).
  // Buttons 1 to 3 act on the press; the others on release.
  void AbilityButtonMouseDown(int button, ui::MouseButton mouse);
  void AbilityButtonMouseUp(int button, ui::MouseButton mouse);
  void SkillIconDragTimerTimer();
  void AbilityButtonDragOver(int button, bool& accept);
  void AbilityButtonDragDrop(int button);
  void ShowBarPage(std::int32_t page);
  // The information pop-up of an ability (36 the player's ship special,
  // -10000 the enemy's).
  void ShowSkillPopup(std::int32_t ability);
  // Fills the information pop-up's texts and picture, without showing it.
  void FillSkillPopup(const SkillInfo& info);
  void PopupCloseClick();
  void EndTurnClick();
  void SpecialEventPanelMouseDown();
  void CompatibilityModeClick();
  void CheatSpotDblClick();
  void ForceBoardingClick();
  void ShieldsDownClick();
  void DestroyEnemyClick();
  void BindDeveloperControls();
  void FormCloseQuery(bool& canClose);
  // The highlight, one of the kCombatHover values.
  void SetHighlight(std::int32_t hover);

 private:
  void BindHandlers();
  // A short click on bar button 4 to 12: information (right button) or use.
  void UseOrShowInfo(int button, ui::MouseButton mouse);
  // The pop-up with ShipSpecialKind holding a side's ship special meanwhile.
  void ShowSkillPopupFor(std::int32_t ability, std::int32_t special);
  // Whether a dialog is open over the screen (the enemy's turn waits for it).
  bool DialogOverScreen() const;
  bool enemyResumePending_ = false;
  // A side's message timer: the message is hidden, and in the mode for the
  // blind each message the panel showed since the last tick is told in the
  // notice dialog, once and in order (several can follow one another at the
  // end of a round; a tick that follows no new message tells nothing).
  void EndMessage(int side);
  struct Told {
    std::string topic, text;
  };
  std::array<std::vector<Told>, 2> untold_;
  // The fight's readings a reader was last told, and a telling to come.
  void TellReadingsSoon();
  void TellChangedReadings();
  std::array<std::string, 5> toldReadings_;
  bool readingsPending_ = false;
  static std::size_t Index(int n, int count);
  void PlaceShips();
  std::array<std::unique_ptr<ui::Image>, kAbilityButtons> abilityButtons_;
  std::array<std::unique_ptr<ui::Label>, 20> readerLabels_;  // [0] unused: the switch is a member
  bool halfSizeShips_ = false;
};

inline ShipCombatScreen* shipCombatScreen = nullptr;

// Installs the combat screen's redraws and messages as the rules' screen calls.
void InstallShipCombatScreenCalls();
