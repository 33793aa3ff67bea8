// The promotion screen PromotionScreen.
#include "career/screens/promotion_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "career/career_services.h"
#include "career/promotion_award.h"
#include "frontend/screen_style.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

std::uint8_t PromotionContinueHover = 0;
PromotionScreen* promotionScreen = nullptr;

namespace {

constexpr const char* kContinuePicture = "PromotionScreen_11.jpg";
constexpr const char* kContinueHighlighted = "PromotionScreenH_11.jpg";

}  // namespace

PromotionScreen::PromotionScreen() : ui::Form("PromotionScreen", 650, 409) {
  SetCaption("Promotion");
  Image3.LoadPicture("PromotionScreen_03.jpg");
  Image4.LoadPicture("PromotionScreen_04.jpg");
  Image5.LoadPicture("PromotionScreen_05.jpg");
  for (ui::Image* image : {&Image3, &Image4, &Image5}) image->SetStretch(true);
  Image1.SetProportional(true);

  screen_style::Heading(Label2);
  Label2.SetWordWrap(true);
  Label2.SetLayout(ui::Layout::Bottom);
  screen_style::Heading(Label3);
  screen_style::Value(Label4);
  screen_style::Text(Label5);
  for (ui::Label* label : {&Label2, &Label3, &Label4, &Label5}) label->SetAlignment(ui::Alignment::Center);
  Label3.SetFontColor(ui::Rgb(255, 214, 120));

  // The plate sits on the screen, not on its picture's corners or its panel.
  Interface11.SetTransparent(true);
  Interface11_Panel.SetTransparent(true);
  Interface11.LoadPicture(kContinuePicture);
  Interface11.SetStretch(true);
  Interface11.SetCaptionLabel(&Topic);
  screen_style::Caption(Topic);
  for (ui::ControlEvents* button :
       {static_cast<ui::ControlEvents*>(&Interface11), static_cast<ui::ControlEvents*>(&Topic)}) {
    button->OnClick = [this] { Interface11Click(); };
    button->OnMouseMove = [this](int, int) { Interface11MouseMove(); };
  }
  for (ui::ControlEvents* background :
       {static_cast<ui::ControlEvents*>(&Panel5.Image33), static_cast<ui::ControlEvents*>(&Image3),
        static_cast<ui::ControlEvents*>(&Image4), static_cast<ui::ControlEvents*>(&Image5)})
    background->OnMouseMove = [this](int, int) { BackgroundMouseMove(); };
}

void PromotionScreen::ShowAward() {
  const PromotionAward& award = PromotionScreenContent;
  Label2.SetCaption(award.heading);
  Label3.SetCaption(award.award);
  Label4.SetCaption(award.awardLine2);
  Label5.SetCaption(award.citation);
  Image2.SetStretch(award.backgroundStretched);
  if (!award.background.empty()) Image2.LoadPicture(award.background);
  Image1.SetVisible(award.pictureShown);
  if (!award.picture.empty()) Image1.LoadPicture(award.picture);
}

void PromotionScreen::Interface11Click() {
  PlayButtonSound();
  Close();
}

void PromotionScreen::Interface11MouseMove() {
  if (PromotionContinueHover == 1) return;
  Interface11.LoadPicture(kContinueHighlighted);
  PromotionContinueHover = 1;
}

void PromotionScreen::BackgroundMouseMove() {
  if (PromotionContinueHover != 1) return;
  Interface11.LoadPicture(kContinuePicture);
  PromotionContinueHover = 0;
}

void UpdatePromotionUniformPictures() {
  if (promotionScreen) promotionScreen->Panel5.Compose();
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
    PromotionAward& screen = PromotionScreenContent;
    screen.heading = line;
    screen.citation = citation;
    screen.award = award;
    screen.awardLine2 = awardLine2;
    screen.background = background;
    screen.backgroundStretched = false;
    screen.picture = medal;
    screen.pictureShown = true;
    CallScreen(Screens().ShowPromotionScreen);
  };
  Rules().UpdatePromotionUniformPictures = &UpdatePromotionUniformPictures;
}
