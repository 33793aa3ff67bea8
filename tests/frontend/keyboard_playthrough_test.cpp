// One game played with the keyboard alone, on the real screens: key events
// only (no clicks, no presses through the accessibility tree), with the seed
// of the mouse's play-through (11). The start menu and the three character
// screens; a trade at Earth; the landing there, the shipyard, the bar and the
// bank; a mission taken; the flights to Mars and to the wormhole, with a
// hostile encounter and the mission's target fought with abilities (their
// information opened with the Menu key) and ends of turn; the notices closed
// with Enter; a save and the
// quit through the options (after the jump to Carse); the load; the
// retirement at the bar of Carse and the high-score table. Each step checks
// the name a screen reader gives the focused control, so that a blind player
// hears where the keys are.
//
// Two things are set up directly, as in the mouse's play-through: the combat
// screen's reading pauses are shortened, and the start menu's flashing light
// (which draws from the game's generator as the clock goes) is switched off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAccessible>

#include "career/screens/promotion_screen.h"
#include "career/screens/retirement_screens.h"
#include "career/screens/skill_tree_screen.h"
#include "combat/action_costs.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "combat/screens/boarding_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/turn_engine.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/high_score_screen.h"
#include "frontend/install_rule_calls.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/save_load_dialogs.h"
#include "frontend/start_menu.h"
#include "missions/screens/missions_screen.h"
#include "missions/screens/story_screen.h"
#include "navigation/encounters.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/random.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "tests/frontend/played_program.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/file_dialogs.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::ExpectModal;
using ui::testing::FocusedName;
using ui::testing::PressKey;

// A control's name is `name`, or `name` followed by what its row shows
// ("Supplies, price $ 106, aboard 0", "Earth, your ship is here").
bool StartsWith(const std::string& text, const std::string& name) {
  return text == name || text.rfind(name + ", ", 0) == 0;
}

// The names Tab goes through on the form that takes the keys (for a failure).
std::string TabStops() {
  std::string names;
  if (ui::Form* form = ui::KeyboardForm())
    for (QWidget* w : ui::FocusOrder(*form)) {
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
      names += "\n  " + (node ? node->text(QAccessible::Name).toStdString() : std::string("?"));
    }
  return names;
}

// Tab (or another key) until the focused control's name starts with `name`.
bool KeyTo(const std::string& name, Qt::Key key = Qt::Key_Tab) {
  for (int i = 0; i < 40; ++i) {
    if (StartsWith(FocusedName(), name)) return true;
    PressKey(key);
  }
  ADD_FAILURE() << "the keys never reach \"" << name << "\"; the focus is on \"" << FocusedName()
                << "\"; the controls:" << TabStops();
  return false;
}
// Tab to the control and press it with Enter.
void Press(const std::string& name) {
  if (KeyTo(name)) PressKey(Qt::Key_Return);
}
void ExpectFocusOn(const std::string& name) {
  EXPECT_TRUE(StartsWith(FocusedName(), name)) << "focused: \"" << FocusedName() << "\", not \"" << name << "\"";
}

// The arrow keys steer the focus within a group (a list, the map's places,
// the bar) to the item whose name starts with `name`, as a player looking at
// the screen would: towards it, along the longer way first.
std::string NameOf(QWidget* widget) {
  QAccessibleInterface* node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return node ? node->text(QAccessible::Name).toStdString() : std::string();
}
bool SteerTo(const std::string& name) {
  QWidget* target = nullptr;
  if (ui::Form* form = ui::KeyboardForm())
    for (QWidget* w : ui::FocusOrder(*form))
      if (StartsWith(NameOf(w), name)) target = target ? target : w;
  if (!target) {
    ADD_FAILURE() << "no control \"" << name << "\"; the controls:" << TabStops();
    return false;
  }
  for (int i = 0; i < 40; ++i) {
    QWidget* at = ui::FocusedWidget();
    if (at == target) return true;
    const QPoint d =
        target->mapTo(target->window(), target->rect().center()) - at->mapTo(at->window(), at->rect().center());
    const Qt::Key across = d.x() < 0 ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key along = d.y() < 0 ? Qt::Key_Up : Qt::Key_Down;
    const bool wide = std::abs(d.x()) >= std::abs(d.y());
    for (Qt::Key key : {wide ? across : along, wide ? along : across})
      if (key == across ? d.x() != 0 : d.y() != 0) {
        PressKey(key);
        if (ui::FocusedWidget() != at) break;
      }
    if (ui::FocusedWidget() == at) break;
  }
  EXPECT_EQ(FocusedName(), NameOf(target)) << "the arrows never reach it";
  return ui::FocusedWidget() == target;
}
// Tab to the group whose items' object names start with `items`.
bool TabToGroup(const std::string& items) {
  for (int i = 0; i < 40; ++i) {
    if (QWidget* w = ui::FocusedWidget(); w && w->objectName().startsWith(QString::fromStdString(items))) return true;
    PressKey(Qt::Key_Tab);
  }
  ADD_FAILURE() << "Tab never reaches the " << items << " items; the controls:" << TabStops();
  return false;
}

// A notice: it opens on its one button, which Enter presses.
void Notice(const std::string& form, const std::string& button = "Continue") {
  ExpectModal(form, [form, button](ui::Form&) {
    ExpectFocusOn(button);
    PressKey(Qt::Key_Return);
  });
}
void Notices(std::initializer_list<const char*> forms) {
  for (const char* form : forms) Notice(form);
}
// A question: it opens on its first answer.
void Answer(const std::string& form, const std::string& first, const std::string& answer) {
  ExpectModal(form, [first, answer](ui::Form&) {
    ExpectFocusOn(first);
    Press(answer);
  });
}

void QuietStartMenuLight() { startMenu->FlashTimer.SetEnabled(false); }

void CreateTheCharacter() {
  SCOPED_TRACE("the character screens");
  ExpectModal("FactionScreen", [](ui::Form&) {
    ExpectFocusOn("Federation");  // the faction chosen now, the screen's first control
    Press("Continue");
  });
  ExpectModal("NameScreen", [](ui::Form&) {
    ExpectFocusOn("Please enter your name:");  // the name field
    ui::testing::TypeText("Ilse Varro");
    Press("Continue");
  });
  ExpectModal("ProfessionScreen", [](ui::Form&) {
    ExpectFocusOn("Fleet trader");  // the profession chosen now
    SteerTo("Fleet trader");        // along the professions
    PressKey(Qt::Key_Space);
    EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Fleet trader");
    Press("Continue");
  });
  Notice("PictureMessage");  // Welcome
}

void TradeAtEarth() {
  SCOPED_TRACE("the trade window");
  TradeWindow& trade = *tradeWindow;
  Press("Trade menu");
  ASSERT_TRUE(trade.Visible());
  ASSERT_EQ(ui::KeyboardForm(), &trade) << "the window opened takes the keys";
  // The window opens on the good chosen; Up and Down choose the good here,
  // and the focus follows.
  ASSERT_TRUE(TabToGroup("GoodLabel"));
  SteerTo("Supplies");
  PressKey(Qt::Key_Space);
  ASSERT_EQ(SelectedGood, 1);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(SelectedGood, 2);
  ExpectFocusOn("Medicals");
  PressKey(Qt::Key_Up);
  ASSERT_EQ(SelectedGood, 1);
  Press("Buy");  // 10 at a time
  EXPECT_EQ(trade.GoodLabel[1].Text(TradeWindow::kCargoColumn), "10");
  EXPECT_EQ(navigationScreen->CreditsValue.Text(), "$ 8,940");
  KeyTo("x 10");  // the steps: one stop, entered at the step chosen
  SteerTo("x 1");
  PressKey(Qt::Key_Space);
  Notices({"ExperienceNotice", "NoticeDialog"});  // experience; how selling works
  Press("Sell");
  EXPECT_EQ(trade.GoodLabel[1].Text(TradeWindow::kCargoColumn), "9");
  PressKey(Qt::Key_Escape);  // the window's Close
  EXPECT_FALSE(trade.Visible());
  ExpectFocusOn("Trade menu");  // back on the control that opened it
}

// Selects the place on the navigation screen by keys (the places are one
// stop: Tab enters it at the one selected, the arrows go to the others).
void SelectPlace(const std::string& place) {
  ASSERT_TRUE(TabToGroup("LocationNames"));
  ASSERT_TRUE(SteerTo(place));
  PressKey(Qt::Key_Space);
}

void LandAtEarthAndVisitThePlanet() {
  SCOPED_TRACE("the landing: the shipyard, the bar and the bank");
  SelectPlace("Earth, your ship is here");
  ExpectModal("PlanetScreen", [](ui::Form&) {
    EXPECT_EQ(planetScreen->PlaceName.Text(), "Earth");
    ExpectFocusOn("Visit governor");
    ExpectModal("ShipyardScreen", [](ui::Form&) {
      EXPECT_EQ(shipyardScreen->TitleLabel.Text(), "Shipyard:");
      PressKey(Qt::Key_Escape);  // Close
    });
    Press("Buy a new ship");
    ExpectFocusOn("Buy a new ship");
    ExpectModal("BarScreen", [](ui::Form&) {
      EXPECT_EQ(barScreen->TitleLabel.Text(), "Spaceport bar:");
      ExpectFocusOn("Order a drink");
      PressKey(Qt::Key_Escape);  // Close
    });
    Press("Visit spaceport bar");
    ExpectModal("BankScreen", [](ui::Form&) {
      EXPECT_EQ(bankScreen->TitleLabel.Text(), "Federal bank");
      PressKey(Qt::Key_Escape);  // Leave bank
    });
    Press("Visit the bank");
    ExpectFocusOn("Visit the bank");
    PressKey(Qt::Key_Escape);  // Back to space
  });
  Press("Travel to this location");  // where the ship is: the landing
  ExpectFocusOn("Travel to this location");
}

void AcceptAMission() {
  SCOPED_TRACE("the missions screen");
  ExpectModal("MissionsScreen", [](ui::Form&) {
    ASSERT_TRUE(TabToGroup("OfferTitles"));
    SteerTo("Search & Destroy, Sol");
    EXPECT_EQ(missionsScreen->OfferTitles[3].Text(), "Search & Destroy");
    PressKey(Qt::Key_Space);
    EXPECT_EQ(missionsScreen->DetailValue.Text(), "Pirate Black widow");
    Notice("PictureMessage");  // Mission accepted!
    Press("Accept mission");
  });
  Press("Mission menu");
  EXPECT_TRUE(navigationScreen->MissionCursor.Visible());
}

// A flight to the place, with the notices it brings.
void FlyTo(const std::string& place, std::initializer_list<const char*> noticesOnTheWay = {}) {
  SelectPlace(place);
  Notices(noticesOnTheWay);
  ExpectModal("FlightScreen", [](ui::Form&) { EXPECT_EQ(flightScreen->TitleLabel.Text(), "Travelling..."); });
  Press("Travel to this location");
}

std::int32_t Points() { return PlayerShip[TShipRecord::ActionPoints]; }

// The fight by keys: Taunt in the first turn, Evading in the second, the guns
// while the points last, End this turn; the information of an ability opened
// with the Menu key and closed with Escape.
void Fight() {
  ShipCombatScreen& f = *shipCombatScreen;
  std::vector<std::string> used;
  ASSERT_TRUE(TabToGroup("AbilityButton"));  // the bar: one stop
  ASSERT_TRUE(SteerTo("Fire guns"));
  PressKey(Qt::Key_Menu);
  EXPECT_TRUE(f.PopupPanel.Visible()) << "the information of the focused ability";
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(f.PopupPanel.Visible());
  ExpectFocusOn("Fire guns");
  for (int turn = 0; turn < 40 && EnemyShip[TShipRecord::Alive] > 0; ++turn) {
    if (turn < 2) {
      SteerTo(turn == 0 ? "Taunt" : "Evading");
      PressKey(Qt::Key_Return);
      used.push_back(f.PlayerMessageTopic.Text());
      SteerTo("Fire guns");
    }
    while (EnemyShip[TShipRecord::Alive] > 0 && Points() >= PlayerActionCost(abFireGuns)) {
      ASSERT_EQ(FocusedName(), "Fire guns");
      PressKey(Qt::Key_Space);
      if (turn == 0 && used.size() == 1) used.push_back(f.PlayerMessageTopic.Text());
    }
    if (EnemyShip[TShipRecord::Alive] <= 0) break;
    ASSERT_GT(PlayerShip[TShipRecord::Alive], 0) << "lost the fight";
    Press("End this turn");
    ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }, 30000)) << "the enemy's turn never ends";
    ExpectFocusOn("End this turn");
    ASSERT_TRUE(TabToGroup("AbilityButton"));
    ExpectFocusOn("Fire guns");  // where the focus left the bar
  }
  EXPECT_EQ(used, (std::vector<std::string>{"Taunt !!", "Firing guns !!", "Evasion maneuvers !!"}));
  EXPECT_LE(EnemyShip[TShipRecord::Alive], 0);
}

void FlyToTheWormholeAndFight() {
  SCOPED_TRACE("a flight to the wormhole: a hostile encounter, then the mission's target");
  Notice("EncounterAlert");  // Hostile encounter!
  ExpectModal("ShipCombatScreen", [](ui::Form&) { Fight(); });
  Notices({"PictureMessage", "ExperienceNotice", "RewardNotice"});  // Well done!, experience, loot
  Notice("PictureMessage");                                         // Mission encounter!
  ExpectModal("ShipCombatScreen", [](ui::Form&) { Fight(); });
  // Well done!, promoted, the award, experience, loot, mission completed, experience.
  Notices({"PictureMessage", "NoticeDialog", "PromotionScreen", "ExperienceNotice", "RewardNotice", "PictureMessage",
           "ExperienceNotice"});
  FlyTo("Wormhole to Carse");
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 7);
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 0) << "the mission is done";
  EXPECT_EQ(navigationScreen->CreditsValue.Text(), "$ 23,301");
}

void JumpThroughTheWormholeAndFlyToCarse() {
  SCOPED_TRACE("the jump through the wormhole, a flight to Carse");
  Notice("EventNotice");  // war news
  ExpectModal("FlightScreen", [](ui::Form&) {});
  SelectPlace("Wormhole to Carse, your ship is here");
  Press("Travel to this location");  // at the wormhole: the jump
  EXPECT_EQ(PlayerShip[TShipRecord::System], 2);
  FlyTo("Carse", {"EventNotice"});
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
}

// The file dialogs answer with this file (the player types its name).
fs::path dialogFile;
bool AnswerFileDialog(ui::FileDialog& dialog, bool) {
  dialog.fileName = dialogFile.string();
  return true;
}

void SaveAndQuitToTheStartMenu() {
  SCOPED_TRACE("save, then quit to the start menu");
  NavigationScreen& nav = *navigationScreen;
  Press("Options, save, load");
  ASSERT_TRUE(nav.OptionsPanel.Visible());
  ExpectFocusOn("Save a game");  // the panel opened takes the focus
  dialogFile = SaveGameFolder() / "keyboard";
  Press("Save a game");
  EXPECT_TRUE(fs::exists(SaveGameFolder() / "keyboard.kvx"));
  QuietStartMenuLight();
  Answer("YesNoQuestion", "Yes", "Yes");  // Really quit?
  if (!nav.OptionsPanel.Visible()) Press("Options, save, load");
  Press("Exit to main menu");
}

void RetireAtTheBar() {
  SCOPED_TRACE("retirement");
  ExpectModal("PlanetScreen", [](ui::Form&) {
    ExpectModal("BarScreen", [](ui::Form&) {
      Answer("YesNoQuestion", "Yes", "Yes");  // Retire?
      Notices({"EventNotice", "EventNotice", "RetirementScoreScreen", "EventNotice", "EventNotice", "EventNotice"});
      ExpectModal("RetirementLadder", [](ui::Form&) { Press("Continue"); });
      ExpectModal("HighScoreScreen", [](ui::Form&) {
        EXPECT_EQ(highScoreScreen->NameSlot[1].Text(), "Ilse Varro");
        ExpectFocusOn("1., Ilse Varro");  // the rows are read one by one
        PressKey(Qt::Key_Escape);         // Back
      });
      Press("Retire");
    });
    Press("Visit spaceport bar");
  });
  Press("Travel to this location");  // land where the ship is
}

void FindTheScoreInTheHighScoreTable() {
  SCOPED_TRACE("the high-score table from the start menu");
  EXPECT_FALSE(navigationScreen->Visible()) << "the game is over";
  ExpectModal("HighScoreScreen", [](ui::Form&) {
    EXPECT_EQ(highScoreScreen->TitleLabel.Text(), "Highscore");
    KeyTo("1., Ilse Varro");
    PressKey(Qt::Key_Down);
    ExpectFocusOn("2.");
    Press("Back");
  });
  Press("Highscores");
  ExpectFocusOn("Highscores");
}

TEST(KeyboardPlayThrough, AWholeGameWithTheKeysAlone) {
  PlayedProgram program("kv_keyboard_play", &AnswerFileDialog);
  ExpectModal("StartMenu", [](ui::Form&) {
    QuietStartMenuLight();
    ExpectFocusOn("Start tutorial");
    CreateTheCharacter();
    ExpectModal("NavigationScreen", [](ui::Form&) {
      TradeAtEarth();
      LandAtEarthAndVisitThePlanet();
      AcceptAMission();
      FlyTo("Mars", {"EventNotice"});  // war news on the way
      EXPECT_EQ(PlayerShip[TShipRecord::Location], 4);
      FlyToTheWormholeAndFight();
      JumpThroughTheWormholeAndFlyToCarse();
      SaveAndQuitToTheStartMenu();
    });
    Press("Start a new game");
    Notice("NoticeDialog");  // the game loaded
    ExpectModal("NavigationScreen", [](ui::Form&) { RetireAtTheBar(); });
    dialogFile = SaveGameFolder() / "keyboard.kvx";
    Press("Load a game");
    QuietStartMenuLight();
    FindTheScoreInTheHighScoreTable();
    Press("Exit");
  });
  startMenu->ShowModal();
}

}  // namespace
