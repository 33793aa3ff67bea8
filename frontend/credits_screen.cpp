#include "frontend/credits_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "platform/web_address.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/picture_buttons.h"

std::uint8_t CreditsHover = 0;
CreditsScreen* creditsScreen = nullptr;

CreditsScreen::CreditsScreen() : ui::Form("CreditsScreen", 584, 581, {.caption = "Credits"}) {
  Interface11.LoadPicture("CreditsScreen_11.jpg");
  Image1.LoadPicture("CreditsScreen_Creator.jpg");
  Image1.SetStretch(true);
  Image2.LoadPicture("CreditsScreen_02.jpg");
  Image2.SetStretch(true);
  screen_style::Heading(Label1);
  Label1.SetAlignment(ui::Alignment::Center);
  screen_style::Text(Label2);
  Label2.SetCaption(
      "Kestrovan 5 began as one captain's logbook: a trade route scribbled on a napkin, a pirate who would not "
      "stop following it, and a galaxy of twenty-four systems that grew around them, one night at a time. The "
      "logbook is still open. Every career you fly writes another page.");
  for (ui::Label* role : {&Label3, &Label6, &Label8, &Label10, &Label12}) screen_style::SubHeading(*role);
  for (ui::Label* name : {&Label5, &Label7, &Label9, &Label11, &Label13}) screen_style::Value(*name);
  Label5.SetCaption("The Kestrovan 5 team");
  Label7.SetCaption("The Kestrovan 5 art desk");
  Label9.SetCaption("The Kestrovan 5 sound desk");
  Label11.SetWordWrap(true);
  Label11.SetCaption("Ogg Vorbis audio decoding by libvorbis, \xC2\xA9 the Xiph.Org Foundation");
  Label13.SetCaption("The Kestrovan 5 team");
  screen_style::Text(Label14);
  Label14.SetCaption(
      "Kestrovan 5 is a work of fiction. Its people, companies, factions and worlds are invented; any likeness to "
      "real persons or places is coincidental. The game is provided as it is, without any warranty. Its "
      "libraries keep their own licences, which come with them.");
  screen_style::Value(Label15);
  Label15.SetAlignment(ui::Alignment::Right);
  Interface9.LoadPicture("CreditsScreen_09.jpg");
  Interface9.SetTransparent(true);
  Interface12.SetTransparent(true);
  screen_style::Caption(Label16);
  Interface9.OnMouseDown = [this](ui::MouseButton, int, int) { Interface9MouseDown(); };
  Label16.OnMouseDown = [this](ui::MouseButton, int, int) { Interface9MouseDown(); };
  Interface9.SetCaptionLabel(&Label16);
  Interface12.LoadPicture("CreditsScreen_12.jpg");
  screen_style::Caption(Label4);
  ui::BindClick(Interface12, Label4, [this] { Interface12Click(); });
  Interface12.OnMouseMove = [this](int, int) { Interface12MouseMove(); };
  Label4.OnMouseMove = [this](int, int) { Interface12MouseMove(); };
  for (ui::ControlEvents* background : std::initializer_list<ui::ControlEvents*>{&Interface11, &Image1, &Image2})
    background->OnMouseMove = [this](int, int) { Image2MouseMove(); };
  OnEscape = [this] { Interface12Click(); };
}

void CreditsScreen::Interface9MouseDown() {
  PlayButtonSound();
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Visit website?"),
             std::string("Do you wish to open up a web browser window and visit our website?"));
  if (YesNoQuestionResult == daYes) OpenWebAddress(kWebsiteAddress);
}

void CreditsScreen::Interface12Click() {
  PlayButtonSound();
  Close();
}

void CreditsScreen::Interface12MouseMove() {
  if (CreditsHover == 1) return;
  Interface12.LoadPicture("CreditsScreen_12_Highlighted.jpg");
  CreditsHover = 1;
}

void CreditsScreen::Image2MouseMove() {
  if (CreditsHover != 1) return;
  Interface12.LoadPicture("CreditsScreen_12.jpg");
  CreditsHover = 0;
}
