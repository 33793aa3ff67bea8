// The story screen.

#include "missions/screens/story_screen.h"

#include "audio/sound_effects.h"
#include "frontend/dialogs.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

StoryScreen* storyScreen = nullptr;
std::int32_t StoryHoverState = 0;

namespace {

constexpr const char* kFirst = "storyscreen_02.jpg";
constexpr const char* kFirstLit = "storyscreen_02b.jpg";
constexpr const char* kSecond = "storyscreen_04.jpg";
constexpr const char* kSecondLit = "storyscreen_04b.jpg";

bool Choosable(const ui::Label& answer) { return !answer.Caption().empty() && answer.Caption() != "N/A"; }

}  // namespace

StoryScreen::StoryScreen() : ui::Form("StoryScreen", 590, 360) {
  SetColor(ui::colors::Black);
  Image2.LoadPicture("storyscreen_05.jpg");
  Interface1.LoadPicture("storyscreen_01.jpg");
  Interface3.LoadPicture("storyscreen_03.jpg");
  Image1.SetStretch(true);
  Interface2.LoadPicture(kFirst);
  Interface4.LoadPicture(kSecond);
  dialog_look::AsHeading(Label2);
  Label2.SetFontColor(ui::colors::Yellow);
  dialog_look::AsText(Label1);
  Label1.SetAlignment(ui::Alignment::Left);
  Label1.SetFontColor(ui::colors::White);
  dialog_look::AsButtonCaption(Label3);
  dialog_look::AsButtonCaption(Label4);
  ui::SetNotice(*this, &Label2, {&Label1}, ui::NoticeKind::Question);
  // An answer shown as "N/A" is greyed out, and a reader finds it so.
  ui::SetAvailable(Interface2, [this] { return Choosable(Label3); });
  ui::SetAvailable(Interface4, [this] { return Choosable(Label4); });
  ui::BindClick(Interface2, Label3, [this] { Interface2Click(); });
  ui::BindClick(Interface4, Label4, [this] { Interface4Click(); });
  Interface2.OnMouseMove = Label3.OnMouseMove = [this](int, int) { Interface2MouseMove(); };
  Interface4.OnMouseMove = Label4.OnMouseMove = [this](int, int) { Interface4MouseMove(); };
  Interface3.OnMouseMove = Image2.OnMouseMove = Interface1.OnMouseMove = [this](int, int) { Interface3MouseMove(); };
  // Only an answer closes the screen.
  OnCloseQuery = [this](bool& canClose) { canClose = closeAllowed_; };
  OnClose = [this] { closeAllowed_ = false; };

  Screens().ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                                   const std::string& choice1, const std::string& choice2) {
    if (storyScreen == nullptr) return;
    storyScreen->Fill(picture, heading, text, choice1, choice2);
    storyScreen->ShowModal();
  };
}

void StoryScreen::Fill(const std::string& picture, const std::string& title, const std::string& text,
                       const std::string& answer1, const std::string& answer2) {
  Interface2.LoadPicture(kFirst);
  Interface4.LoadPicture(kSecond);
  StoryHoverState = 0;
  StoryChoice = 0;
  if (!picture.empty()) Image1.LoadPicture(picture);
  Label2.SetCaption(title);
  Label1.SetCaption(text);
  Label3.SetCaption(answer1);
  Label4.SetCaption(answer2);
  // A screen that only an answer closes always offers one.
  if (!Choosable(Label3) && !Choosable(Label4)) Label3.SetCaption("Continue");
  Label3.SetEnabled(Choosable(Label3));
  Label4.SetEnabled(Choosable(Label4));
}

void StoryScreen::Interface2Click() {
  if (!Choosable(Label3)) return;
  PlayButtonSound();
  StoryChoice = 1;
  closeAllowed_ = true;
  Close();
}

void StoryScreen::Interface4Click() {
  if (!Choosable(Label4)) return;
  PlayButtonSound();
  StoryChoice = 2;
  closeAllowed_ = true;
  Close();
}

void StoryScreen::Interface2MouseMove() {
  if (StoryHoverState == 1 || Label3.Caption() == "N/A") return;
  Interface2.LoadPicture(kFirstLit);
  if (StoryHoverState == 2) Interface4.LoadPicture(kSecond);
  StoryHoverState = 1;
}

void StoryScreen::Interface4MouseMove() {
  if (StoryHoverState == 2 || Label4.Caption() == "N/A") return;
  Interface2.LoadPicture(kFirst);
  Interface4.LoadPicture(kSecondLit);
  StoryHoverState = 2;
}

void StoryScreen::Interface3MouseMove() {
  if (StoryHoverState == 1) Interface2.LoadPicture(kFirst);
  if (StoryHoverState == 2) Interface4.LoadPicture(kSecond);
  StoryHoverState = 0;
}
