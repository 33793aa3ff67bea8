// The spaceport bar BarScreen.
#include "trade/screens/bar_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "trade/bar.h"

std::int32_t BarScreenHover = 0;
BarScreen* barScreen = nullptr;

BarScreen::BarScreen() : ui::Form("BarScreen", 500, 290, {.color = ui::Rgb(22, 15, 11), .caption = "Spaceport bar"}) {
  screen_style::ReadsCredits(*this);
  screen_style::FramedBackground(Interface1, "SpacePortBarScreen_01.jpg");
  screen_style::Well(PictureFrame);
  Image1.SetStretch(true);
  Image1.LoadPicture("Barr.jpg");
  screen_style::Heading(Label5);
  for (ui::Label* caption : {&Label2, &Label1, &Label3, &Label4}) screen_style::Caption(*caption);

  Buttons.Add(Interface4, "SpacePortBarScreen_04.jpg", "SpacePortBarScreenHIGHLIGHT_04.jpg", &Label2);
  Buttons.Add(Interface5, "SpacePortBarScreen_05.jpg", "SpacePortBarScreenHIGHLIGHT_05.jpg", &Label1);
  Buttons.Add(Interface6, "SpacePortBarScreen_06.jpg", "SpacePortBarScreenHIGHLIGHT_06.jpg", &Label3);
  Buttons.Add(Interface7, "SpacePortBarScreen_07.jpg", "SpacePortBarScreenHIGHLIGHT_07.jpg", &Label4);
  Buttons.RestoreOver(Interface1);
  Buttons.RestoreOver(Image1);
  Buttons.RestoreOver(Image2);
  Buttons.SetClick(1, [this] { Interface4Click(); });
  Buttons.SetClick(2, [this] { SpeedButton1Click(); });
  Buttons.SetClick(3, [this] { Interface6Click(); });
  Buttons.SetClick(4, [this] { SpeedButton4Click(); });
}

void BarScreen::Interface4Click() {
  PlayButtonSound();
  OrderDrink();
}

void BarScreen::SpeedButton1Click() {
  PlayButtonSound();
  CallScreen(Screens().ShowCrewHiringScreen);
}

void BarScreen::Interface6Click() {
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Retire?"),
             std::string("Do you really wish to retire? (The game would be over and the highscore would be "
                         "calculated)."));
  // The retirement sequence ends the game and closes this screen, the planet
  // screen and the navigation screen; it comes with the career rules.
  if (YesNoQuestionResult == daYes) CallRule(Rules().RetirementSequence);
}

void BarScreen::SpeedButton4Click() {
  PlayButtonSound();
  Close();
}

void InstallBarScreenCalls() {
  Screens().ShowBarScreen = [] {
    if (barScreen) barScreen->ShowModal();
  };
  Screens().CloseBarScreen = [] {
    if (barScreen && barScreen->Visible()) barScreen->Close();
  };
}
