// One whole game played on the real screens, by clicks, screen-reader
// presses and scripted dialog answers, with a fixed seed (11): the start menu
// and the three character screens; the navigation screen; a trade at Earth;
// the planet screen with the shipyard, the bar and the bank; a mission taken;
// a flight to Mars; a flight to the wormhole with a hostile encounter and the
// mission's target, both fought with several abilities and won, the mission
// completed; the jump through the wormhole; a level up with a skill chosen on
// the skill tree; a save, the quit to the start menu and the load; the
// retirement at the bar and its score in the high-score table. A second game
// boards a hostile ship: EMP and the boarding from the combat bar's two
// pages, then the boarding screen area by area up to the bridge.
//
// Every draw is the seed's. Two things are set up directly: the combat
// screen's reading pauses are shortened, and the level up starts one
// experience point short of the rank (many fights' worth of play).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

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
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::Click;
using ui::testing::ExpectModal;

// The centre of a control in its form.
QPoint Centre(const ui::ControlEvents& c) { return c.Widget().geometry().center(); }

// The navigation screen marks the ship's place with its cursor.
void ExpectShipAt(int slot) {
  EXPECT_EQ(Centre(navigationScreen->ShipCursor), Centre(navigationScreen->LocationPictures[slot]))
      << "the ship's cursor on slot " << slot;
  EXPECT_EQ(PlayerShip[TShipRecord::Location], slot);
}

// The dialogs with one Continue: what they say must start with `text`.
void Notice(const std::string& form, const std::string& text) {
  ExpectModal(form, [form, text](ui::Form&) {
    std::string said;
    if (form == "PictureMessage") said = pictureMessage->Topic.Text() + " | " + pictureMessage->LabelText.Text();
    if (form == "NoticeDialog") said = noticeDialog->Topic.Text() + " | " + noticeDialog->LabelText.Text();
    if (form == "EncounterAlert") said = encounterAlert->Topic.Text() + " | " + encounterAlert->Subheading.Text();
    if (form == "ExperienceNotice") said = experienceNotice->LabelText.Text();
    if (form == "RewardNotice") said = rewardNotice->LabelText.Text();
    if (form == "EventNotice") said = eventNotice->Topic.Text() + " | " + eventNotice->Subheading.Text();
    if (form == "StoryScreen") said = storyScreen->StoryTitle.Text() + " | " + storyScreen->FirstAnswerLabel.Text();
    if (form == "PromotionScreen") said = promotionScreen->Heading.Text() + " | " + promotionScreen->AwardTitle.Text();
    if (std::getenv("KV_PLAYTHROUGH_VERBOSE")) std::cerr << form << ": " << said << "\n";
    EXPECT_EQ(said.substr(0, text.size()), text) << form;
    if (form == "PictureMessage") Click(pictureMessage->ContinueButton);
    if (form == "NoticeDialog") Click(noticeDialog->ContinueButton);
    if (form == "EncounterAlert") Click(encounterAlert->ContinueButton);
    if (form == "ExperienceNotice") Click(experienceNotice->ContinueButton);
    if (form == "RewardNotice") Click(rewardNotice->ContinueButton);
    if (form == "EventNotice") Click(eventNotice->ContinueButton);
    if (form == "StoryScreen") Click(storyScreen->FirstAnswerButton);
    if (form == "PromotionScreen") Click(promotionScreen->ContinueButton);
  });
}
struct Said {
  const char* form;
  const char* text;
};
void Notices(std::initializer_list<Said> notices) {
  for (const Said& n : notices) Notice(n.form, n.text);
}

// The yes-or-no dialogs: the question's topic, answered.
void Answer(const std::string& form, const std::string& topic, bool yes) {
  ExpectModal(form, [form, topic, yes](ui::Form&) {
    if (form == "PictureQuestion") {
      EXPECT_EQ(pictureQuestion->Topic.Text(), topic);
      Click(yes ? pictureQuestion->FirstAnswerButton : pictureQuestion->SecondAnswerButton);
    } else {
      EXPECT_EQ(yesNoQuestion->Topic.Text(), topic);
      Click(yes ? yesNoQuestion->YesButton : yesNoQuestion->NoButton);
    }
  });
}

void Down(ui::ControlEvents& c) { ui::testing::MouseDown(c, Qt::LeftButton); }
std::int32_t Points() { return PlayerShip[TShipRecord::ActionPoints]; }

// The flight screen counts the days down on its own timer and closes on arrival.
void Fly() {
  ExpectModal("FlightScreen", [](ui::Form&) {
    EXPECT_EQ(flightScreen->TitleLabel.Text(), "Travelling...");
    EXPECT_EQ(flightScreen->DaysLeftLabel.Text(), "days left...");
  });
}

// Fights on the combat screen until the enemy is gone: Taunt in the first
// turn, Evading in the second, the guns while the points last.
void Fight() {
  ShipCombatScreen& f = *shipCombatScreen;
  EXPECT_FALSE(f.EnemyShipName.Text().empty());
  EXPECT_EQ(f.AbilityButton(6).Hint(), "Taunt [Right-click for info]");
  std::vector<std::string> used;
  for (int turn = 0; turn < 40 && EnemyShip[TShipRecord::Alive] > 0; ++turn) {
    if (turn < 2) {
      Click(f.AbilityButton(turn == 0 ? 6 : 8));
      used.push_back(f.PlayerMessageTopic.Text());
    }
    for (int shot = 0; EnemyShip[TShipRecord::Alive] > 0 && Points() >= PlayerActionCost(abFireGuns); ++shot) {
      ASSERT_LT(shot, 10) << "the guns fire without using up the turn's points";
      Click(f.AbilityButton(1));
      if (turn == 0 && used.size() == 1) used.push_back(f.PlayerMessageTopic.Text());
    }
    if (EnemyShip[TShipRecord::Alive] <= 0) break;
    ASSERT_GT(PlayerShip[TShipRecord::Alive], 0) << "lost the fight";
    Click(f.EndTurnLabel);  // End this turn
    ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }, 30000)) << "the enemy's turn never ends";
  }
  EXPECT_EQ(used, (std::vector<std::string>{"Taunt !!", "Firing guns !!", "Evasion maneuvers !!"}));
  EXPECT_LE(EnemyShip[TShipRecord::Alive], 0);
}

// The fight on the combat screen, with the notices it shows while it is up
// (scripted now: a later notice of the same dialog comes after these).
void CombatScreen(std::initializer_list<Said> notices) {
  ExpectModal("ShipCombatScreen", [](ui::Form&) { Fight(); });
  Notices(notices);
}

// The start menu's right-hand light flashes at random pauses drawn from the
// game's one generator by a timer that runs on under the game, so its draws
// fall between the game's as the clock goes. The play-through switches the
// light off so that its seed replays the same game every time.
void QuietStartMenuLight() { startMenu->FlashTimer.SetEnabled(false); }

void StartTheGame() {
  SCOPED_TRACE("the character screens");
  ExpectModal("FactionScreen", [](ui::Form&) {
    EXPECT_EQ(factionScreen->NameValue.Text(), "Federation");
    Click(factionScreen->ContinueLabel);
  });
  ExpectModal("NameScreen", [](ui::Form&) {
    Click(nameScreen->NameBox);
    nameScreen->NameBox.SetText("Ilse Varro");
    Click(nameScreen->ContinueButton);
  });
  ExpectModal("ProfessionScreen", [](ui::Form&) {
    Click(professionScreen->Profession1.Logo);
    EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Fleet trader");
    Click(professionScreen->ContinueLabel);
  });
  Notice("PictureMessage", "Welcome");
}

void LookAtTheNavigationScreen() {
  SCOPED_TRACE("the navigation screen");
  NavigationScreen& nav = *navigationScreen;
  EXPECT_EQ(nav.LocationNames[2].Text(), "Earth");
  EXPECT_EQ(nav.LocationNames[7].Text(), "Wormhole to Carse");
  EXPECT_EQ(nav.CreditsValue.Text(), "$ 10,000");
  EXPECT_EQ(nav.LogLabel.Text(), "Ship\xC2\xB4s log - Star date: 2450.1");
  ExpectShipAt(2);
  std::vector<std::string> read = ui::testing::ReadAccessible(ui::testing::Accessible(&nav));
  for (std::string& line : read) line.erase(0, line.find_first_not_of(' '));  // the places lie in a list
  for (const char* line : {"item Earth, your ship is here [selected]", "item Wormhole to Carse", "label $ 10,000",
                           "button Trade menu", "button Mission menu", "button Travel to this location"})
    EXPECT_NE(std::find(read.begin(), read.end(), line), read.end()) << line;
}

void TradeAtEarth() {
  SCOPED_TRACE("the trade window");
  NavigationScreen& nav = *navigationScreen;
  TradeWindow& trade = *tradeWindow;
  Down(nav.TradeButton);
  ASSERT_TRUE(trade.Visible());
  EXPECT_EQ(trade.CargoSpaceValue.Text(), "0/120");
  Click(trade.GoodLabel[1]);
  Click(trade.BuyLabel);  // Buy, 10 at a time
  EXPECT_EQ(trade.GoodLabel[1].Text(TradeWindow::kCargoColumn), "10");
  EXPECT_EQ(trade.CargoSpaceValue.Text(), "10/120");
  EXPECT_EQ(nav.CreditsValue.Text(), "$ 8,940");
  Click(trade.Step1Label);
  Notices({{"ExperienceNotice", "You receive some experience points."},
           {"NoticeDialog", "Information | When you sell goods in the future"}});
  Click(trade.SellLabel);
  EXPECT_EQ(trade.GoodLabel[1].Text(TradeWindow::kCargoColumn), "9");
  EXPECT_EQ(trade.CargoSpaceValue.Text(), "9/120");
  EXPECT_EQ(nav.CreditsValue.Text(), "$ 9,046");
  Click(trade.CloseLabel);
  EXPECT_FALSE(trade.Visible());
}

void VisitEarth() {
  SCOPED_TRACE("the planet screen");
  NavigationScreen& nav = *navigationScreen;
  Click(nav.LocationPictures[2]);
  ExpectModal("PlanetScreen", [](ui::Form&) {
    PlanetScreen& planet = *planetScreen;
    EXPECT_EQ(planet.PlaceName.Text(), "Earth");
    ExpectModal("ShipyardScreen", [](ui::Form&) {
      EXPECT_EQ(shipyardScreen->TitleLabel.Text(), "Shipyard:");
      EXPECT_EQ(shipyardScreen->CreditsValue.Text(), "$ 9,046");
      Click(shipyardScreen->CloseLabel);  // Close
    });
    Click(planet.ShipyardLabel);  // Buy a new ship
    ExpectModal("BarScreen", [](ui::Form&) {
      EXPECT_EQ(barScreen->TitleLabel.Text(), "Spaceport bar:");
      Click(barScreen->CloseLabel);
    });
    Click(planet.BarLabel);  // Visit spaceport bar
    ExpectModal("BankScreen", [](ui::Form&) {
      EXPECT_EQ(bankScreen->TitleLabel.Text(), "Federal bank");
      Click(bankScreen->LeaveLabel);
    });
    Click(planet.BankLabel);         // Visit the bank
    Click(planet.BackToSpaceLabel);  // Back to space
  });
  Down(nav.TravelButton);  // Land, where the ship is
}

void AcceptAMission() {
  SCOPED_TRACE("the missions screen");
  ExpectModal("MissionsScreen", [](ui::Form&) {
    MissionsScreen& missions = *missionsScreen;
    EXPECT_EQ(missions.BoardHeader.Text(), "Available missions for \"Corvette-class\" pilots:");
    EXPECT_EQ(missions.OfferTitles[3].Text(), "Search & Destroy");
    EXPECT_EQ(missions.OfferPlaces[3].Text(), "Sol");
    Click(missions.OfferPictures[3]);
    EXPECT_EQ(missions.DetailValue.Text(), "Pirate Black widow");
    EXPECT_EQ(missions.LocationValue.Text(), "Wormhole to Carse (in the Sol system)");
    Notice("PictureMessage", "Mission accepted! | You have accepted the selected mission.");
    Click(missions.AcceptLabel);  // Accept mission
  });
  Down(navigationScreen->MissionsButton);
  EXPECT_TRUE(navigationScreen->MissionCursor.Visible());
  EXPECT_LE((Centre(navigationScreen->MissionCursor) - Centre(navigationScreen->LocationPictures[7])).manhattanLength(),
            2);
}

void FlyToMars() {
  SCOPED_TRACE("a flight to Mars");
  Click(navigationScreen->LocationPictures[4]);
  Notice("EventNotice", "War news!! | Barbados system under attack!");
  Fly();
  Down(navigationScreen->TravelButton);
  ExpectShipAt(4);
  EXPECT_EQ(navigationScreen->LogLabel.Text(), "Ship\xC2\xB4s log - Star date: 2450.14");
}

void FlyToTheWormholeAndFight() {
  SCOPED_TRACE("a flight to the wormhole: a hostile encounter, then the mission's target");
  Click(navigationScreen->LocationPictures[7]);
  Notice("EncounterAlert", "Hostile encounter! | Pirate Stargun");
  CombatScreen({{"PictureMessage", "Well done! | The shields of the enemy ship collapse and the vessel explodes!"},
                {"ExperienceNotice", "You receive some experience points."},
                {"RewardNotice", "Congratulations! You loot 9E of cargo."}});
  Notice("PictureMessage",
         "Mission encounter! | You have encountered a hostile Black widow. It is your mission to engage!");
  CombatScreen(
      {{"PictureMessage", "Well done! | The shields of the enemy ship collapse"},
       {"NoticeDialog", "Congratulations! | You have been promoted!"},
       {"PromotionScreen", "For your great efforts the Federation high command awards you: | \"Operation Spearhead\""},
       {"ExperienceNotice", "You receive some experience points."},
       {"RewardNotice", "Congratulations! You loot 13E of cargo."},
       {"PictureMessage", "Mission completed! | You have completed your mission and receive a reward of $10,306"},
       {"ExperienceNotice", "You receive some experience points."}});
  Fly();
  Down(navigationScreen->TravelButton);
  ExpectShipAt(7);
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 0) << "the mission is done";
  EXPECT_FALSE(navigationScreen->MissionCursor.Visible());
  EXPECT_EQ(navigationScreen->CreditsValue.Text(), "$ 23,301");
}

void JumpThroughTheWormhole() {
  SCOPED_TRACE("the jump through the wormhole");
  Notice("EventNotice", "War news!! | N. Manchester system under attack!");
  Fly();
  Down(navigationScreen->TravelButton);  // at the wormhole: the jump
  EXPECT_EQ(PlayerShip[TShipRecord::System], 2);
  EXPECT_EQ(navigationScreen->LocationNames[2].Text(), "Carse");
  EXPECT_EQ(navigationScreen->LocationNames[5].Text(), "Wormhole to Sol");
  ExpectShipAt(5);
  EXPECT_EQ(navigationScreen->LogLabel.Text(), "Ship\xC2\xB4s log - Star date: 2450.33");
}

// Reaching the next rank takes many fights; the player is set one point short
// of level 4 (a rank level), and a sale's experience brings it.
void LevelUpAndChooseASkill() {
  SCOPED_TRACE("a level up and the skill tree");
  Click(navigationScreen->LocationPictures[2]);
  Notice("EventNotice", "War news!! | New Germany system under attack!");
  Fly();
  Down(navigationScreen->TravelButton);
  ExpectShipAt(2);
  Player[TPlayerRecord::ExperienceLevel] = 3;
  Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(3) - 1;
  TradeWindow& trade = *tradeWindow;
  Down(navigationScreen->TradeButton);
  ASSERT_TRUE(trade.Visible());
  Click(trade.GoodLabel[1]);
  Click(trade.Step1Label);
  Notices(
      {{"NoticeDialog", "Congratulations! | You have been promoted!"},
       {"PromotionScreen", "For your honorable service the Federation high command promotes you to: | 2nd Lieutenant"},
       {"NoticeDialog", "New ability | For every new rank you receive you may choose one new ability."}});
  ExpectModal("SkillTreeScreen", [](ui::Form&) {
    SkillTreeScreen& tree = *skillTreeScreen;
    EXPECT_FALSE(tree.CloseEnabled());
    Click(tree.SkillNodes[4]);  // owned already: shown, not chosen
    EXPECT_EQ(tree.SkillName.Text(), "Evading");
    EXPECT_FALSE(tree.ChooseButton.Enabled());
    Click(tree.SkillNodes[5]);
    EXPECT_EQ(tree.SkillName.Text(), "Recharge");
    ASSERT_TRUE(tree.ChooseButton.Enabled());
    Click(tree.ChooseLabel);  // Choose skill: the tree closes
  });
  Click(trade.SellLabel);
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 4);
  EXPECT_EQ(OwnedAbilities[abRecharge], 1);
  EXPECT_NE(std::find(std::begin(AbilityBar), std::end(AbilityBar), abRecharge), std::end(AbilityBar))
      << "the new ability is on the combat bar";
  Click(trade.CloseLabel);
}

// The file dialogs answer with this file (the player types its name).
fs::path dialogFile;
bool AnswerFileDialog(ui::FileDialog& dialog, bool) {
  dialog.fileName = dialogFile.string();
  return true;
}

// What the save holds, and the navigation screen showed when it was made.
struct Snapshot {
  std::string name, credits, log, place;
  std::int32_t day = 0, system = 0, location = 0, level = 0, rank = 0, cargo = 0;
  bool recharge = false;
};
Snapshot TakeSnapshot() {
  Snapshot s;
  s.name = PlayerName;
  s.credits = navigationScreen->CreditsValue.Text();
  s.log = navigationScreen->LogLabel.Text();
  s.place = navigationScreen->LocationNames[PlayerShip[TShipRecord::Location]].Text();
  s.day = GameDay;
  s.system = PlayerShip[TShipRecord::System];
  s.location = PlayerShip[TShipRecord::Location];
  s.level = Player[TPlayerRecord::ExperienceLevel];
  s.rank = Player[TPlayerRecord::Rank];
  s.cargo = CargoHold[1];
  s.recharge = OwnedAbilities[abRecharge] == 1;
  return s;
}
Snapshot saved;

void SaveAndQuitToTheStartMenu() {
  SCOPED_TRACE("save, then quit to the start menu");
  NavigationScreen& nav = *navigationScreen;
  Down(nav.OptionsButton);  // Options, save, load
  ASSERT_TRUE(nav.OptionsPanel.Visible());
  dialogFile = SaveGameFolder() / "playthrough";
  Click(nav.SaveLabel);  // Save a game: the name typed, the suffix added
  EXPECT_TRUE(fs::exists(SaveGameFolder() / "playthrough.kvx"));
  QuietStartMenuLight();  // the save's dialog switched it on again
  saved = TakeSnapshot();
  ExpectModal("YesNoQuestion", [](ui::Form&) {
    EXPECT_EQ(yesNoQuestion->Topic.Text(), "Really quit?");
    Click(yesNoQuestion->YesButton);
  });
  if (!nav.OptionsPanel.Visible()) Down(nav.OptionsButton);
  Click(nav.ExitLabel);  // Exit to main menu
}

void LoadAndCheckTheState() {
  SCOPED_TRACE("the loaded game");
  const Snapshot now = TakeSnapshot();
  EXPECT_EQ(now.name, saved.name);
  EXPECT_EQ(now.place, saved.place);
  EXPECT_EQ(now.system, saved.system);
  EXPECT_EQ(now.location, saved.location);
  EXPECT_EQ(now.level, saved.level);
  EXPECT_EQ(now.rank, saved.rank);
  EXPECT_EQ(now.cargo, saved.cargo);
  EXPECT_TRUE(now.recharge);
  EXPECT_EQ(now.day, saved.day + 1) << "a loaded game goes on with the next day";
  EXPECT_EQ(now.credits, saved.credits) << "no income on this day";
  EXPECT_EQ(now.log, "Ship\xC2\xB4s log - Star date: 2450.43");
  ExpectShipAt(saved.location);
}

// Presses a control through the screen reader, as a blind player does.
void PressByReader(ui::Form& form, const std::string& name) {
  QAccessibleInterface* node = ui::testing::FindAccessible(&form, name, QAccessible::Button);
  ASSERT_NE(node, nullptr) << name << " on " << form.objectName().toStdString();
  ui::testing::PressAccessible(node);
  ui::testing::ProcessEvents();
}

std::vector<std::string> retirementLines;
std::string scoreLine;

void RetireAtTheBar() {
  SCOPED_TRACE("retirement");
  const auto summary = [](ui::Form& form) {
    retirementLines.push_back(eventNotice->Subheading.Text() + " | " + eventNotice->RetirementScreen_ScoreText.Text());
    PressByReader(form, "Continue");
  };
  ExpectModal("PlanetScreen", [summary](ui::Form&) {
    ExpectModal("BarScreen", [summary](ui::Form&) {
      ExpectModal("YesNoQuestion", [](ui::Form&) {
        EXPECT_EQ(yesNoQuestion->Topic.Text(), "Retire?");
        Click(yesNoQuestion->YesButton);
      });
      ExpectModal("EventNotice", summary);
      ExpectModal("EventNotice", summary);
      ExpectModal("RetirementScoreScreen", [](ui::Form& form) {
        retirementLines.push_back(retirementScoreScreen->Heading.Text() + " | " +
                                  retirementScoreScreen->ScoreText.Text());
        PressByReader(form, "Continue");
      });
      ExpectModal("EventNotice", summary);
      ExpectModal("EventNotice", summary);
      ExpectModal("EventNotice", summary);
      ExpectModal("RetirementLadder", [](ui::Form& form) {
        retirementLines.push_back(retirementLadder->Topic.Text() + " | " + retirementLadder->OutcomeText.Text());
        PressByReader(form, "Continue");
      });
      ExpectModal("HighScoreScreen", [](ui::Form& form) {
        EXPECT_EQ(highScoreScreen->NameSlot[1].Text(), "Ilse Varro");
        EXPECT_EQ(highScoreScreen->ScoreSlot[1].Text(), "8,106");
        EXPECT_EQ(highScoreScreen->NameSlot[1].GetFont().color, ui::colors::Yellow) << "the newest entry";
        EXPECT_EQ(highScoreScreen->ShipPicSlot[1].PictureName().empty(), false);
        PressByReader(form, "Back");
      });
      Click(barScreen->RetireLabel);  // Retire
    });
    Click(planetScreen->BarLabel);  // Visit spaceport bar
  });
  Down(navigationScreen->TravelButton);  // land
  EXPECT_EQ(retirementLines,
            (std::vector<std::string>{
                "Step 1: Fortune |  Score: $100,065 / 10 = 10,006", "Step 2: Age |  Score: 10,006 + 35% = 13,506",
                "Step 3: Promotion | Score -20% = 10,806", "Step 4: Family |  Score: 10,806- 25% = 8,106",
                "Step 5: Your own planet or empire | Score + 0% = 8,106", "Step 6: Civil War | Score + 0% = 8,106",
                // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text over several lines
                "Retirement... | After you\xC2\xB4ve retired you have soon spend your last cent. "
                "Your new career has a poor beggar awaits you."}));
}

// Back at the start menu, the table holds the retired career.
void FindTheScoreInTheHighScoreTable() {
  SCOPED_TRACE("the high-score table from the start menu");
  EXPECT_FALSE(navigationScreen->Visible()) << "the game is over";
  ExpectModal("HighScoreScreen", [](ui::Form& form) {
    EXPECT_EQ(highScoreScreen->TitleLabel.Text(), "Highscore");
    EXPECT_EQ(highScoreScreen->NameSlot[1].Text(), "Ilse Varro");
    EXPECT_EQ(highScoreScreen->ScoreSlot[1].Text(), "8,106");
    EXPECT_EQ(highScoreScreen->NameSlot[1].GetFont().color, ui::colors::White);
    PressByReader(form, "Back");
  });
  Click(startMenu->HighscoresButton);  // Highscores
}

void PlayInTheGame() {
  LookAtTheNavigationScreen();
  TradeAtEarth();
  VisitEarth();
  AcceptAMission();
  FlyToMars();
  FlyToTheWormholeAndFight();
  JumpThroughTheWormhole();
  LevelUpAndChooseASkill();
}

// ---- Boarding a ship

// Reading the bar as the player does: each button's hint, by page.
std::string HintOf(int button) { return shipCombatScreen->AbilityButton(button).Hint(); }

// The crew fight, area by area: `attack` pressed until the area is secured.
void TakeTheArea(ui::ControlEvents& attack, const char* area) {
  SCOPED_TRACE(area);
  for (int round = 0; round < 30 && BoardingPhase == 1 && boardingScreen->Visible(); ++round) {
    if (std::getenv("KV_PLAYTHROUGH_VERBOSE"))
      std::cerr << area << " round " << round << ": enemy " << boardingScreen->EnemyCrewmenValue.Text() << "/"
                << boardingScreen->EnemyMarinesValue.Text() << "/" << boardingScreen->EnemyDroidsValue.Text()
                << " marines " << boardingScreen->MarinesValue.Text() << "\n";
    Down(attack);
  }
}

void BoardTheShip() {
  BoardingScreen& b = *boardingScreen;
  EXPECT_EQ(b.HeadingLabel.Text(), "Boarding");
  EXPECT_EQ(b.AirlockPicture.PictureName(), "crewcombat_red_airlock_normal.jpg");
  EXPECT_EQ(b.CorridorsPicture.PictureName(), "crewcombat_grey_corridor_normal.jpg");
  EXPECT_EQ(b.MarinesValue.Text(), "60") << "the marines aboard";
  Notice("NoticeDialog", "Area secure! | Your men have secured this area of the enemy ship.");
  TakeTheArea(b.AttackButton, "the airlock, by standard attacks");
  EXPECT_EQ(b.AirlockPicture.PictureName(), "crewcombat_blue_airlock_normal.jpg");
  EXPECT_EQ(b.CorridorsPicture.PictureName(), "crewcombat_red_corridor_normal.jpg");

  Answer("YesNoQuestion", "Selected area: Corridors", true);
  Notices({{"NoticeDialog", "Under attack! | This part of the enemy ship is still defended"},
           {"NoticeDialog", "Area secure!"}});
  Down(b.CorridorsPicture);
  TakeTheArea(b.CommandoButton, "the corridors, by commando strikes");
  EXPECT_EQ(b.CorridorsPicture.PictureName(), "crewcombat_blue_corridor_normal.jpg");
  EXPECT_EQ(b.CargoBayPicture.PictureName(), "crewcombat_red_cargo_normal.jpg");
  EXPECT_EQ(b.BridgePicture.PictureName(), "crewcombat_red_bridge_normal.jpg");

  Answer("YesNoQuestion", "Selected area: Cargo bay", true);
  Notices({{"NoticeDialog", "Under attack! | This part of the enemy ship is still defended"},
           {"NoticeDialog", "Area secure!"}});
  Answer("YesNoQuestion", "Cargobay!", false);  // on to the bridge
  Down(b.CargoBayPicture);
  {
    SCOPED_TRACE("the cargo bay: an EMP strike on its droid, then standard attacks");
    EXPECT_EQ(b.EnemyDroidsValue.Text(), "1") << "a droid on the line";
    Notice("PictureMessage",
           "Droids captured! | Your boarding crew was able to use electronic magnetic pulse (EMP) "
           "weapons to stun 1 droids!");
    Down(b.EmpButton);
    EXPECT_EQ(b.EnemyDroidsValue.Text(), "0");
  }
  TakeTheArea(b.AttackButton, "the cargo bay");
  EXPECT_EQ(b.CargoBayPicture.PictureName(), "crewcombat_blue_cargo_normal.jpg");

  Answer("YesNoQuestion", "Selected area: Bridge", true);
  Notices(
      {{"NoticeDialog", "Under attack! | This part of the enemy ship is still defended"},
       {"NoticeDialog", "Area secure!"},
       {"NoticeDialog", "Bridge! | You have gained control over the bridge!"},
       {"NoticeDialog", "Congratulations! | You have been promoted!"},
       {"PromotionScreen", "For your great efforts the Federation high command awards you: | \"Operation Spearhead\""},
       {"ExperienceNotice", "You receive some experience points."},
       {"NoticeDialog", "Plundering | Because you have captured the whole cargo bay, you can loot two times more"},
       {"RewardNotice", "Congratulations! You loot 9E of cargo."}});
  Answer("PictureQuestion", "Keep enemy ship?", false);
  Down(b.BridgePicture);
  TakeTheArea(b.AttackButton, "the bridge, by standard attacks");
}

// The fight with EMP and the boarding from the combat bar.
void FightAndBoard() {
  ShipCombatScreen& f = *shipCombatScreen;
  // Lowering the enemy's shields below a quarter takes a long gunfight of
  // pure luck; they are set just under the boarding threshold.
  const std::int32_t type = EnemyShip[TShipRecord::ShipType];
  EnemyShip[TShipRecord::Shields] =
      GetMaxShields(type, EnemyShip[TShipRecord::EngineModel], EnemyShip[TShipRecord::CargoSystemModel]) / 4;
  // A crew big enough to defend every area, with battle droids for the EMP strike.
  EnemyShip[TShipRecord::Crewmen] = 24;
  EnemyShip[TShipRecord::Marines] = 6;
  EnemyShip[TShipRecord::Droids] = 9;
  UpdateCombatScreen();

  // Page 1: EMP on button 9; buttons 1 to 4 are the same on both pages.
  EXPECT_EQ(HintOf(1), "Fire your guns [Right-click for info]");
  EXPECT_EQ(HintOf(9), "EMP [Right-click for info]");
  EXPECT_TRUE(f.AbilityPanel[9].Visible());
  {
    ScriptedDraws emp{0};  // EMP hits one time in two
    Click(f.AbilityButton(9));
    EXPECT_EQ(emp.Remaining(), 0u);
  }
  EXPECT_EQ(f.PlayerMessageTopic.Text(), "Firing EMP !!");
  EXPECT_EQ(f.PlayerMessageText.Text(), "The enemy is hit by your EMP fire! His ship systems are jammed!");
  Click(f.EndTurnLabel);  // End this turn: the jammed enemy cannot act
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }, 30000));

  // Page 2: Boarding ship on button 5; guns and missiles stay where they were.
  Click(f.ArrowButtonDown);
  EXPECT_NE(HintOf(9), "EMP [Right-click for info]") << "slot 17 on page 2";
  EXPECT_EQ(HintOf(1), "Fire your guns [Right-click for info]");
  EXPECT_EQ(HintOf(2), "Fire your missiles [Right-click for info]");
  EXPECT_EQ(HintOf(5), "Boarding ship [Right-click for info]");
  Click(f.ArrowButtonUp);
  EXPECT_EQ(HintOf(9), "EMP [Right-click for info]");
  EXPECT_NE(HintOf(5), "Boarding ship [Right-click for info]");
  Click(f.ArrowButtonDown);
  ExpectModal("BoardingScreen", [](ui::Form&) { BoardTheShip(); });
  {
    ScriptedDraws boarding{0};  // the shuttle gets through four times in ten
    Click(f.AbilityButton(5));
    EXPECT_EQ(boarding.Remaining(), 0u);
  }
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0) << "the enemy ship is taken";
}

// A new career's first flight: an encounter fought with EMP, the enemy ship
// boarded and taken area by area. The years of play that bring the two
// abilities, a boarding shuttle and a company of marines are set up directly:
// both abilities owned, EMP in bar slot 9 (page 1, button 9) and Boarding ship
// in slot 13 (page 2, button 5), the cargo bay fitted with boarding shuttles,
// sixty marines aboard.
void FlyOutAndBoardAHostileShip() {
  SCOPED_TRACE("an encounter boarded");
  OwnedAbilities[abEmp] = 1;
  OwnedAbilities[abBoardingShip] = 1;
  AbilityBar[9] = abEmp;
  AbilityBar[13] = abBoardingShip;
  PlayerShip[TShipRecord::CargoSystemModel] = 5;
  PlayerShip[TShipRecord::Marines] = 60;
  // The first flight of this seed meets no one, so the encounter is started
  // as a flight starts it: a pirate Stargun, seasoned, at the player's level.
  ShipFightRequest pirate;
  pirate.shipType = 2;
  pirate.faction = faPirates;
  pirate.expertise = 2;
  pirate.level = 1;
  Notices({{"EncounterAlert", "Hostile encounter! | Pirate Stargun"}, {"StoryScreen", "Special event! | Continue"}});
  ExpectModal("ShipCombatScreen", [](ui::Form&) { FightAndBoard(); });
  FightHostileShip(pirate);
  EXPECT_FALSE(shipCombatScreen->Visible());
  EXPECT_TRUE(navigationScreen->Visible());
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_LT(PlayerShip[TShipRecord::Marines], 60) << "the fallen marines";
  EXPECT_GT(PlayerShip[TShipRecord::Marines], 0);
}

TEST(PlayThrough, AWholeGame) {
  PlayedProgram program("kv_playthrough", &AnswerFileDialog);
  ExpectModal("StartMenu", [](ui::Form&) {
    QuietStartMenuLight();
    StartTheGame();
    ExpectModal("NavigationScreen", [](ui::Form&) {
      PlayInTheGame();
      SaveAndQuitToTheStartMenu();
    });
    Click(startMenu->NewGameButton);  // New game
    EXPECT_FALSE(navigationScreen->Visible());
    Notice("NoticeDialog", std::string(kLoadedTopic) + " | " + kLoadedText);
    ExpectModal("NavigationScreen", [](ui::Form&) {
      LoadAndCheckTheState();
      RetireAtTheBar();
    });
    dialogFile = SaveGameFolder() / "playthrough.kvx";  // picked from the list
    Click(startMenu->LoadGameButton);                   // Load game
    QuietStartMenuLight();
    FindTheScoreInTheHighScoreTable();
    Click(startMenu->ExitButton);  // Exit
  });
  startMenu->ShowModal();
}

TEST(PlayThrough, BoardingAShip) {
  PlayedProgram program("kv_playthrough", &AnswerFileDialog);
  ExpectModal("StartMenu", [](ui::Form&) {
    QuietStartMenuLight();
    StartTheGame();
    ExpectModal("NavigationScreen", [](ui::Form&) {
      FlyOutAndBoardAHostileShip();
      ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
      Down(navigationScreen->OptionsButton);
      Click(navigationScreen->ExitLabel);  // Exit to main menu
    });
    Click(startMenu->NewGameButton);  // New game
    Click(startMenu->ExitButton);     // Exit
  });
  startMenu->ShowModal();
}

}  // namespace
