// The spaceport bar BarScreen.
#include "trade/screens/bar_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "trade/bar.h"

// Builds the spaceport bar window and turns presses on its plates into calls to the bar rules and
// to other screens. The constructor pairs each plate with a caption and a handler, and Buttons
// works with the shared BarScreenHover. Control enters through the two entries set by
// InstallBarScreenCalls, which look up barScreen at the moment of the call and do nothing while it
// is null.
std::int32_t BarScreenHover = 0;
BarScreen* barScreen = nullptr;

BarScreen::BarScreen() : ui::Form("BarScreen", 500, 290, {.color = ui::Rgb(22, 15, 11), .caption = "Spaceport bar"}) {
  screen_style::ReadsCredits(*this);
  screen_style::FramedBackground(Background, "SpacePortBarScreen_01.jpg");
  screen_style::Well(PictureFrame);
  BarPicture.SetStretch(true);
  BarPicture.LoadPicture("Barr.jpg");
  screen_style::Heading(TitleLabel);
  for (ui::Label* caption : {&DrinkLabel, &HireLabel, &RetireLabel, &CloseLabel}) screen_style::Caption(*caption);

  // The order of these calls must match the kButton codes: RetireButton is added third and
  // kButtonRetire is 3, so swapping two lines would tie the handlers below to the wrong plates.
  Buttons.Add(DrinkButton, "SpacePortBarScreen_04.jpg", "SpacePortBarScreenHIGHLIGHT_04.jpg", &DrinkLabel);
  Buttons.Add(HireButton, "SpacePortBarScreen_05.jpg", "SpacePortBarScreenHIGHLIGHT_05.jpg", &HireLabel);
  Buttons.Add(RetireButton, "SpacePortBarScreen_06.jpg", "SpacePortBarScreenHIGHLIGHT_06.jpg", &RetireLabel);
  Buttons.Add(CloseButton, "SpacePortBarScreen_07.jpg", "SpacePortBarScreenHIGHLIGHT_07.jpg", &CloseLabel);
  Buttons.RestoreOver(Background);
  Buttons.RestoreOver(BarPicture);
  Buttons.RestoreOver(PictureBackground);
  Buttons.SetClick(kButtonDrink, [this] { DrinkClick(); });
  Buttons.SetClick(kButtonHire, [this] { HireClick(); });
  Buttons.SetClick(kButtonRetire, [this] { RetireClick(); });
  Buttons.SetClick(kButtonClose, [this] { CloseClick(); });
}

void BarScreen::DrinkClick() {
  PlayButtonSound();
  OrderDrink();
}

void BarScreen::HireClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowCrewHiringScreen);
}

void BarScreen::RetireClick() {
  // Cleared before asking, so a Yes left over from an earlier question cannot end the game here.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Retire?"),
             std::string("Do you really wish to retire? (The game would be over and the highscore would be "
                         "calculated)."));
  // The retirement sequence ends the game and closes this screen, the planet
  // screen and the navigation screen; it comes with the career rules.
  if (YesNoQuestionResult == daYes) CallRule(Rules().RetirementSequence);
}

void BarScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

void InstallBarScreenCalls() {
  Screens().ShowBarScreen = [] {
    if (barScreen) barScreen->ShowModal();
  };
  // A bar that is not on screen is left alone.
  Screens().CloseBarScreen = [] {
    if (barScreen && barScreen->Visible()) barScreen->Close();
  };
}
