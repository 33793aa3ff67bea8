// The promotion screen PromotionScreen.
#include "career/screens/promotion_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "career/career_services.h"
#include "career/promotion_award.h"
#include "frontend/screen_style.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

// Presents a rank, ribbon or medal beside the dress uniform. The content travels through the
// shared PromotionScreenContent: whoever grants the award fills it, ShowAward() copies it to the
// controls, and the screen then runs modally until Continue. ShowMedalAward fills that record from
// its arguments and goes on through the same ShowPromotionScreen call. The uniform is not redrawn
// on opening; UpdatePromotionUniformPictures(), also installed as a rule call, does that
// separately.
std::uint8_t PromotionContinueHover = kPromotionHoverNone;
PromotionScreen* promotionScreen = nullptr;

namespace {

constexpr const char* kContinuePicture = "PromotionScreen_11.jpg";
constexpr const char* kContinueHighlighted = "PromotionScreenH_11.jpg";

}  // namespace

PromotionScreen::PromotionScreen() : ui::Form("PromotionScreen", 650, 409) {
  SetCaption("Promotion");
  Background.LoadPicture("PromotionScreen_03.jpg");
  AwardFrame.LoadPicture("PromotionScreen_04.jpg");
  BottomBar.LoadPicture("PromotionScreen_05.jpg");
  for (ui::Image* image : {&Background, &AwardFrame, &BottomBar}) image->SetStretch(true);
  AwardPicture.SetProportional(true);

  screen_style::Heading(Heading);
  Heading.SetWordWrap(true);
  Heading.SetLayout(ui::Layout::Bottom);
  screen_style::Heading(AwardTitle);
  screen_style::Value(AwardSubtitle);
  screen_style::Text(CitationText);
  for (ui::Label* label : {&Heading, &AwardTitle, &AwardSubtitle, &CitationText})
    label->SetAlignment(ui::Alignment::Center);
  AwardTitle.SetFontColor(ui::Rgb(255, 214, 120));

  // The plate sits on the screen, not on its picture's corners or its panel.
  ContinueButton.SetTransparent(true);
  ContinuePanel.SetTransparent(true);
  ContinueButton.LoadPicture(kContinuePicture);
  ContinueButton.SetStretch(true);
  ContinueButton.SetCaptionLabel(&ContinueLabel);
  screen_style::Caption(ContinueLabel);
  // The label covers exactly the same area as the button's picture, so both get the same handlers;
  // a click or move then counts whichever of the two receives it.
  for (ui::ControlEvents* button :
       {static_cast<ui::ControlEvents*>(&ContinueButton), static_cast<ui::ControlEvents*>(&ContinueLabel)}) {
    button->OnClick = [this] { ContinueClick(); };
    button->OnMouseMove = [this](int, int) { ContinueMouseMove(); };
  }
  // The highlight is taken off by the mouse moving over a picture around the button. The uniform
  // picture is in the list because it lies over part of the background and takes the moves there.
  for (ui::ControlEvents* background :
       {static_cast<ui::ControlEvents*>(&UniformPanel.UniformPicture), static_cast<ui::ControlEvents*>(&Background),
        static_cast<ui::ControlEvents*>(&AwardFrame), static_cast<ui::ControlEvents*>(&BottomBar)})
    background->OnMouseMove = [this](int, int) { BackgroundMouseMove(); };
}

void PromotionScreen::ShowAward() {
  const PromotionAward& award = PromotionScreenContent;
  Heading.SetCaption(award.heading);
  AwardTitle.SetCaption(award.award);
  AwardSubtitle.SetCaption(award.awardLine2);
  CitationText.SetCaption(award.citation);
  AwardBackground.SetStretch(award.backgroundStretched);
  // An empty name loads nothing, so the picture of the previous award stays. For the award picture
  // below, pictureShown alone decides whether it can be seen.
  if (!award.background.empty()) AwardBackground.LoadPicture(award.background);
  AwardPicture.SetVisible(award.pictureShown);
  if (!award.picture.empty()) AwardPicture.LoadPicture(award.picture);
}

void PromotionScreen::ContinueClick() {
  PlayButtonSound();
  Close();
}

void PromotionScreen::ContinueMouseMove() {
  // Mouse moves arrive in quick succession; the hover state lets the picture load once on entering
  // instead of at each move. BackgroundMouseMove() does the same in the other direction.
  if (PromotionContinueHover == kPromotionHoverContinue) return;
  ContinueButton.LoadPicture(kContinueHighlighted);
  PromotionContinueHover = kPromotionHoverContinue;
}

void PromotionScreen::BackgroundMouseMove() {
  if (PromotionContinueHover != kPromotionHoverContinue) return;
  ContinueButton.LoadPicture(kContinuePicture);
  PromotionContinueHover = kPromotionHoverNone;
}

void UpdatePromotionUniformPictures() {
  if (promotionScreen) promotionScreen->UniformPanel.Compose();
}

void InstallPromotionScreenCalls() {
  Screens().ShowPromotionScreen = [] {
    if (!promotionScreen) return;
    promotionScreen->ShowAward();
    promotionScreen->ShowModal();
  };
  Screens().ShowMedalAward = [](const std::string& line, const std::string& citation, const std::string& award,
                                const std::string& awardLine2, const std::string& background,
                                const std::string& medal) {
    // This is a reference to the shared record, and every field ShowAward() reads is set below, so
    // nothing of an earlier award, such as a stretched background, carries over into the medal
    // notice.
    PromotionAward& screen = PromotionScreenContent;
    screen.heading = line;
    screen.citation = citation;
    screen.award = award;
    screen.awardLine2 = awardLine2;
    screen.background = background;
    screen.backgroundStretched = false;
    screen.picture = medal;
    screen.pictureShown = true;
    // Goes through the screen call rather than showing the form directly, so a medal takes the
    // same path as a promotion, including the check for a screen that does not exist.
    CallScreen(Screens().ShowPromotionScreen);
  };
  Rules().UpdatePromotionUniformPictures = &UpdatePromotionUniformPictures;
}
