// The name and portrait screen NameScreen.
#include "frontend/name_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "ui/accessibility.h"

std::int32_t NameScreenHover = 0;
NameScreen* nameScreen = nullptr;

NameScreen::NameScreen()
    : ui::Form("NameScreen", 373, 550, {.caption = "Name and portrait"}), ui::TutorialMessagePanels(this) {
  screen_style::FramedBackground(FrameBackground, "Select_Name_Frame.jpg");
  HeaderBackground.LoadPicture("Select_Name_Interface1.jpg");
  screen_style::Heading(NameHeading);
  screen_style::Heading(PortraitHeading);
  NameBox.SetFont(screen_style::ValueFont());
  NameBox.SetColors(ui::Rgb(232, 242, 255), ui::Rgb(16, 24, 40));
  NameBox.OnChange = [this] {
    const std::string typed = NameBox.Text();
    const std::string kept = LimitNameText(typed);
    if (kept != typed) NameBox.SetText(kept);
  };
  NameBox.OnClick = [] { PlayButtonSound(); };
  NameBox.SetAccessibleText(NameHeading.Text());
  ui::SetUnread(NameHeading);  // it names the name box
  PortraitPicture.SetStretch(true);
  for (ui::Label* caption : {&PreviousLabel, &NextLabel, &ContinueLabel}) screen_style::Caption(*caption);

  buttons_.Add(PreviousButton, "psp_08.jpg", "psp_08_highlighted.jpg", &PreviousLabel);
  buttons_.Add(NextButton, "psp_09.jpg", "psp_09_highlighted.jpg", &NextLabel);
  buttons_.Add(ContinueButton, "psp_11.jpg", "psp_11_highlighted.jpg", &ContinueLabel);
  buttons_.SetClick(kNameScreenPrevious, [this] { PreviousClick(); });
  buttons_.SetClick(kNameScreenNext, [this] { NextClick(); });
  buttons_.SetClick(kNameScreenContinue, [this] { ContinueClick(); });
  for (ui::Image* frame : {&FrameBackground, &LeftEdge, &RightEdge}) buttons_.RestoreOver(*frame);
  // Previous and Next tell a reader the portrait they bring.
  for (ui::Image* step : {&PreviousButton, &NextButton})
    ui::SetReadingDescription(*step, [this] { return PortraitPicture.accessibleName().toStdString(); });
  // The two headings step the portrait back, like Previous.
  NameHeading.OnClick = [this] { PreviousClick(); };
  PortraitHeading.OnClick = [this] { PreviousClick(); };
  // "Cancel tutorial" is bound by the tutorial (frontend/tutorial.h).
}

void NameScreen::Prepare(NewCharacterChoices& choices) {
  Choices = &choices;
  choices.portrait = kStartPortrait;
  ShowNameScreenPortrait();
  // The box's text is selected, so the first letter typed takes the place of
  // the hint, wherever the focus was before the screen opened.
  NameBox.selectAll();
}

void NameScreen::ShowNameScreenPortrait() {
  if (!Choices) return;
  Choices->gender = PortraitGender(Choices->portrait);
  const std::string picture = PortraitSlotPicture(Choices->portrait);
  if (!picture.empty()) PortraitPicture.LoadPicture(picture);
  // What the picture shows, for a reader: the portrait's place and gender.
  PortraitPicture.SetAccessibleText("Portrait " + std::to_string(Choices->portrait + 1) + " of " +
                                    std::to_string(kPortraitCount) + (Choices->gender == 2 ? ", female" : ", male"));
}

void NameScreen::PreviousClick() {
  PlayButtonSound();
  if (Choices) Choices->portrait = StepPortrait(Choices->portrait, -1);
  ShowNameScreenPortrait();
}

void NameScreen::NextClick() {
  PlayButtonSound();
  if (Choices) Choices->portrait = StepPortrait(Choices->portrait, +1);
  ShowNameScreenPortrait();
}

void NameScreen::ContinueClick() {
  PlayButtonSound();
  if (TutorialActive == 1) {
    CallScreen(Screens().TutorialLeaveStep, tsChooseName);
    CallScreen(Screens().TutorialEnterStep, tsChooseProfession);
  }
  buttons_.Restore();
  if (Choices) {
    Choices->name = NameFromNameBox(NameBox.Text());
    Choices->profession = 1;
  }
  Close();
}
