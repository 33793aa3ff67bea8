// One whole game played on the real screens, by clicks, keys and scripted
// dialog answers only, with a fixed seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/dialogs.h"
#include "frontend/install_rule_calls.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/save_load_dialogs.h"
#include "frontend/start_menu.h"
#include "frontend/backdrop.h"
#include "navigation/screens/navigation_screen.h"
#include "missions/screens/missions_screen.h"
#include "missions/screens/mission_window.h"
#include "career/screens/promotion_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/action_costs.h"
#include "combat/turn_engine.h"
#include "state/ability_tables.h"
#include "navigation/screens/flight_screen.h"
#include "trade/screens/trade_window.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/bank_screen.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "navigation/day_tick.h"
#include "state/screen_calls.h"
#include "ui/file_dialogs.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::ModalLog;

void Dump() {
  const int sys = PlayerShip[TShipRecord::System];
  std::cerr << "L12 '" << Form2->Label12.Text() << "' L16 '" << Form2->Label16.Text() << "' news1 '" << Form2->NewsLabel[1].Text()
            << "' top " << Form2->TopCursor.Left() << "," << Form2->TopCursor.Top() << " loc pic "
            << Form2->Pic_Planet[std::max(1, PlayerShip[TShipRecord::Location])].Left() << "," << Form2->Pic_Planet[std::max(1, PlayerShip[TShipRecord::Location])].Top() << "\n";
  std::cerr << "system " << sys << " location " << PlayerShip[TShipRecord::Location] << " credits "
            << Player[TPlayerRecord::Credits] << " day " << GameDay << "\n";
  for (int slot = 1; slot <= 15; ++slot) {
    const TDataRow& l = Locations[sys][slot];
    if (!l[TLocationRecord::Visible]) continue;
    std::cerr << " slot " << slot << " kind " << l[TLocationRecord::Kind] << " " << LocationTexts[sys][slot][1]
              << " label '" << Form2->Text_Planet[slot].Text() << "'\n";
  }
}


// The notices with one Continue: what they say must start with `text`.
void Notice(const std::string& form, const std::string& text = "") {
  ExpectModal(form, [form, text](ui::Form&) {
    std::string said;
    if (form == "TFMessage1") said = FMessage1->Topic.Text() + " | " + FMessage1->LabelText.Text();
    if (form == "TFMessage3") said = FMessage3->Topic.Text() + " | " + FMessage3->LabelText.Text();
    if (form == "TFMessage6") said = FMessage6->LabelText.Text();
    if (form == "TFMessage7") said = FMessage7->LabelText.Text();
    if (form == "TFMessage8") said = FMessage8->Topic.Text() + " | " + FMessage8->Topic2.Text() + " | " + FMessage8->LabelText.Text();
    if (form == "TForm42") said = Form42->Label2.Text() + " | " + Form42->Label3.Text() + " | " + Form42->Label4.Text();
    std::cerr << form << ": " << said << "\n";
    EXPECT_EQ(said.substr(0, text.size()), text) << form;
    if (form == "TFMessage1") Click(FMessage1->Interface6);
    if (form == "TFMessage3") Click(FMessage3->Interface2);
    if (form == "TFMessage6") Click(FMessage6->Interface6);
    if (form == "TFMessage7") Click(FMessage7->Interface6);
    if (form == "TFMessage8") Click(FMessage8->Interface7);
    if (form == "TForm42") Click(Form42->Interface11);
  });
}

// The next flight meets a hostile ship: the encounter's one draw of the day
// (a small chance a day) is scripted to hit; every other draw is the seed's.
std::unique_ptr<ScriptedDraws> encounterDraw;
void DayThenEncounter() {
  encounterDraw.reset();
  AdvanceDay();
  encounterDraw = std::make_unique<ScriptedDraws>(std::initializer_list<std::int32_t>{0});
}

std::int32_t Points() { return PlayerShip[TShipRecord::ActionPoints]; }

// Fights on the combat screen until the enemy is gone: the guns while the
// points last, the other abilities of the bar when they are ready.
void Fight() {
  TForm15& f = *Form15;
  for (int slot = 1; slot <= 12; ++slot)
    std::cerr << "bar " << slot << " " << AbilityBar[slot] << " " << GetAbilityName(AbilityBar[slot]) << " cost "
              << PlayerActionCost(AbilityBar[slot]) << " hint " << f.AbilityButton(slot <= 6 ? slot : 1).Hint() << "\n";
  std::cerr << "enemy " << f.EnemyShipName.Text() << " shields " << EnemyShip[TShipRecord::Shields] << " player "
            << PlayerShip[TShipRecord::Shields] << "\n";
  for (int round = 0; round < 40 && EnemyShip[TShipRecord::Alive] > 0 && PlayerShip[TShipRecord::Alive] > 0; ++round) {
    if (round < 2) {
      Click(f.AbilityButton(round == 0 ? 6 : 3));
      std::cerr << "used: " << f.PlayerMessage1_Topic.Text() << " | " << f.PlayerMessage1_Text.Text() << "\n";
    }
    while (EnemyShip[TShipRecord::Alive] > 0 && Points() >= PlayerActionCost(abFireGuns)) {
      Click(f.AbilityButton(1));
      ui::testing::ProcessEvents();
    }
    std::cerr << "round " << round << " enemy " << EnemyShip[TShipRecord::Shields] << " player "
              << PlayerShip[TShipRecord::Shields] << "\n";
    if (EnemyShip[TShipRecord::Alive] <= 0) break;
    Click(f.Label1);
    ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }));
  }
}

void Down(ui::ControlEvents& c) { ui::testing::MouseDown(c, Qt::LeftButton); }

// A flight on the flight screen: the countdown runs on its own timer.
void Fly() {
  ExpectModal("TForm4", [](ui::Form&) { EXPECT_EQ(Form4->Label3.Text(), "days left..."); });
}

void PlayInTheGame() {
  TForm2& nav = *Form2;
  {
    SCOPED_TRACE("the navigation screen");
    Dump();
    EXPECT_EQ(nav.Text_Planet[2].Text(), "Earth");
  }
  {
    SCOPED_TRACE("trade window");
    Down(nav.Interface14);
    ui::testing::ProcessEvents();
    std::cerr << "trade visible " << Form33->Visible() << " label23 " << Form33->Label23.Text() << "\n";
    Click(Form33->GoodLabel[1]);
    Click(Form33->Label25);
    std::cerr << "cargo " << Form33->GoodCargo[1].Text() << " credits " << Player[TPlayerRecord::Credits] << "\n";
    Click(Form33->Label10);
    Notice("TFMessage6");
    Notice("TFMessage3");
    Click(Form33->Label28);
    std::cerr << "cargo " << Form33->GoodCargo[1].Text() << " credits " << Player[TPlayerRecord::Credits] << "\n";
    Click(Form33->Label26);
  }
  {
    SCOPED_TRACE("planet");
    Click(nav.Pic_Planet[2]);
    ExpectModal("TForm6", [](ui::Form&) {
      std::cerr << "planet " << Form6->Label7.Text() << "\n";
      ExpectModal("TForm19", [](ui::Form&) { Click(Form19->Label36); });
      Click(Form6->Label4);
      ExpectModal("TForm20", [](ui::Form&) { std::cerr << "bar " << Form20->Label5.Text() << "\n"; Click(Form20->Label4); });
      Click(Form6->Label5);
      ExpectModal("TForm32", [](ui::Form&) { std::cerr << "bank " << Form32->Label1.Text() << "\n"; Click(Form32->Label9); });
      Click(Form6->Label3);
      Click(Form6->Label11);
    });
    Down(nav.Interface12);
  }
  {
    SCOPED_TRACE("fly to Mars");
    Click(nav.Pic_Planet[4]);
    Fly();
    Down(nav.Interface12);
    Dump();
  }
  {
    SCOPED_TRACE("wormhole");
    Click(nav.Pic_Planet[7]);
    Fly();
    Down(nav.Interface12);
    Dump();
    Fly();
    Down(nav.Interface12);
    Dump();
  }
  {
    SCOPED_TRACE("encounter");
    Click(nav.Pic_Planet[2]);
    Rules().AdvanceDay = &DayThenEncounter;
    ExpectModal("TFMessage5", [](ui::Form&) {
      std::cerr << "alert " << FMessage5->Topic.Text() << " | " << FMessage5->Label1.Text() << "\n";
      Click(FMessage5->Interface6);
    });
    ExpectModal("TForm15", [](ui::Form&) {
      Notice("TFMessage1");
      Notice("TFMessage3");
      Notice("TForm42");
      Notice("TFMessage6");
      Notice("TFMessage7");
      Fight();
    });
    Notice("TFMessage8");
    Fly();
    Down(nav.Interface12);
    Rules().AdvanceDay = nullptr;
    encounterDraw.reset();
    Dump();
  }
  {
    SCOPED_TRACE("missions");
    std::cerr << "level " << Player[TPlayerRecord::ExperienceLevel] << " xp " << Player[TPlayerRecord::ExperiencePoints] << "\n";
    ExpectModal("TForm13", [](ui::Form&) {
      std::cerr << "missions " << Form13->Label8.Text() << "\n";
      for (int n = 1; n <= 6; ++n)
        std::cerr << " offer " << n << " " << Form13->PicMission[n].Visible() << " " << Form13->TopicMission[n].Text() << " | "
                  << Form13->PlaceMission[n].Text() << " | " << Form13->RewardMission[n].Text() << "\n";
      Click(Form13->PicMission[1]);
      std::cerr << Form13->Label22.Text() << " | " << Form13->Label24.Text() << " | " << Form13->Label26.Text() << " | " << Form13->Label30.Text() << "\n";
      Click(Form13->Label2);
      std::cerr << "mission type " << CurrentMission[TMissionRecord::MissionType] << " target " << CurrentMission[TMissionRecord::TargetSystem] << "/" << CurrentMission[TMissionRecord::TargetLocation] << "\n";
      if (Form13->Visible()) Click(Form13->Label3);
    });
    Down(Form2->Interface15);
  }
}

TEST(PlayThrough, AWholeGame) {
  if (!Fbackground) CreateForms();
  InstallEveryRuleCall();
  ui::testing::SetModalTimeout(120000);
  RandSeed(11);
  ExpectModal("TForm1", [](ui::Form&) {
    ExpectModal("TForm11", [](ui::Form&) { Click(Form11->Topic); });
    ExpectModal("TForm5", [](ui::Form&) {
      Click(Form5->Edit1);
      Form5->Edit1.SetText("Ilse Varro");
      Click(Form5->Interface11);
    });
    ExpectModal("TForm10", [](ui::Form&) {
      Click(Form10->Profession1.Logo);
      Click(Form10->Label2);
    });
    ExpectModal("TFMessage1", [](ui::Form&) { Click(FMessage1->Interface6); });
    ExpectModal("TForm2", [](ui::Form& form) {
      PlayInTheGame();
      ExpectModal("TFMessage4", [](ui::Form&) { Click(FMessage4->Interface2); });
      form.Close();
    });
    Click(Form1->Interface6);
    Click(Form1->Interface13);
  });
  Form1->ShowModal();
}

}  // namespace
