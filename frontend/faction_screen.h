#pragma once
// The starting-faction screen: four logos in a 2 x 2 grid, the description of
// the faction picked, and Continue.

#include <array>
#include <cstdint>

#include "state/character_creation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tutorial_panels.h"

extern std::uint8_t RaceScreenHover;  // 1 while Continue is highlighted

class FactionScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  FactionScreen();

  ui::Image Interface1{this, "Interface1", 0, 0, 793, 60};
  ui::Image Interface2{this, "Interface2", 0, 60, 793, 60};
  ui::Image Interface7{this, "Interface7", 0, 120, 793, 480};  // the description area's background

  // The logo grid.
  ui::Image Interface4{this, "Interface4", 14, 132, 136, 112};
  ui::Image Interface6{this, "Interface6", 156, 132, 136, 112};
  ui::Image Interface10{this, "Interface10", 14, 250, 136, 112};
  ui::Image Interface11{this, "Interface11", 156, 250, 136, 112};

  ui::Panel Panel3{this, "Panel3", 14, 370, 278, 166};
  ui::Label Label7{&Panel3, "Label7", 8, 6, 60, 20, "Name:"};
  ui::Label Label8{&Panel3, "Label8", 70, 6, 200, 20};
  ui::Label Label19{&Panel3, "Label19", 8, 30, 262, 130};

  ui::Panel Panel2{this, "Panel2", 306, 132, 474, 456};
  ui::Label Label13{&Panel2, "Label13", 10, 6, 200, 20, "Intro:"};
  ui::Label Label1{&Panel2, "Label1", 10, 0, 454, 0};
  ui::Label Label16{&Panel2, "Label16", 10, 0, 454, 0};
  ui::Label Label20{&Panel2, "Label20", 10, 0, 454, 0};
  ui::Label Label21{&Panel2, "Label21", 10, 0, 454, 0};
  ui::Label Label14{&Panel2, "Label14", 10, 0, 200, 20, "History:"};
  ui::Label Label18{&Panel2, "Label18", 10, 0, 454, 0};
  ui::Label Label15{&Panel2, "Label15", 10, 0, 454, 0};
  ui::Label Label17{&Panel2, "Label17", 10, 0, 454, 0};
  ui::Image Image2{&Panel2, "Image2", 0, 440, 474, 16};

  // Continue.
  ui::Image Interface14{this, "Interface14", 63, 546, 180, 44};
  ui::Label Topic{this, "Topic", 63, 546, 180, 44, "Continue"};
  ui::Image Image4{this, "Image4", 73, 550, 160, 36};

  // The compatibility labels for screen readers.
  // The switch keeps above the title; the four texts fill the lower halves of the logos.
  ui::Label BlindCompatibility_Label1{this,
                                      "BlindCompatibility_Label1",
                                      10,
                                      1,
                                      773,
                                      16,
                                      "Compatibility mode for the visually impaired (Click to turn off!)"};
  ui::Label BlindCompatibility_Label2{this, "BlindCompatibility_Label2", 14, 188, 136, 56};
  ui::Label BlindCompatibility_Label3{this, "BlindCompatibility_Label3", 156, 188, 136, 56};
  ui::Label BlindCompatibility_Label4{this, "BlindCompatibility_Label4", 14, 306, 136, 56};
  ui::Label BlindCompatibility_Label5{this, "BlindCompatibility_Label5", 156, 306, 136, 56};

  // The screen keeps the choice here; the new-game sequence reads it.
  NewCharacterChoices* Choices = nullptr;

  // Readies the screen for a new character: the logos, faction 1 picked and described.
  void Prepare(NewCharacterChoices& choices);

  void UpdateRaceScreenReaderLabels();
  void SetupRaceScreenLogos();
  void ShowFactionDescription(int faction);

  void PickFaction(int faction);  // Interface4Click .. Interface11Click
  void SpeedButton5Click();       // Continue
  void Image4MouseMove();
  void Interface14MouseMove();

  ui::Image& LogoOf(int faction);
  ui::Label& SelectLabelOf(int faction);
};

extern FactionScreen* factionScreen;
