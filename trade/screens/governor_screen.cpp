// The governor's office GovernorScreen.
#include "trade/screens/governor_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/governor.h"
#include "trade/governor_talk.h"

std::int32_t GovernorScreenHover = 0;
GovernorScreen* governorScreen = nullptr;

namespace {

void SetCommandEnabled(ui::Image& picture, ui::Label& caption, bool enabled) {
  picture.SetEnabled(enabled);
  caption.SetEnabled(enabled);
}

}  // namespace

GovernorScreen::GovernorScreen()
    : ui::Form("GovernorScreen", 640, 370, {.color = ui::Rgb(14, 14, 22), .caption = "Governor"}) {
  screen_style::FramedBackground(Image2, "GovernorMenu_01.jpg");
  screen_style::Well(PictureFrame);
  Image1.SetStretch(true);
  screen_style::Heading(Label2);
  screen_style::SubHeading(Label10);
  screen_style::Value(Label3);
  screen_style::Text(Label1);
  for (ui::Label* caption : {&Label4, &Label5, &Label6, &Label8, &Label9}) screen_style::Caption(*caption);

  Buttons.Add(Interface5, "GovernorMenu_05.jpg", "GovernorMenu_05H.jpg", &Label4);
  Buttons.Add(Interface6, "GovernorMenu_06.jpg", "GovernorMenu_06H.jpg", &Label5);
  Buttons.Add(Interface7, "GovernorMenu_07.jpg", "GovernorMenu_07H.jpg", &Label6);
  Buttons.Add(Interface8, "GovernorMenu_08.jpg", "GovernorMenu_08H.jpg", &Label8);
  Buttons.Add(Interface10, "GovernorMenu_10.jpg", "GovernorMenu_10H.jpg", &Label9);
  Buttons.RestoreOver(Image2);
  Buttons.RestoreOver(Interface9);
  Buttons.RestoreOver(Interface11);
  Buttons.SetClick(1, [this] { Interface5Click(); });
  Buttons.SetClick(2, [this] { SpeedButton1Click(); });
  Buttons.SetClick(3, [this] { Interface7Click(); });
  Buttons.SetClick(4, [this] { Interface8Click(); });
  Buttons.SetClick(5, [this] { Interface10Click(); });
}

void GovernorScreen::UpdateGovernorScreen() {
  const GovernorOffice office = DescribeGovernorOffice();
  Image1.LoadPicture(office.portrait);
  Label3.SetCaption(office.popularity);
  Label1.SetCaption(office.greeting);
  SetCommandEnabled(Interface7, Label6, office.amnestyEnabled);
  SetCommandEnabled(Interface8, Label8, office.familyEnabled);
  Label5.SetCaption(office.bribeCaption);
  SetCommandEnabled(Interface6, Label5, office.bribeEnabled);
}

void GovernorScreen::Interface5Click() {
  PlayButtonSound();
  if (TalkToGovernor().closeOffice) Close();
}

void GovernorScreen::SpeedButton1Click() {
  if (!Label5.Enabled()) return;
  PlayButtonSound();
  if (OfficeManagesOwnSystem()) {
    CallScreen(Screens().ShowSystemManagementScreen);
    return;
  }
  BribeGovernor();
}

void GovernorScreen::Interface7Click() {
  if (!Label6.Enabled()) return;
  PlayButtonSound();
  AskForAmnesty();
}

void GovernorScreen::Interface8Click() {
  if (!Label8.Enabled()) return;
  PlayButtonSound();
  VisitFamily();
}

void GovernorScreen::Interface10Click() {
  PlayButtonSound();
  Close();
}

void InstallGovernorScreenCalls() {
  Screens().UpdateGovernorScreen = [] {
    if (governorScreen) governorScreen->UpdateGovernorScreen();
  };
}
