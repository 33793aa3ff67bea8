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

std::int32_t PersonalStatusHover = 0;
PersonalStatusScreen* personalStatusScreen = nullptr;

PersonalStatusScreen::PersonalStatusScreen()
    : ui::Form("PersonalStatusScreen", 600, 560, {.color = ui::Rgb(10, 14, 24), .caption = "Personal status"}),
      ui::TutorialMessagePanels(this) {
  Image3.LoadPicture("PersonalStatusScreen_03.jpg");
  Image3.SetStretch(true);
  screen_style::Heading(Topic);
  for (ui::Label* caption : {&Label2, &Label1, &Label7, &Label9, &Label11, &Label13})
    screen_style::SubHeading(*caption);
  for (ui::Label* value : {&Label3, &Label4, &Label6, &Label8, &Label10, &Label12}) screen_style::Value(*value);
  Label3.SetWordWrap(true);
  Label4.SetWordWrap(true);
  screen_style::Text(Label5);
  screen_style::Well(PortraitFrame);
  Image1.SetStretch(true);
  for (ui::Label* caption : {&Label15, &Label16, &Label17}) screen_style::Caption(*caption);

  Buttons.Add(Interface10, "PersonalStatusScreen_10.jpg", "PersonalStatusScreen_10_H.jpg", &Label15);
  // The middle button has no function: it stays dark and is never highlighted.
  Buttons.Add(Interface11, "PersonalStatusScreen_11.jpg", "PersonalStatusScreen_11.jpg", &Label16);
  Buttons.Add(Interface12, "PersonalStatusScreen_12.jpg", "PersonalStatusScreen_12_H.jpg", &Label17);
  Interface11.SetEnabled(false);
  Label16.SetEnabled(false);
  Buttons.RestoreOver(Image3);
  // The buttons read the status beside them.
  for (ui::Image* button : {&Interface10, &Interface12})
    ui::SetReadingDetails(*button, {&Label2, &Label3, &Label1, &Label4, &Label5, &Label7, &Label6, &Label9, &Label8,
                                    &Label11, &Label10, &Label13, &Label12});
  Buttons.SetClick(1, [this] { Interface10MouseDown(); });
  Buttons.SetClick(3, [this] { SpeedButton1Click(); });
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
}

void PersonalStatusScreen::Interface10MouseDown() {
  PlayButtonSound();
  if (TutorialActive == 1 && TutorialStep == tsOpenSkillTree) {
    CallScreen(Screens().TutorialLeaveStep, tsOpenSkillTree);
    CallScreen(Screens().TutorialEnterStep, tsCloseSkillTree);
  }
  // The tree is smaller than this screen: it takes this screen's place while it is open.
  ui::GiveWay away(*this);
  CallScreen(Screens().ShowSkillTreeScreen, true);
}

void PersonalStatusScreen::SpeedButton1Click() {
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
  if (personalStatusScreen) personalStatusScreen->Label5.SetCaption(CareerSummaryText());
}

void UpdateStatusUniformPictures() {
  if (personalStatusScreen) personalStatusScreen->Interface3_Panel.Compose();
}

void UpdatePersonalStatusScreen() {
  if (!personalStatusScreen) return;
  UpdateCareerSummary();
  UpdateStatusUniformPictures();
  PersonalStatusScreen& f = *personalStatusScreen;
  f.Label3.SetCaption(StatusNameText());
  f.Label4.SetCaption(StatusFactionText());
  f.Label6.SetCaption(FormatThousands(Player[TPlayerRecord::Credits]));
  const std::string portrait = GetPortraitFile();
  if (portrait.empty())
    f.Image1.ClearPicture();
  else
    f.Image1.LoadPicture(portrait);
  f.Label8.SetCaption(StatusLivesText());
  f.Label10.SetCaption(StatusAgeText());
  f.Label12.SetCaption(CriminalFlagsText());
}

void InstallPersonalStatusScreenCalls() {
  Screens().ShowPersonalStatusScreen = [] {
    if (!personalStatusScreen) return;
    UpdatePersonalStatusScreen();
    personalStatusScreen->Buttons.Restore();
    personalStatusScreen->ShowModal();
  };
}
