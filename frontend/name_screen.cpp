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
  screen_style::FramedBackground(Image2, "Select_Name_Frame.jpg");
  Interface1.LoadPicture("Select_Name_Interface1.jpg");
  screen_style::Heading(Label3);
  screen_style::Heading(Label4);
  Edit1.SetFont(screen_style::ValueFont());
  Edit1.SetColors(ui::Rgb(232, 242, 255), ui::Rgb(16, 24, 40));
  Edit1.OnChange = [this] {
    const std::string typed = Edit1.Text();
    const std::string kept = LimitNameText(typed);
    if (kept != typed) Edit1.SetText(kept);
  };
  Edit1.OnClick = [] { PlayButtonSound(); };
  Edit1.SetAccessibleText(Label3.Text());
  ui::SetUnread(Label3);  // it names the name box
  Image1.SetStretch(true);
  for (ui::Label* caption : {&Label5, &Label1, &Label2}) screen_style::Caption(*caption);

  buttons_.Add(Interface8, "psp_08.jpg", "psp_08_highlighted.jpg", &Label5);
  buttons_.Add(Interface9, "psp_09.jpg", "psp_09_highlighted.jpg", &Label1);
  buttons_.Add(Interface11, "psp_11.jpg", "psp_11_highlighted.jpg", &Label2);
  buttons_.SetClick(1, [this] { SpeedButton1Click(); });
  buttons_.SetClick(2, [this] { SpeedButton2Click(); });
  buttons_.SetClick(3, [this] { SpeedButton5Click(); });
  for (ui::Image* frame : {&Image2, &Image3, &Image4}) buttons_.RestoreOver(*frame);
  // Previous and Next tell a reader the portrait they bring.
  for (ui::Image* step : {&Interface8, &Interface9})
    ui::SetReadingDescription(*step, [this] { return Image1.accessibleName().toStdString(); });
  // The two headings step the portrait back, like Previous.
  Label3.OnClick = [this] { SpeedButton1Click(); };
  Label4.OnClick = [this] { SpeedButton1Click(); };
  // "Cancel tutorial" is bound by the tutorial (frontend/tutorial.h).
}

void NameScreen::Prepare(NewCharacterChoices& choices) {
  Choices = &choices;
  choices.portrait = kStartPortrait;
  ShowNameScreenPortrait();
  // The box's text is selected, so the first letter typed takes the place of
  // the hint, wherever the focus was before the screen opened.
  Edit1.selectAll();
}

void NameScreen::ShowNameScreenPortrait() {
  if (!Choices) return;
  Choices->gender = PortraitGender(Choices->portrait);
  const std::string picture = PortraitSlotPicture(Choices->portrait);
  if (!picture.empty()) Image1.LoadPicture(picture);
  // What the picture shows, for a reader: the portrait's place and gender.
  Image1.SetAccessibleText("Portrait " + std::to_string(Choices->portrait + 1) + " of " +
                           std::to_string(kPortraitCount) + (Choices->gender == 2 ? ", female" : ", male"));
}

void NameScreen::SpeedButton1Click() {
  PlayButtonSound();
  if (Choices) Choices->portrait = StepPortrait(Choices->portrait, -1);
  ShowNameScreenPortrait();
}

void NameScreen::SpeedButton2Click() {
  PlayButtonSound();
  if (Choices) Choices->portrait = StepPortrait(Choices->portrait, +1);
  ShowNameScreenPortrait();
}

void NameScreen::SpeedButton5Click() {
  PlayButtonSound();
  if (TutorialActive == 1) {
    CallScreen(Screens().TutorialLeaveStep, tsChooseName);
    CallScreen(Screens().TutorialEnterStep, tsChooseProfession);
  }
  buttons_.Restore();
  if (Choices) {
    Choices->name = NameFromNameBox(Edit1.Text());
    Choices->profession = 1;
  }
  Close();
}
