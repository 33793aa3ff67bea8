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

// Holds a FactionScreenHoverButton value. HighlightContinue and UnhighlightContinue compare it
// before loading a picture, so a stream of mouse moves loads each picture once rather than on
// every move.
std::uint8_t RaceScreenHover = 0;
FactionScreen* factionScreen = nullptr;

namespace {

constexpr const char* kContinue = "RaceSelectionScreen_14.jpg";
constexpr const char* kContinueOn = "RaceSelectionScreenON_14.jpg";

// Where the description labels lie: each text gets the height it needs at
// the panel's width, one after another.
constexpr int kGap = 8;

// Measures the word-wrapped text in the label's present font and width. The rectangle passed in
// has no height because only the width limits the wrapping; the result grows downward. The label
// must already have its style and width, or the height would be worked out for another font. Two
// pixels are added to the measured height.
int TextHeight(const ui::Label& label, const std::string& text) {
  const QFontMetrics metrics(ui::ToQFont(label.GetFont()));
  const QRect needed = metrics.boundingRect(QRect(0, 0, label.Width(), 0), Qt::TextWordWrap,
                                            QString::fromStdString(ui::DisplayedCaption(text)));
  return needed.height() + 2;
}

}  // namespace

// Sets up what stays the same between new characters and binds the handlers. Choices is still null
// at this point, so handlers that use it test it first. The descriptions of factions 1 to 4 must
// already be available, since their names are read here without a null check.
FactionScreen::FactionScreen()
    : ui::Form("FactionScreen", 793, 600, {.caption = "Starting faction"}), ui::TutorialMessagePanels(this) {
  HeaderBackground.LoadPicture("Select_Race_Interface1.jpg");
  SubHeaderBackground.LoadPicture("Select_Race_Interface2.jpg");
  for (ui::Image* logo : {&FederationLogo, &OuterRimLogo, &CoalitionLogo, &SyndicateLogo}) {
    logo->SetStretch(true);
    logo->SetTransparent(true);
    logo->setCursor(Qt::PointingHandCursor);
  }
  FederationLogo.LoadPicture("FederationLogo.jpg");  // the form's own picture
  screen_style::FramedBackground(DescriptionBackground, "Select_Race_Frame.jpg");
  screen_style::Well(SummaryPanel);
  screen_style::Well(DescriptionPanel);
  for (ui::Label* heading : {&NameHeading, &IntroHeading, &HistoryHeading}) screen_style::Heading(*heading);
  screen_style::Value(NameValue);
  // The faction's name stands on the line of its heading "Name:".
  for (ui::Label* line : {&NameHeading, &NameValue}) line->SetLayout(ui::Layout::Bottom);
  for (ui::Label* text : {&SummaryText, &FirstQuote, &SecondQuote, &FirstHistory, &SecondHistory, &ClosingText})
    screen_style::Text(*text);
  for (ui::Label* attribution : {&FirstAttribution, &SecondAttribution}) {
    screen_style::Text(*attribution);
    attribution->SetAlignment(ui::Alignment::Right);
  }
  screen_style::Caption(ContinueLabel);
  ContinueButton.SetTransparent(true);
  ContinueButton.LoadPicture(kContinue);
  ContinueButton.SetCaptionLabel(&ContinueLabel);
  for (ui::Label* label :
       {&BlindCompatibility_LabelSwitch, &BlindCompatibility_LabelFederation, &BlindCompatibility_LabelOuterRim,
        &BlindCompatibility_LabelCoalition, &BlindCompatibility_LabelSyndicate}) {
    screen_style::ScreenReaderLabel(*label);
  }
  // Only faction 1's text is set here; SetupRaceScreenLogos fills in factions 2 to 4, just as it
  // loads their logos.
  BlindCompatibility_LabelFederation.SetCaption(FactionSelectText(1));

  // The handlers capture the faction by value, because they run long after the loop variable is
  // gone.
  for (int faction = 1; faction <= 4; ++faction) {
    LogoOf(faction).SetAccessibleText(GetFactionDescription(faction)->name);
    // The picked state is worked out from Choices whenever it is asked for, so a pick needs no
    // separate update here. Until Prepare has run, no logo counts as picked.
    ui::SetSelectable(LogoOf(faction), [this, faction] { return Choices && Choices->faction == faction; });
    LogoOf(faction).OnClick = [this, faction] { PickFaction(faction); };
    SelectLabelOf(faction).OnClick = [this, faction] { PickFaction(faction); };
    ui::StandIn(SelectLabelOf(faction), LogoOf(faction));
    // Read by the faction's name and whether it is picked; picked, it is
    // described by what the screen tells of it, otherwise by what a click does.
    ui::KeepsOwnName(LogoOf(faction));
    ui::SetReadingDetails(
        LogoOf(faction),
        {&NameHeading, &NameValue, &SummaryText, &IntroHeading, &FirstQuote, &FirstAttribution, &SecondQuote,
         &SecondAttribution, &HistoryHeading, &FirstHistory, &SecondHistory, &ClosingText},
        [faction] { return FactionSelectText(faction); });
  }
  // The label has the same bounds as the button and the hot spot lies inside them, so all three
  // take the click, whichever one receives it.
  for (ui::ControlEvents* control :
       std::initializer_list<ui::ControlEvents*>{&ContinueButton, &ContinueLabel, &ContinueHotSpot}) {
    control->OnClick = [this] { ContinueClick(); };
  }
  ContinueHotSpot.OnMouseMove = [this](int, int) { HighlightContinue(); };
  ContinueLabel.OnMouseMove = [this](int, int) { HighlightContinue(); };
  // The highlight is taken off by a move over one of these controls, not by an event for leaving
  // Continue.
  for (ui::ControlEvents* control : std::initializer_list<ui::ControlEvents*>{&ContinueButton, &DescriptionBackground,
                                                                              &SummaryText, &DescriptionBottom}) {
    control->OnMouseMove = [this](int, int) { UnhighlightContinue(); };
  }
  // BlindCompatibility_LabelSwitch turns the compatibility mode off through the
  // mode's toggle; "Cancel tutorial" is bound by the tutorial (frontend/tutorial.h).
  BlindCompatibility_LabelSwitch.OnClick = [] { CallScreen(Screens().ToggleBlindCompatibilityMode); };
}

// Factions count from 1. The default case stands for 4 but also catches other numbers, so callers
// must keep to 1 to 4 or they get the Syndicate logo. SelectLabelOf follows the same rule.
ui::Image& FactionScreen::LogoOf(int faction) {
  switch (faction) {
    case 1: return FederationLogo;
    case 2: return OuterRimLogo;
    case 3: return CoalitionLogo;
    default: return SyndicateLogo;
  }
}

ui::Label& FactionScreen::SelectLabelOf(int faction) {
  switch (faction) {
    case 1: return BlindCompatibility_LabelFederation;
    case 2: return BlindCompatibility_LabelOuterRim;
    case 3: return BlindCompatibility_LabelCoalition;
    default: return BlindCompatibility_LabelSyndicate;
  }
}

// Keeps a pointer to the caller's object, which must outlive the screen's use of it. Faction 1
// replaces whatever choice was there, so Continue without a click on a logo means faction 1.
// PickFaction is not used for this because it would play the button sound.
void FactionScreen::Prepare(NewCharacterChoices& choices) {
  Choices = &choices;
  choices.faction = 1;
  SetupRaceScreenLogos();
  ShowFactionDescription(1);
}

// ShowFactionDescription calls this each time, so the labels follow the mode on every pick as well
// as when the screen is prepared.
void FactionScreen::UpdateRaceScreenReaderLabels() {
  const bool shown = BlindCompatibilityMode == 1;
  BlindCompatibility_LabelSwitch.SetVisible(shown);
  for (int faction = 1; faction <= 4; ++faction) SelectLabelOf(faction).SetVisible(shown);
}

void FactionScreen::SetupRaceScreenLogos() {
  OuterRimLogo.LoadPicture("OuterRimLogo.jpg");
  CoalitionLogo.LoadPicture("CoalitionLogo.jpg");
  SyndicateLogo.LoadPicture("SyndicateLogo.jpg");
  for (int faction = 2; faction <= 4; ++faction) SelectLabelOf(faction).SetCaption(FactionSelectText(faction));
}

// Fills the texts and stacks them down the description panel, each label starting where the one
// before it ended plus a gap. If the faction has no description, the earlier texts and positions
// stay, and only the compatibility labels are brought up to date.
void FactionScreen::ShowFactionDescription(int faction) {
  if (const FactionDescription* d = GetFactionDescription(faction)) {
    NameValue.SetCaption(d->name);
    SummaryText.SetCaption(d->summary);
    // Starts just below the "Intro:" heading, which ends at 26.
    int top = 30;
    // Captures top by reference, so each call moves the starting point for the next. With a first
    // quote 34 high and an attribution 18 high, the quote lies at 30, the attribution at 64, and
    // the second quote at 64 + 18 + 8 = 90. The calls must therefore stay in reading order.
    const auto place = [&top](ui::Label& label, const std::string& text, int gapAfter) {
      label.SetCaption(text);
      const int height = TextHeight(label, text);
      label.SetTop(top);
      label.SetHeight(height);
      top += height + gapAfter;
    };
    place(FirstQuote, d->quote1, 0);
    place(FirstAttribution, d->attribution1, kGap);
    place(SecondQuote, d->quote2, 0);
    place(SecondAttribution, d->attribution2, kGap * 2);
    HistoryHeading.SetTop(top);
    // The heading's height of 20 plus 4 of space.
    top += 24;
    place(FirstHistory, d->history1, kGap);
    place(SecondHistory, d->history2, kGap * 2);
    place(ClosingText, d->closing, 0);
  }
  UpdateRaceScreenReaderLabels();
}

// The choice is written straight into the caller's object, so Continue has nothing left to store.
void FactionScreen::PickFaction(int faction) {
  PlayButtonSound();
  if (Choices) Choices->faction = faction;
  ShowFactionDescription(faction);
}

// In the tutorial, the faction step is left before the name step is entered, and both happen
// before the screen closes.
void FactionScreen::ContinueClick() {
  PlayButtonSound();
  if (TutorialActive == 1) {
    CallScreen(Screens().TutorialLeaveStep, tsChooseFaction);
    CallScreen(Screens().TutorialEnterStep, tsChooseName);
  }
  Close();
}

void FactionScreen::HighlightContinue() {
  if (RaceScreenHover == kFactionScreenContinue) return;
  ContinueButton.LoadPicture(kContinueOn);
  RaceScreenHover = kFactionScreenContinue;
}

// The plain picture is loaded only if Continue was highlighted; otherwise a move over the
// background costs no picture load.
void FactionScreen::UnhighlightContinue() {
  if (RaceScreenHover == kFactionScreenContinue) ContinueButton.LoadPicture(kContinue);
  RaceScreenHover = kFactionScreenNone;
}
