// The starting-faction screen FactionScreen.
#include "frontend/faction_screen.h"

#include <QFontMetrics>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "ui/accessibility.h"
#include "ui/picture_buttons.h"

std::uint8_t RaceScreenHover = 0;
FactionScreen* factionScreen = nullptr;

namespace {

constexpr const char* kContinue = "RaceSelectionScreen_14.jpg";
constexpr const char* kContinueOn = "RaceSelectionScreenON_14.jpg";

// Where the description labels lie: each text gets the height it needs at
// the panel's width, one after another.
constexpr int kGap = 8;

int TextHeight(const ui::Label& label, const std::string& text) {
  const QFontMetrics metrics(ui::ToQFont(label.GetFont()));
  const QRect needed = metrics.boundingRect(QRect(0, 0, label.Width(), 0), Qt::TextWordWrap,
                                            QString::fromStdString(ui::DisplayedCaption(text)));
  return needed.height() + 2;
}

}  // namespace

FactionScreen::FactionScreen()
    : ui::Form("FactionScreen", 793, 600, {.caption = "Starting faction"}), ui::TutorialMessagePanels(this) {
  Interface1.LoadPicture("Select_Race_Interface1.jpg");
  Interface2.LoadPicture("Select_Race_Interface2.jpg");
  for (ui::Image* logo : {&Interface4, &Interface6, &Interface10, &Interface11}) {
    logo->SetStretch(true);
    logo->SetTransparent(true);
    logo->setCursor(Qt::PointingHandCursor);
  }
  Interface4.LoadPicture("FederationLogo.jpg");  // the form's own picture
  screen_style::FramedBackground(Interface7, "Select_Race_Frame.jpg");
  screen_style::Well(Panel3);
  screen_style::Well(Panel2);
  for (ui::Label* heading : {&Label7, &Label13, &Label14}) screen_style::Heading(*heading);
  screen_style::Value(Label8);
  // The faction's name stands on the line of its heading "Name:".
  for (ui::Label* line : {&Label7, &Label8}) line->SetLayout(ui::Layout::Bottom);
  for (ui::Label* text : {&Label19, &Label1, &Label20, &Label18, &Label15, &Label17}) screen_style::Text(*text);
  for (ui::Label* attribution : {&Label16, &Label21}) {
    screen_style::Text(*attribution);
    attribution->SetAlignment(ui::Alignment::Right);
  }
  screen_style::Caption(Topic);
  Interface14.SetTransparent(true);
  Interface14.LoadPicture(kContinue);
  Interface14.SetCaptionLabel(&Topic);
  for (ui::Label* label : {&BlindCompatibility_Label1, &BlindCompatibility_Label2, &BlindCompatibility_Label3,
                           &BlindCompatibility_Label4, &BlindCompatibility_Label5}) {
    screen_style::ScreenReaderLabel(*label);
  }
  BlindCompatibility_Label2.SetCaption(FactionSelectText(1));

  for (int faction = 1; faction <= 4; ++faction) {
    LogoOf(faction).SetAccessibleText(GetFactionDescription(faction)->name);
    ui::SetSelectable(LogoOf(faction), [this, faction] { return Choices && Choices->faction == faction; });
    LogoOf(faction).OnClick = [this, faction] { PickFaction(faction); };
    SelectLabelOf(faction).OnClick = [this, faction] { PickFaction(faction); };
    ui::StandIn(SelectLabelOf(faction), LogoOf(faction));
    // Read by the faction's name and whether it is picked; picked, it is
    // described by what the screen tells of it, otherwise by what a click does.
    ui::KeepsOwnName(LogoOf(faction));
    ui::SetReadingDetails(LogoOf(faction),
                          {&Label7, &Label8, &Label19, &Label13, &Label1, &Label16, &Label20, &Label21, &Label14,
                           &Label18, &Label15, &Label17},
                          [faction] { return FactionSelectText(faction); });
  }
  for (ui::ControlEvents* control : std::initializer_list<ui::ControlEvents*>{&Interface14, &Topic, &Image4}) {
    control->OnClick = [this] { SpeedButton5Click(); };
  }
  Image4.OnMouseMove = [this](int, int) { Image4MouseMove(); };
  Topic.OnMouseMove = [this](int, int) { Image4MouseMove(); };
  for (ui::ControlEvents* control :
       std::initializer_list<ui::ControlEvents*>{&Interface14, &Interface7, &Label19, &Image2}) {
    control->OnMouseMove = [this](int, int) { Interface14MouseMove(); };
  }
  // BlindCompatibility_Label1 turns the compatibility mode off through the
  // mode's toggle; "Cancel tutorial" is bound by the tutorial (frontend/tutorial.h).
  BlindCompatibility_Label1.OnClick = [] { CallScreen(Screens().ToggleBlindCompatibilityMode); };
}

ui::Image& FactionScreen::LogoOf(int faction) {
  switch (faction) {
    case 1: return Interface4;
    case 2: return Interface6;
    case 3: return Interface10;
    default: return Interface11;
  }
}

ui::Label& FactionScreen::SelectLabelOf(int faction) {
  switch (faction) {
    case 1: return BlindCompatibility_Label2;
    case 2: return BlindCompatibility_Label3;
    case 3: return BlindCompatibility_Label4;
    default: return BlindCompatibility_Label5;
  }
}

void FactionScreen::Prepare(NewCharacterChoices& choices) {
  Choices = &choices;
  choices.faction = 1;
  SetupRaceScreenLogos();
  ShowFactionDescription(1);
}

void FactionScreen::UpdateRaceScreenReaderLabels() {
  const bool shown = BlindCompatibilityMode == 1;
  BlindCompatibility_Label1.SetVisible(shown);
  for (int faction = 1; faction <= 4; ++faction) SelectLabelOf(faction).SetVisible(shown);
}

void FactionScreen::SetupRaceScreenLogos() {
  Interface6.LoadPicture("OuterRimLogo.jpg");
  Interface10.LoadPicture("CoalitionLogo.jpg");
  Interface11.LoadPicture("SyndicateLogo.jpg");
  for (int faction = 2; faction <= 4; ++faction) SelectLabelOf(faction).SetCaption(FactionSelectText(faction));
}

void FactionScreen::ShowFactionDescription(int faction) {
  if (const FactionDescription* d = GetFactionDescription(faction)) {
    Label8.SetCaption(d->name);
    Label19.SetCaption(d->summary);
    int top = 30;
    const auto place = [&top](ui::Label& label, const std::string& text, int gapAfter) {
      label.SetCaption(text);
      const int height = TextHeight(label, text);
      label.SetTop(top);
      label.SetHeight(height);
      top += height + gapAfter;
    };
    place(Label1, d->quote1, 0);
    place(Label16, d->attribution1, kGap);
    place(Label20, d->quote2, 0);
    place(Label21, d->attribution2, kGap * 2);
    Label14.SetTop(top);
    top += 24;
    place(Label18, d->history1, kGap);
    place(Label15, d->history2, kGap * 2);
    place(Label17, d->closing, 0);
  }
  UpdateRaceScreenReaderLabels();
}

void FactionScreen::PickFaction(int faction) {
  PlayButtonSound();
  if (Choices) Choices->faction = faction;
  ShowFactionDescription(faction);
}

void FactionScreen::SpeedButton5Click() {
  PlayButtonSound();
  if (TutorialActive == 1) {
    CallScreen(Screens().TutorialLeaveStep, tsChooseFaction);
    CallScreen(Screens().TutorialEnterStep, tsChooseName);
  }
  Close();
}

void FactionScreen::Image4MouseMove() {
  if (RaceScreenHover == 1) return;
  Interface14.LoadPicture(kContinueOn);
  RaceScreenHover = 1;
}

void FactionScreen::Interface14MouseMove() {
  if (RaceScreenHover == 1) Interface14.LoadPicture(kContinue);
  RaceScreenHover = 0;
}
