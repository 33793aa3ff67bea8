/*
 * Fills the credits window with its texts and pictures and handles its two buttons. Each button is
 * a picture with a label over the same area, so both parts get the same handlers. Back's highlight
 * follows mouse movement: moving over the button sets it, moving over the pictures behind it
 * clears it, and CreditsHover remembers which picture is loaded. The website opens only after a
 * yes in the shared question dialog.
 */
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
  Background.LoadPicture("CreditsScreen_11.jpg");
  CreatorPicture.LoadPicture("CreditsScreen_Creator.jpg");
  CreatorPicture.SetStretch(true);
  RolesBackground.LoadPicture("CreditsScreen_02.jpg");
  RolesBackground.SetStretch(true);
  screen_style::Heading(TitleLabel);
  TitleLabel.SetAlignment(ui::Alignment::Center);
  screen_style::Text(AboutText);
  AboutText.SetCaption(
      "Kestrovan 5 began as one captain's logbook: a trade route scribbled on a napkin, a pirate who would not "
      "stop following it, and a galaxy of twenty-four systems that grew around them, one night at a time. The "
      "logbook is still open. Every career you fly writes another page.");
  for (ui::Label* role : {&DesignHeading, &ArtHeading, &MusicHeading, &SoundTechHeading, &WritingHeading})
    screen_style::SubHeading(*role);
  for (ui::Label* name : {&DesignValue, &ArtValue, &MusicValue, &SoundTechValue, &WritingValue})
    screen_style::Value(*name);
  DesignValue.SetCaption("The Kestrovan 5 team");
  ArtValue.SetCaption("The Kestrovan 5 art desk");
  MusicValue.SetCaption("The Kestrovan 5 sound desk");
  SoundTechValue.SetWordWrap(true);
  SoundTechValue.SetCaption("Ogg Vorbis audio decoding by libvorbis, \xC2\xA9 the Xiph.Org Foundation");
  WritingValue.SetCaption("The Kestrovan 5 team");
  screen_style::Text(LegalText);
  LegalText.SetCaption(
      "Kestrovan 5 is a work of fiction. Its people, companies, factions and worlds are invented; any likeness to "
      "real persons or places is coincidental. The game is provided as it is, without any warranty. Its "
      "libraries keep their own licences, which come with them.");
  screen_style::Value(VersionLabel);
  VersionLabel.SetAlignment(ui::Alignment::Right);
  WebsiteButton.LoadPicture("CreditsScreen_09.jpg");
  WebsiteButton.SetTransparent(true);
  BackButton.SetTransparent(true);
  screen_style::Caption(WebsiteLabel);
  // The website link answers to the press of any mouse button, since the handler ignores which one
  // it was; Back is bound as a click instead.
  WebsiteButton.OnMouseDown = [this](ui::MouseButton, int, int) { WebsiteMouseDown(); };
  WebsiteLabel.OnMouseDown = [this](ui::MouseButton, int, int) { WebsiteMouseDown(); };
  WebsiteButton.SetCaptionLabel(&WebsiteLabel);
  BackButton.LoadPicture("CreditsScreen_12.jpg");
  screen_style::Caption(BackLabel);
  ui::BindClick(BackButton, BackLabel, [this] { BackClick(); });
  BackButton.OnMouseMove = [this](int, int) { HighlightBack(); };
  BackLabel.OnMouseMove = [this](int, int) { HighlightBack(); };
  // There is no separate leave event here: the highlight goes when the pointer next moves over one
  // of these three pictures.
  for (ui::ControlEvents* background :
       std::initializer_list<ui::ControlEvents*>{&Background, &CreatorPicture, &RolesBackground})
    background->OnMouseMove = [this](int, int) { UnhighlightBack(); };
  OnEscape = [this] { BackClick(); };
}

void CreditsScreen::WebsiteMouseDown() {
  PlayButtonSound();
  // Reset before asking, so that a yes left over from another dialog cannot open the browser.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Visit website?"),
             std::string("Do you wish to open up a web browser window and visit our website?"));
  if (YesNoQuestionResult == daYes) OpenWebAddress(kWebsiteAddress);
}

void CreditsScreen::BackClick() {
  PlayButtonSound();
  Close();
}

void CreditsScreen::HighlightBack() {
  // Mouse moves arrive in quick succession; this check loads the picture only on the first one
  // over the button.
  if (CreditsHover == kCreditsBack) return;
  BackButton.LoadPicture("CreditsScreen_12_Highlighted.jpg");
  CreditsHover = kCreditsBack;
}

void CreditsScreen::UnhighlightBack() {
  // Without a highlight there is nothing to undo, so moving across the background does not reload
  // the picture each time.
  if (CreditsHover != kCreditsBack) return;
  BackButton.LoadPicture("CreditsScreen_12.jpg");
  CreditsHover = kCreditsNone;
}
