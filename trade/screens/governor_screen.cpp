// The governor's office GovernorScreen.
#include "trade/screens/governor_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "trade/governor.h"
#include "trade/governor_talk.h"

// Shows the governor's office as a form whose contents come from a single description of the
// office. UpdateGovernorScreen copies that description into the labels and portrait and decides
// which commands are enabled; the click methods then rely on the enabled state of the captions.
// The refresh has to run before the form is shown, since portrait, greeting and bribe caption have
// no content until then. It can also be requested through the installed screen call while the
// office is open.
std::int32_t GovernorScreenHover = 0;
GovernorScreen* governorScreen = nullptr;

namespace {

// Picture and caption are switched together: the caption's state is what the click methods test,
// so changing only the picture would leave the command working.
void SetCommandEnabled(ui::Image& picture, ui::Label& caption, bool enabled) {
  picture.SetEnabled(enabled);
  caption.SetEnabled(enabled);
}

}  // namespace

GovernorScreen::GovernorScreen()
    : ui::Form("GovernorScreen", 640, 370, {.color = ui::Rgb(14, 14, 22), .caption = "Governor"}) {
  screen_style::FramedBackground(Background, "GovernorMenu_01.jpg");
  screen_style::Well(PictureFrame);
  PortraitPicture.SetStretch(true);
  screen_style::Heading(TitleLabel);
  screen_style::SubHeading(PopularityLabel);
  screen_style::Value(PopularityValue);
  screen_style::Text(GreetingText);
  for (ui::Label* caption : {&TalkLabel, &BribeLabel, &AmnestyLabel, &FamilyLabel, &BackLabel})
    screen_style::Caption(*caption);

  Buttons.Add(TalkButton, "GovernorMenu_05.jpg", "GovernorMenu_05H.jpg", &TalkLabel);
  Buttons.Add(BribeButton, "GovernorMenu_06.jpg", "GovernorMenu_06H.jpg", &BribeLabel);
  Buttons.Add(AmnestyButton, "GovernorMenu_07.jpg", "GovernorMenu_07H.jpg", &AmnestyLabel);
  Buttons.Add(FamilyButton, "GovernorMenu_08.jpg", "GovernorMenu_08H.jpg", &FamilyLabel);
  Buttons.Add(BackButton, "GovernorMenu_10.jpg", "GovernorMenu_10H.jpg", &BackLabel);
  Buttons.RestoreOver(Background);
  Buttons.RestoreOver(GreetingBackground);
  Buttons.RestoreOver(CommandsBackground);
  Buttons.SetClick(kButtonTalk, [this] { TalkClick(); });
  Buttons.SetClick(kButtonBribe, [this] { BribeClick(); });
  Buttons.SetClick(kButtonAmnesty, [this] { AmnestyClick(); });
  Buttons.SetClick(kButtonFamily, [this] { FamilyClick(); });
  Buttons.SetClick(kButtonBack, [this] { BackClick(); });
}

void GovernorScreen::UpdateGovernorScreen() {
  const GovernorOffice office = DescribeGovernorOffice();
  PortraitPicture.LoadPicture(office.portrait);
  PopularityValue.SetCaption(office.popularity);
  GreetingText.SetCaption(office.greeting);
  SetCommandEnabled(AmnestyButton, AmnestyLabel, office.amnestyEnabled);
  SetCommandEnabled(FamilyButton, FamilyLabel, office.familyEnabled);
  // The caption is set on each refresh because this button has two uses, the bribe and the
  // management of the player's own system.
  BribeLabel.SetCaption(office.bribeCaption);
  SetCommandEnabled(BribeButton, BribeLabel, office.bribeEnabled);
}

void GovernorScreen::TalkClick() {
  PlayButtonSound();
  // Talking can end the visit: the form closes only when the result of the talk asks for it.
  if (TalkToGovernor().closeOffice) Close();
}

void GovernorScreen::BribeClick() {
  // The test comes before the sound, so a disabled command neither sounds nor acts.
  if (!BribeLabel.Enabled()) return;
  PlayButtonSound();
  // In a system the player manages, the same button opens the management screen, and the return
  // keeps the bribe from running as well.
  if (OfficeManagesOwnSystem()) {
    CallScreen(Screens().ShowSystemManagementScreen);
    return;
  }
  BribeGovernor();
}

void GovernorScreen::AmnestyClick() {
  if (!AmnestyLabel.Enabled()) return;
  PlayButtonSound();
  AskForAmnesty();
}

void GovernorScreen::FamilyClick() {
  if (!FamilyLabel.Enabled()) return;
  PlayButtonSound();
  VisitFamily();
}

void GovernorScreen::BackClick() {
  PlayButtonSound();
  Close();
}

void InstallGovernorScreenCalls() {
  Screens().UpdateGovernorScreen = [] {
    if (governorScreen) governorScreen->UpdateGovernorScreen();
  };
}
