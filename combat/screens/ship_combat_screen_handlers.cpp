// The ship-combat screen ShipCombatScreen: what the player's mouse does on it.

#include "audio/sound_effects.h"
#include "career/skill_trees.h"
#include "combat/combat_screen_controls.h"
#include "combat/combat_screen_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_sides.h"
#include "combat/combat_situations.h"
#include "combat/combat_state.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/turn_engine.h"
#include "frontend/faction_screen.h"
#include "frontend/screen_style.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "trade/screens/equipment_screen.h"
#include "ui/accessibility.h"
#include "ui/picture_buttons.h"

namespace {

// The plain and highlighted pictures of the two hover buttons. SetHighlight swaps them;
// BindHandlers itself loads just the plain Close picture.
constexpr const char* kEndTurnPicture = "Screen_KLEIN_05.jpg";
constexpr const char* kEndTurnHighlighted = "Screen_KLEINON_05.jpg";
constexpr const char* kCloseButtonPicture = "skill_desc_02.jpg";
constexpr const char* kCloseButtonHighlighted = "skill_desc_02b.jpg";

// Buttons 5 to 11 take part in the reorder of the bar; 4 and 12 accept a drop
// that changes nothing; 1 to 3 refuse it.
bool Reorderable(int button) { return button >= 5 && button <= 11; }

// Shows a topic and its text in the ShowMessage3 dialog; the missile and radar clicks bound below
// go through it.
void Notice(const CombatNotice& notice) { CallScreen(Screens().ShowMessage3, notice.topic, notice.text); }

ui::Font PopupFont(int size, bool bold, ui::Color colour) {
  return ui::Font{.name = "Tahoma", .size = size, .bold = bold, .color = colour};
}

}  // namespace

// Wires the controls to their handlers and styles the pop-up. The lambdas capture this and the
// button number but read AbilityBarPage when they run, so paging the bar needs no rebinding.
void ShipCombatScreen::BindHandlers() {
  for (int k = 1; k <= kAbilityButtons; ++k) {
    ui::Image& button = AbilityButton(k);
    // The labels of the mode for the blind lie over the buttons and stand in for them.
    ui::Label& spoken = AbilityReaderLabel(k);
    ui::StandIn(spoken, button);
    ui::SetReadingDescription(button, [k] { return AbilityButtonSpokenDescription(k); });
    // Buttons 1 to 3 act on the press, so their label can share the very same handler. The
    // continue leaves them without release, drag-over or drop handlers, which keeps them out of
    // the reorder.
    if (k <= 3) {
      button.OnMouseDown = [this, k](ui::MouseButton mouse, int, int) { AbilityButtonMouseDown(k, mouse); };
      spoken.OnMouseDown = button.OnMouseDown;
      continue;
    }
    if (Reorderable(k)) {
      // The press records the slot under the button and starts the hold timer, with Tag telling
      // the timer which button is held. It ignores which mouse button was pressed, because the
      // release needs the running timer for a right click too.
      button.OnMouseDown = [this, k](ui::MouseButton, int, int) {
        AbilityDragSource = AbilityButtonSlot(k, AbilityBarPage);
        SkillIconDragTimer.Tag = k;
        // Switching the timer off before on starts the count afresh, even if an earlier press left
        // it running.
        SkillIconDragTimer.SetEnabled(false);
        SkillIconDragTimer.SetEnabled(true);
      };
      button.OnStartDrag = [k] { AbilityDragSource = AbilityButtonSlot(k, AbilityBarPage); };
    }
    button.OnMouseUp = [this, k](ui::MouseButton mouse, int, int) { AbilityButtonMouseUp(k, mouse); };
    // A screen-reader label acts as a short click on its button.
    spoken.OnMouseUp = [this, k](ui::MouseButton mouse, int, int) {
      // The label has no press handler that starts the hold timer, so going through
      // AbilityButtonMouseUp would do nothing for buttons 5 to 11. It calls UseOrShowInfo directly
      // instead.
      SkillIconDragTimer.SetEnabled(false);
      UseOrShowInfo(k, mouse);
    };
    button.OnDragOver = [this, k](ui::ControlEvents&, int, int, bool& accept) { AbilityButtonDragOver(k, accept); };
    button.OnDragDrop = [this, k](ui::ControlEvents&, int, int) { AbilityButtonDragDrop(k); };
  }
  SkillIconDragTimer.OnTimer = [this] { SkillIconDragTimerTimer(); };

  ArrowButtonUp.OnClick = [this] { ShowBarPage(0); };
  ArrowButtonDown.OnClick = [this] { ShowBarPage(1); };
  // Dragging over an arrow turns the page but refuses the drop, so a button can be carried to the
  // other page. This works because AbilityDragSource holds a bar slot, not a button number, and so
  // stays valid after the page has changed.
  ArrowButtonUp.OnDragOver = [this](ui::ControlEvents&, int, int, bool& accept) {
    ShowBarPage(0);
    accept = false;
  };
  ArrowButtonDown.OnDragOver = [this](ui::ControlEvents&, int, int, bool& accept) {
    ShowBarPage(1);
    accept = false;
  };

  EndTurnButton.OnClick = [this] { EndTurnClick(); };
  EndTurnLabel.OnClick = [this] { EndTurnClick(); };

  // The effect icons: the information of the effect's ability.
  ModImage.ForEach([this](int k, ui::Image& icon) {
    icon.OnMouseDown = [this, k](ui::MouseButton, int, int) {
      ShowSkillPopupFor(PlayerEffects[static_cast<std::size_t>(k)][TEffectSlot::Ability], ShipSpecialOf(PlayerShip));
    };
  });
  EnemyModImage.ForEach([this](int k, ui::Image& icon) {
    icon.OnMouseDown = [this, k](ui::MouseButton, int, int) {
      // The enemy's ship special has its own node in the skill information. Without this mapping
      // the click would ask for the player's entry.
      const std::int32_t ability = EnemyEffects[static_cast<std::size_t>(k)][TEffectSlot::Ability];
      ShowSkillPopupFor(ability == abShipSpecial ? kEnemyShipSpecialNode : ability, ShipSpecialOf(EnemyShip));
    };
  });

  // Builds a press handler for one side. The text function is called at the click, not here, so
  // the notice tells the state of that moment.
  const auto notice = [](bool playerSide, CombatNotice (*text)(bool)) {
    return [playerSide, text](ui::MouseButton, int, int) { Notice(text(playerSide)); };
  };
  MissilePic.OnMouseDown = notice(true, MissileNotice);
  // This copies the handler, so it must come after the picture's own assignment.
  ReadingLabel(Reading::Missile).OnMouseDown = MissilePic.OnMouseDown;
  ui::StandIn(ReadingLabel(Reading::Missile), MissilePic);
  EnemyMissilePic.OnMouseDown = notice(false, MissileNotice);
  ReadingLabel(Reading::EnemyMissile).OnMouseDown = EnemyMissilePic.OnMouseDown;
  ui::StandIn(ReadingLabel(Reading::EnemyMissile), EnemyMissilePic);
  ReinforcementsRadarImage_Left.OnMouseDown = notice(true, ReinforcementsNotice);
  ReinforcementsRadarImage_Right.OnMouseDown = notice(false, ReinforcementsNotice);

  SpecialEventPanel.OnMouseDown = [this](ui::MouseButton, int, int) { SpecialEventPanelMouseDown(); };
  // The label covers the whole 40 by 40 panel and would take the press, so it gets the same
  // handler.
  SpecialEventLabel.OnMouseDown = SpecialEventPanel.OnMouseDown;
  PlayerShip_Primary.OnMouseDown = [](ui::MouseButton, int, int) {
    PlayPanelOpenSound();
    CallScreen(Screens().ShowShipStatusScreen);
  };
  EnemyShip_Primary.OnMouseDown = [](ui::MouseButton, int, int) {
    PlayPanelOpenSound();
    CallScreen(Screens().ShowEnemyShipStatusScreen);
  };

  // The information pop-up of an ability.
  screen_style::FramedBackground(Popup_Background, "ShipCombat_Popup.jpg");
  Popup_Image.SetStretch(true);
  Popup_Name.SetFont(PopupFont(10, true, ui::Rgb(90, 200, 255)));
  Popup_Heading.SetFont(PopupFont(8, true, ui::Rgb(255, 210, 120)));
  Popup_Requirement.SetFont(PopupFont(8, true, ui::Rgb(255, 176, 64)));
  for (ui::Label* label : {&Popup_Quote, &Popup_Text, &Popup_Details}) {
    label->SetFont(PopupFont(8, false, ui::Rgb(214, 230, 244)));
    label->SetWordWrap(true);
  }
  Popup_Requirement.SetWordWrap(true);
  PopupCloseButton.SetTransparent(true);  // the plate sits on the pop-up, not on its picture's corners
  PopupCloseButton.LoadPicture(kCloseButtonPicture);
  PopupCloseLabel.SetFont(PopupFont(9, true, ui::Rgb(214, 230, 244)));
  PopupCloseLabel.SetAlignment(ui::Alignment::Center);
  PopupCloseLabel.SetLayout(ui::Layout::Center);
  PopupCloseButton.SetCaptionLabel(&PopupCloseLabel);
  PopupCloseLabel.OnClick = [this] { PopupCloseClick(); };
  // The pop-up's Close, where the focus goes as it opens, reads what it tells.
  ui::SetReadingDetails(PopupCloseButton,
                        {&Popup_Name, &Popup_Heading, &Popup_Quote, &Popup_Text, &Popup_Requirement, &Popup_Details});
  PopupPanel.Hide();
  // Fires once per start: the timer switches itself off, then shows the ability whose slot was
  // left in Tag.
  PopupTimer.OnTimer = [this] {
    PopupTimer.SetEnabled(false);
    ShowAbilityPopup(PopupTimer.Tag);
  };

  // The highlights of the end-of-turn picture and the pop-up's Close.
  EndTurnButton.OnMouseMove = [this](int, int) { SetHighlight(kCombatHoverEndTurn); };
  EndTurnLabel.OnMouseMove = EndTurnButton.OnMouseMove;
  PopupCloseLabel.OnMouseMove = [this](int, int) { SetHighlight(kCombatHoverPopupClose); };
  // Moving onto one of these surfaces ends a highlight, since the highlighted controls have no
  // leave handler here.
  for (ui::ControlEvents* background :
       std::initializer_list<ui::ControlEvents*>{&SpaceBackground, &ConsoleBackground, &PopupPanel})
    background->OnMouseMove = [this](int, int) { SetHighlight(kCombatHoverNone); };

  CompatibilityModeReaderLabel.OnClick = [this] { CompatibilityModeClick(); };
  CheatSpot.OnDblClick = [this] { CheatSpotDblClick(); };
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

// ---- The ability bar

void ShipCombatScreen::AbilityButtonMouseDown(int button, ui::MouseButton mouse) {
  // Buttons 1 to 3 index AbilityBar directly, without AbilityButtonSlot, so the shown page does
  // not affect them.
  if (mouse == ui::MouseButton::Right) {
    ShowSkillPopup(AbilityBar[static_cast<std::size_t>(button)]);
    return;
  }
  PlayButtonSound();
  UsePlayerAbility(button);
}

// For buttons 5 to 11 the running hold timer is the sign of a short click. With a 500 ms interval,
// a release after 200 ms finds it running, stops it and uses the ability; after 600 ms it has
// already switched itself off and the release is ignored. Buttons 4 and 12 have no hold timer and
// act on every release.
void ShipCombatScreen::AbilityButtonMouseUp(int button, ui::MouseButton mouse) {
  if (Reorderable(button)) {
    // A press of 500 ms or longer was a drag: its release uses nothing.
    if (!SkillIconDragTimer.Running()) return;
    SkillIconDragTimer.SetEnabled(false);
  }
  UseOrShowInfo(button, mouse);
}

void ShipCombatScreen::UseOrShowInfo(int button, ui::MouseButton mouse) {
  const std::int32_t slot = AbilityButtonSlot(button, AbilityBarPage);
  if (mouse == ui::MouseButton::Right) {
    // Button 4 goes through ShowSkillPopupFor so that ShipSpecialKind holds the player's ship
    // special while the information is looked up.
    if (button == 4)
      ShowSkillPopupFor(AbilityBar[static_cast<std::size_t>(slot)], ShipSpecialOf(PlayerShip));
    else
      ShowSkillPopup(AbilityBar[static_cast<std::size_t>(slot)]);
    return;
  }
  PlayButtonSound();
  UsePlayerAbility(slot);
}

void ShipCombatScreen::SkillIconDragTimerTimer() {
  // Besides making the timer fire once, this tells AbilityButtonMouseUp that the press was a hold.
  SkillIconDragTimer.SetEnabled(false);
  const int button = SkillIconDragTimer.Tag;
  if (!Reorderable(button)) return;
  // The drag starts once the held mouse has moved 4 pixels.
  AbilityButton(button).BeginDrag(false, 4);
}

void ShipCombatScreen::AbilityButtonDragOver(int button, bool& accept) {
  // Only a drag of the bar's own buttons lands here.
  accept = AbilityDragSource != 0 && button >= 4;
}

// A drop on button 4 or 12 clears the target and swaps nothing. Otherwise the target slot is taken
// from the page shown at the drop, which may differ from the page the drag began on, and the two
// slots trade places before the bar and its hints are redrawn.
void ShipCombatScreen::AbilityButtonDragDrop(int button) {
  if (!Reorderable(button)) {
    AbilityDropTarget = 0;
    return;
  }
  AbilityDropTarget = AbilityButtonSlot(button, AbilityBarPage);
  SwapAbilityBarSlots(AbilityDragSource, AbilityDropTarget);
  UpdateAbilityBar();
  UpdateAbilityHints();
}

// The page is 0 or 1, as the arrows pass it. It is stored first so that the redraws work with the
// new page.
void ShipCombatScreen::ShowBarPage(std::int32_t page) {
  AbilityBarPage = page;
  UpdateAbilityBar();
  UpdateAbilityHints();
}

// ---- The information pop-up

void ShipCombatScreen::ShowSkillPopup(std::int32_t ability) {
  PlayButtonSound();
  const SkillInfo info = GetSkillInfo(ability);
  if (!info.combatPopupFilled) return;  // nothing for an empty slot: the pop-up stays as it was
  FillSkillPopup(info);
  // Puts the pop-up back at its usual place and keeps its current size.
  PopupPanel.SetBounds(205, 52, PopupPanel.Width(), PopupPanel.Height());
  PopupPanel.Show();
  PopupPanel.BringToFront();
}

void ShipCombatScreen::FillSkillPopup(const SkillInfo& info) {
  // ShowSkillPopup has checked this already; the test here covers callers that fill the pop-up
  // without showing it.
  if (!info.combatPopupFilled) return;
  const SkillInfoTexts& texts = info.combatPopup;
  Popup_Image.LoadPicture(texts.picture);
  Popup_Name.SetCaption(texts.name);
  Popup_Heading.SetCaption(info.combatHeading);
  Popup_Quote.SetCaption(texts.quote);
  Popup_Text.SetCaption(texts.text);
  Popup_Requirement.SetCaption(texts.requirement);
  Popup_Details.SetCaption(texts.details);
}

// Lends ShipSpecialKind to the lookup and then restores it. The restore can follow at once because
// the captions are already filled when ShowSkillPopup returns.
void ShipCombatScreen::ShowSkillPopupFor(std::int32_t ability, std::int32_t special) {
  const std::int32_t kept = ShipSpecialKind;
  ShipSpecialKind = special;
  ShowSkillPopup(ability);
  ShipSpecialKind = kept;
}

void ShipCombatScreen::PopupCloseClick() {
  PlayButtonSound();
  PopupPanel.Hide();
}

void ShipCombatScreen::SetHighlight(std::int32_t hover) {
  // Mouse moves arrive continually, so an unchanged highlight returns before any picture is
  // loaded.
  if (CombatScreenHover == hover) return;
  // The old highlight is undone before the new one is drawn. Going from the end-of-turn picture to
  // Close loads the plain end-of-turn picture, then the highlighted Close.
  if (CombatScreenHover == kCombatHoverEndTurn) EndTurnButton.LoadPicture(kEndTurnPicture);
  if (CombatScreenHover == kCombatHoverPopupClose) PopupCloseButton.LoadPicture(kCloseButtonPicture);
  if (hover == kCombatHoverEndTurn) EndTurnButton.LoadPicture(kEndTurnHighlighted);
  if (hover == kCombatHoverPopupClose) PopupCloseButton.LoadPicture(kCloseButtonHighlighted);
  CombatScreenHover = hover;
}

// ---- The end of the turn and the other controls

void ShipCombatScreen::EndTurnClick() {
  // A click during the enemy's turn or after the fight does nothing.
  if (ShipCombatOver != 0 || IsEnemyTurn()) return;
  // An empty question means there is nothing to confirm, and the turn ends straight away.
  const std::string question = EndTurnQuestion();
  if (!question.empty()) {
    // Cleared first so that an earlier yes cannot count as the answer. The result is read right
    // after the call, so the dialog must have been answered by then, and anything but daYes keeps
    // the turn going.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string("Really?"), question);
    if (YesNoQuestionResult != daYes) return;
  }
  StartEnemyTurn();
}

void ShipCombatScreen::SpecialEventPanelMouseDown() {
  const std::int32_t kind = CombatSituation[TCombatSituation::Kind];
  const std::int32_t sizeClass = SizeClass(Side::Player);
  CallScreen(Screens().ShowMessage1, std::string("Special event:"), CombatSituationDialogText(),
             CombatSituationIcon(kind, sizeClass));
}

void ShipCombatScreen::CompatibilityModeClick() {
  // The mode is toggled before the intervals are taken, since they depend on it.
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  // The mode's message delay holds from the next message on.
  TakeTimerIntervals();
}

void ShipCombatScreen::CheatSpotDblClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowCheatScreen);
}

void ShipCombatScreen::FormCloseQuery(bool& canClose) {
  // Only the value 1 lets the screen close without a question; with any other value the player is
  // asked about quitting the whole game.
  if (ShipCombatOver == 1) {
    canClose = true;
    return;
  }
  PlayButtonSound();
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Quit game?"),
             std::string("Do you really wish to quit this game? (No retiring, no highscore)"));
  canClose = YesNoQuestionResult == daYes;
  if (!canClose) return;
  // Set before the navigation screen is closed, so whatever that closing runs already finds the
  // game ended.
  GameEnded = true;
  CallScreen(Screens().CloseNavigationScreen);
}
