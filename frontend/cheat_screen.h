#pragma once
// The cheat screen CheatScreen, opened by a double click on a blank corner of the
// navigation screen or the ship-combat screen.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 1 money, 2 promotion, 3..5 the fast starts, 6 no aging, 7 destroy the
// enemy, 8 Close; 0 none.
extern std::int32_t CheatScreenHover;

class CheatScreen : public ui::Form {
 public:
  CheatScreen();

  ui::Image Background{this, "Background", 0, 0, 376, 580};  // the framed background with its header
  ui::Label Label1{this, "Label1", 20, 8, 336, 26, "Cheats"};
  ui::Label Label2{this, "Label2", 20, 36, 336, 32, "Attention! Using cheats might spoil your game experience."};

  ui::Label Label3{this, "Label3", 20, 72, 336, 18};
  ui::Image Interface2{this, "Interface2", 20, 92, 336, 30};
  ui::Label Label10{this, "Label10", 20, 92, 336, 30, "Receive 1,000,000 $"};

  ui::Label Label4{this, "Label4", 20, 128, 336, 18};
  ui::Image Interface4{this, "Interface4", 20, 148, 336, 30};
  ui::Label Label11{this, "Label11", 20, 148, 336, 30, "Get the next promotion / campaign ribbon"};

  ui::Label Label5{this, "Label5", 20, 184, 336, 18};
  ui::Image Interface6{this, "Interface6", 20, 204, 336, 30};
  ui::Label Label12{this, "Label12", 20, 204, 336, 30, "Start as a 1st Lt. with a corvette and $100k."};
  ui::Image Interface7{this, "Interface7", 20, 236, 336, 30};
  ui::Label Label13{this, "Label13", 20, 236, 336, 30, "Start as a Commander with a cruiser."};
  ui::Image Interface8{this, "Interface8", 20, 268, 336, 30};
  ui::Label Label14{this, "Label14", 20, 268, 336, 30, "Start as a Captain with a battleship."};

  ui::Label Label6{this, "Label6", 20, 304, 336, 34};
  ui::Image Interface10{this, "Interface10", 20, 340, 336, 30};
  ui::Label Label15{this, "Label15", 20, 340, 336, 30, "Player character does not become older"};

  ui::Label Label7{this, "Label7", 20, 376, 336, 18, "Combat cheat (If in combat right now...)"};
  ui::Image Interface12{this, "Interface12", 20, 396, 336, 30};
  ui::Label Label16{this, "Label16", 20, 396, 336, 30, "Destroy this enemy ship"};

  ui::Label Label8{this, "Label8", 20, 434, 336, 18, "Planet stories:"};
  ui::Edit Edit1{this, "Edit1", 20, 456, 336, 22};
  ui::Button Button1{this, "Button1", 20, 484, 336, 26, "Play planet story tier"};

  ui::Image Interface13{this, "Interface13", 118, 526, 140, 40};
  ui::Label Label9{this, "Label9", 118, 526, 140, 40, "Close"};

  ui::PictureButtons Buttons{&CheatScreenHover};

  // The no-aging row's pictures from the toggle.
  void UpdateNoAgingButton();
  void Interface2Click();  // money
  void Interface4Click();  // promotion
  void FastStartClick(int row);
  void Interface10Click();   // no aging
  void SpeedButton7Click();  // destroy the enemy
  void Interface13Click();   // Close
  void Button1Click();       // replay a story step
};

extern CheatScreen* cheatScreen;

// The cheat screen's call: the no-aging row refreshed, then shown modally.
void InstallCheatScreenCalls();
