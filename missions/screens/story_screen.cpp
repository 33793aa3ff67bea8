// The story screen.

#include "missions/screens/story_screen.h"

#include "audio/sound_effects.h"
#include "frontend/dialogs.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

// While this pointer is null the installed picture dialog call returns without showing anything,
// so StoryChoice keeps the 0 that its callers set beforehand and they see no answer.
StoryScreen* storyScreen = nullptr;
std::int32_t StoryHoverState = kStoryHoverNone;

namespace {

constexpr const char* kFirst = "storyscreen_02.jpg";
constexpr const char* kFirstLit = "storyscreen_02b.jpg";
constexpr const char* kSecond = "storyscreen_04.jpg";
constexpr const char* kSecondLit = "storyscreen_04b.jpg";

// An empty caption counts as no answer, just like "N/A". The test reads the label itself, so
// enabling, availability and clicks all follow the caption currently shown.
bool Choosable(const ui::Label& answer) { return !answer.Caption().empty() && answer.Caption() != "N/A"; }

}  // namespace

StoryScreen::StoryScreen() : ui::Form("StoryScreen", 590, 360) {
  SetColor(ui::colors::Black);
  Background.LoadPicture("storyscreen_05.jpg");
  HeaderPlate.LoadPicture("storyscreen_01.jpg");
  MiddlePlate.LoadPicture("storyscreen_03.jpg");
  StoryPicture.SetStretch(true);
  FirstAnswerButton.LoadPicture(kFirst);
  SecondAnswerButton.LoadPicture(kSecond);
  dialog_look::AsHeading(StoryTitle);
  StoryTitle.SetFontColor(ui::colors::Yellow);
  dialog_look::AsText(StoryText);
  StoryText.SetAlignment(ui::Alignment::Left);
  StoryText.SetFontColor(ui::colors::White);
  dialog_look::AsButtonCaption(FirstAnswerLabel);
  dialog_look::AsButtonCaption(SecondAnswerLabel);
  ui::SetNotice(*this, &StoryTitle, {&StoryText}, ui::NoticeKind::Question);
  // An answer shown as "N/A" is greyed out, and a reader finds it so.
  ui::SetAvailable(FirstAnswerButton, [this] { return Choosable(FirstAnswerLabel); });
  ui::SetAvailable(SecondAnswerButton, [this] { return Choosable(SecondAnswerLabel); });
  ui::BindClick(FirstAnswerButton, FirstAnswerLabel, [this] { FirstAnswerClick(); });
  ui::BindClick(SecondAnswerButton, SecondAnswerLabel, [this] { SecondAnswerClick(); });
  // Each label covers exactly the rectangle of its button picture, so both get the same handler
  // and the highlight works whichever of the two receives the mouse.
  FirstAnswerButton.OnMouseMove = FirstAnswerLabel.OnMouseMove = [this](int, int) { FirstAnswerMouseMove(); };
  SecondAnswerButton.OnMouseMove = SecondAnswerLabel.OnMouseMove = [this](int, int) { SecondAnswerMouseMove(); };
  MiddlePlate.OnMouseMove = Background.OnMouseMove =
      HeaderPlate.OnMouseMove = [this](int, int) { BackgroundMouseMove(); };
  // Only an answer closes the screen.
  OnCloseQuery = [this](bool& canClose) { canClose = closeAllowed_; };
  // The same form object is shown again for later steps, so the permission is withdrawn on
  // closing; otherwise the next showing could be closed without an answer.
  OnClose = [this] { closeAllowed_ = false; };

  // The call goes through the global pointer, not through this object. ShowModal returns once the
  // screen has closed, which lets the caller read StoryChoice right after the call.
  Screens().ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                                   const std::string& choice1, const std::string& choice2) {
    if (storyScreen == nullptr) return;
    storyScreen->Fill(picture, heading, text, choice1, choice2);
    storyScreen->ShowModal();
  };
}

void StoryScreen::Fill(const std::string& picture, const std::string& title, const std::string& text,
                       const std::string& answer1, const std::string& answer2) {
  FirstAnswerButton.LoadPicture(kFirst);
  SecondAnswerButton.LoadPicture(kSecond);
  StoryHoverState = kStoryHoverNone;
  StoryChoice = 0;
  if (!picture.empty()) StoryPicture.LoadPicture(picture);
  StoryTitle.SetCaption(title);
  StoryText.SetCaption(text);
  FirstAnswerLabel.SetCaption(answer1);
  SecondAnswerLabel.SetCaption(answer2);
  // A screen that only an answer closes always offers one.
  if (!Choosable(FirstAnswerLabel) && !Choosable(SecondAnswerLabel)) FirstAnswerLabel.SetCaption("Continue");
  // This must follow the "Continue" fallback, since it tests the final captions. With "N/A" and an
  // empty second answer, the first label becomes "Continue" and is enabled, while the second is
  // disabled.
  FirstAnswerLabel.SetEnabled(Choosable(FirstAnswerLabel));
  SecondAnswerLabel.SetEnabled(Choosable(SecondAnswerLabel));
}

void StoryScreen::FirstAnswerClick() {
  // A click on an answer that cannot be chosen leaves StoryChoice and the screen as they are.
  if (!Choosable(FirstAnswerLabel)) return;
  PlayButtonSound();
  StoryChoice = 1;
  // The close query answers with this flag, so it has to be set before Close or the screen would
  // stay open.
  closeAllowed_ = true;
  Close();
}

void StoryScreen::SecondAnswerClick() {
  if (!Choosable(SecondAnswerLabel)) return;
  PlayButtonSound();
  StoryChoice = 2;
  closeAllowed_ = true;
  Close();
}

void StoryScreen::FirstAnswerMouseMove() {
  // Mouse moves arrive in quick succession; leaving early while the button is already lit avoids
  // loading its picture each time.
  if (StoryHoverState == kStoryHoverFirst || FirstAnswerLabel.Caption() == "N/A") return;
  FirstAnswerButton.LoadPicture(kFirstLit);
  if (StoryHoverState == kStoryHoverSecond) SecondAnswerButton.LoadPicture(kSecond);
  StoryHoverState = kStoryHoverFirst;
}

void StoryScreen::SecondAnswerMouseMove() {
  if (StoryHoverState == kStoryHoverSecond || SecondAnswerLabel.Caption() == "N/A") return;
  FirstAnswerButton.LoadPicture(kFirst);
  SecondAnswerButton.LoadPicture(kSecondLit);
  StoryHoverState = kStoryHoverSecond;
}

// Leaving a button is noticed by the mouse reaching one of the surrounding plates. The hover state
// tells which picture has to be restored, and it is cleared last because both tests read it.
void StoryScreen::BackgroundMouseMove() {
  if (StoryHoverState == kStoryHoverFirst) FirstAnswerButton.LoadPicture(kFirst);
  if (StoryHoverState == kStoryHoverSecond) SecondAnswerButton.LoadPicture(kSecond);
  StoryHoverState = kStoryHoverNone;
}
