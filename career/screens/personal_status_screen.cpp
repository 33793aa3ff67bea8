// The personal status screen PersonalStatusScreen.
#include "career/screens/personal_status_screen.h"

#include "audio/sound_effects.h"
#include "career/personal_status.h"
#include "frontend/screen_style.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "ui/accessibility.h"

// Shows the player's status and leads on to the skill tree. The entry installed in Screens()
// refills all values from the player, restores the buttons and runs the screen modally, so nothing
// shown is older than the opening. The update functions work through the global
// personalStatusScreen and do nothing while it is null. The two click handlers also move the
// tutorial on, leaving the current step before entering the next.
std::int32_t PersonalStatusHover = kPersonalStatusHoverNone;
PersonalStatusScreen* personalStatusScreen = nullptr;

PersonalStatusScreen::PersonalStatusScreen()
    : ui::Form("PersonalStatusScreen", 600, 560, {.color = ui::Rgb(10, 14, 24), .caption = "Personal status"}),
      ui::TutorialMessagePanels(this) {
  Background.LoadPicture("PersonalStatusScreen_03.jpg");
  Background.SetStretch(true);
  screen_style::Heading(Topic);
  for (ui::Label* caption :
       {&NameCaption, &FactionCaption, &CreditsCaption, &LivesCaption, &AgeCaption, &CriminalCaption})
    screen_style::SubHeading(*caption);
  for (ui::Label* value : {&NameValue, &FactionValue, &CreditsValue, &LivesValue, &AgeValue, &CriminalValue})
    screen_style::Value(*value);
  NameValue.SetWordWrap(true);
  FactionValue.SetWordWrap(true);
  screen_style::Text(CareerText);
  screen_style::Well(PortraitFrame);
  PortraitPicture.SetStretch(true);
  for (ui::Label* caption : {&ViewSkillsLabel, &EmptyLabel, &BackLabel}) screen_style::Caption(*caption);

  // The order of the Add() calls matters: the buttons are numbered from 1 as in
  // PersonalStatusHoverCode. The empty button takes number 2, so Back is 3; without it
  // kPersonalStatusHoverBack would no longer match.
  Buttons.Add(ViewSkillsButton, "PersonalStatusScreen_10.jpg", "PersonalStatusScreen_10_H.jpg", &ViewSkillsLabel);
  // The middle button has no function: it stays dark and is never highlighted.
  Buttons.Add(EmptyButton, "PersonalStatusScreen_11.jpg", "PersonalStatusScreen_11.jpg", &EmptyLabel);
  Buttons.Add(BackButton, "PersonalStatusScreen_12.jpg", "PersonalStatusScreen_12_H.jpg", &BackLabel);
  EmptyButton.SetEnabled(false);
  EmptyLabel.SetEnabled(false);
  Buttons.RestoreOver(Background);
  // The buttons read the status beside them.
  for (ui::Image* button : {&ViewSkillsButton, &BackButton})
    ui::SetReadingDetails(
        *button, {&NameCaption, &NameValue, &FactionCaption, &FactionValue, &CareerText, &CreditsCaption, &CreditsValue,
                  &LivesCaption, &LivesValue, &AgeCaption, &AgeValue, &CriminalCaption, &CriminalValue});
  Buttons.SetClick(kPersonalStatusHoverViewSkills, [this] { ViewSkillsClick(); });
  Buttons.SetClick(kPersonalStatusHoverBack, [this] { BackClick(); });
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
}

void PersonalStatusScreen::ViewSkillsClick() {
  PlayButtonSound();
  // The tour advances only from the step that asks for the skill tree. Opening the tree at another
  // step leaves the tutorial as it is.
  if (TutorialActive == 1 && TutorialStep == tsOpenSkillTree) {
    CallScreen(Screens().TutorialLeaveStep, tsOpenSkillTree);
    CallScreen(Screens().TutorialEnterStep, tsCloseSkillTree);
  }
  // The tree is smaller than this screen: it takes this screen's place while it is open.
  ui::GiveWay away(*this);
  // True opens the tree in view mode, where a click on a node shows its information and offers no
  // choice. The guard above is a local object, so it lasts until this call returns, which is when
  // the tree has been closed.
  CallScreen(Screens().ShowSkillTreeScreen, true);
}

void PersonalStatusScreen::BackClick() {
  PlayPanelCloseSound();
  // Closing this screen during the tour of the screens ends the tour, whether
  // or not the skills were looked at.
  if (TutorialActive == 1 && TutorialStep >= tsOpenShipStatus && TutorialStep < tsCancelTutorial) {
    CallScreen(Screens().TutorialLeaveStep, TutorialStep);
    CallScreen(Screens().TutorialEnterStep, tsCancelTutorial);
  }
  Close();
}

void UpdateCareerSummary() {
  if (personalStatusScreen) personalStatusScreen->CareerText.SetCaption(CareerSummaryText());
}

void UpdateStatusUniformPictures() {
  if (personalStatusScreen) personalStatusScreen->UniformPanel.Compose();
}

// Refreshes the screen without showing it. The career text and the uniform have functions of their
// own, so that they can also be redrawn separately.
void UpdatePersonalStatusScreen() {
  if (!personalStatusScreen) return;
  UpdateCareerSummary();
  UpdateStatusUniformPictures();
  PersonalStatusScreen& f = *personalStatusScreen;
  f.NameValue.SetCaption(StatusNameText());
  f.FactionValue.SetCaption(StatusFactionText());
  f.CreditsValue.SetCaption(FormatThousands(Player[TPlayerRecord::Credits]));
  const std::string portrait = GetPortraitFile();
  // Without a portrait file the old picture has to be cleared, or the portrait from an earlier
  // update would stay in the frame.
  if (portrait.empty())
    f.PortraitPicture.ClearPicture();
  else
    f.PortraitPicture.LoadPicture(portrait);
  f.LivesValue.SetCaption(StatusLivesText());
  f.AgeValue.SetCaption(StatusAgeText());
  f.CriminalValue.SetCaption(CriminalFlagsText());
}

void InstallPersonalStatusScreenCalls() {
  Screens().ShowPersonalStatusScreen = [] {
    if (!personalStatusScreen) return;
    UpdatePersonalStatusScreen();
    // Restored before showing, so that the buttons do not start out with a highlight from the last
    // visit.
    personalStatusScreen->Buttons.Restore();
    personalStatusScreen->ShowModal();
  };
}
