#pragma once
// The starting-faction screen: four logos in a 2 x 2 grid, the description of
// the faction picked, and Continue.

#include <array>
#include <cstdint>

#include "state/character_creation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tutorial_panels.h"

// Whether Continue is highlighted (RaceScreenHover).
enum FactionScreenHoverButton : std::uint8_t { kFactionScreenNone = 0, kFactionScreenContinue = 1 };
extern std::uint8_t RaceScreenHover;

class FactionScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  FactionScreen();

  ui::Image HeaderBackground{this, "HeaderBackground", 0, 0, 793, 60};
  ui::Image SubHeaderBackground{this, "SubHeaderBackground", 0, 60, 793, 60};
  ui::Image DescriptionBackground{this, "DescriptionBackground", 0, 120, 793,
                                  480};  // the description area's background

  // The logo grid.
  ui::Image FederationLogo{this, "FederationLogo", 14, 132, 136, 112};
  ui::Image OuterRimLogo{this, "OuterRimLogo", 156, 132, 136, 112};
  ui::Image CoalitionLogo{this, "CoalitionLogo", 14, 250, 136, 112};
  ui::Image SyndicateLogo{this, "SyndicateLogo", 156, 250, 136, 112};

  ui::Panel SummaryPanel{this, "SummaryPanel", 14, 370, 278, 166};
  ui::Label NameHeading{&SummaryPanel, "NameHeading", 8, 6, 60, 20, "Name:"};
  ui::Label NameValue{&SummaryPanel, "NameValue", 70, 6, 200, 20};
  ui::Label SummaryText{&SummaryPanel, "SummaryText", 8, 30, 262, 130};

  ui::Panel DescriptionPanel{this, "DescriptionPanel", 306, 132, 474, 456};
  ui::Label IntroHeading{&DescriptionPanel, "IntroHeading", 10, 6, 200, 20, "Intro:"};
  ui::Label FirstQuote{&DescriptionPanel, "FirstQuote", 10, 0, 454, 0};
  ui::Label FirstAttribution{&DescriptionPanel, "FirstAttribution", 10, 0, 454, 0};
  ui::Label SecondQuote{&DescriptionPanel, "SecondQuote", 10, 0, 454, 0};
  ui::Label SecondAttribution{&DescriptionPanel, "SecondAttribution", 10, 0, 454, 0};
  ui::Label HistoryHeading{&DescriptionPanel, "HistoryHeading", 10, 0, 200, 20, "History:"};
  ui::Label FirstHistory{&DescriptionPanel, "FirstHistory", 10, 0, 454, 0};
  ui::Label SecondHistory{&DescriptionPanel, "SecondHistory", 10, 0, 454, 0};
  ui::Label ClosingText{&DescriptionPanel, "ClosingText", 10, 0, 454, 0};
  ui::Image DescriptionBottom{&DescriptionPanel, "DescriptionBottom", 0, 440, 474, 16};

  // Continue.
  ui::Image ContinueButton{this, "ContinueButton", 63, 546, 180, 44};
  ui::Label ContinueLabel{this, "ContinueLabel", 63, 546, 180, 44, "Continue"};
  ui::Image ContinueHotSpot{this, "ContinueHotSpot", 73, 550, 160, 36};

  // The compatibility labels for screen readers.
  // The switch keeps above the title; the four texts fill the lower halves of the logos.
  ui::Label BlindCompatibility_LabelSwitch{this,
                                           "BlindCompatibility_LabelSwitch",
                                           10,
                                           1,
                                           773,
                                           16,
                                           "Compatibility mode for the visually impaired (Click to turn off!)"};
  ui::Label BlindCompatibility_LabelFederation{this, "BlindCompatibility_LabelFederation", 14, 188, 136, 56};
  ui::Label BlindCompatibility_LabelOuterRim{this, "BlindCompatibility_LabelOuterRim", 156, 188, 136, 56};
  ui::Label BlindCompatibility_LabelCoalition{this, "BlindCompatibility_LabelCoalition", 14, 306, 136, 56};
  ui::Label BlindCompatibility_LabelSyndicate{this, "BlindCompatibility_LabelSyndicate", 156, 306, 136, 56};

  // The screen keeps the choice here; the new-game sequence reads it.
  NewCharacterChoices* Choices = nullptr;

  // Readies the screen for a new character: the logos, faction 1 picked and described.
  void Prepare(NewCharacterChoices& choices);

  void UpdateRaceScreenReaderLabels();
  void SetupRaceScreenLogos();
  void ShowFactionDescription(int faction);

  void PickFaction(int faction);  // a logo or its compatibility label
  void ContinueClick();           // Continue
  void HighlightContinue();
  void UnhighlightContinue();

  ui::Image& LogoOf(int faction);
  ui::Label& SelectLabelOf(int faction);
};

extern FactionScreen* factionScreen;
