// The sensor screen's rules: blips, scans, hails and an attack's consequences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_services.h"
#include "navigation/sensor_attack.h"
#include "navigation/sensor_contacts.h"
#include "navigation/sensor_hail.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

constexpr int kSystem = 5;
constexpr int kShark = 10;     // pirate destroyer, size class 3
constexpr int kPatton = 9;     // warship, class 3
constexpr int kFerendar = 11;  // freighter, class 3
constexpr int kNeptun = 13;    // warship, class 4
constexpr int kHiddenBase = 29;

// The log, the fight record and the two counters live in function statics because the lambdas in
// SetUp capture nothing. SetUp resets each of them.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The fake fight writes count and last for the test to read, while enemyDestroyed and endsGame
// tell it how to end. SetUp puts the defaults back, so a test must set them after SetUp.
struct FightRecord {
  int count = 0;
  ShipFightRequest last;
  bool enemyDestroyed = true;
  bool endsGame = false;
};
FightRecord& Fight() {
  static FightRecord fight;
  return fight;
}
int& Days() {
  static int days = 0;
  return days;
}
int& DestroyedContact() {
  static int contact = 0;
  return contact;
}

// Some tests loop over cases and call SetUp and TearDown by hand for each, on top of the calls
// GoogleTest makes. Both must therefore stand being run repeatedly: SetUp rebuilds the state from
// nothing, and TearDown restores from copies that the constructor took and nobody changes.
class SensorRules : public ::testing::Test {
 protected:
  SensorRules() : screens_(Screens()), rules_(Rules()) {}

  void SetUp() override {
    // Clearing comes first, as it would wipe the rows written below.
    ClearGameState();
    Log().clear();
    Fight() = {};
    Days() = 0;
    DestroyedContact() = 0;
    GameEnded = false;
    // Column 0 of this table goes to text column 1, the faction itself, and column 1 to text
    // column 2, the form used in ship names such as "Pirate Shark". The loop below needs a row
    // here for each of the kFactionCount factions.
    const char* names[][2] = {{"Pirates", "Pirate"},      {"Federation", "Federation"}, {"Outer Rim", "Outer Rim"},
                              {"Coalition", "Coalition"}, {"Syndicate", "Syndicate"},   {"Empire", "Empire"}};
    for (int f = 0; f < kFactionCount; ++f) {
      FactionTexts[f][1] = names[f][0];
      FactionTexts[f][2] = names[f][1];
    }
    SystemTexts[kSystem][1] = "Tarsis";
    SystemTexts[8][1] = "Vega";
    StarSystems[kSystem][TStarSystemRecord::Exists] = 1;
    StarSystems[kSystem][TStarSystemRecord::Owner] = 1;
    Player[TPlayerRecord::Faction] = 1;
    Player[TPlayerRecord::Rank] = 2;
    PlayerName = "Mara Voss";
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::ShipType] = kPatton;
    PlayerShip[TShipRecord::System] = kSystem;
    PlayerShip[TShipRecord::Location] = 1;

    ScreenCalls& s = Screens();
    // Messages go to the log instead of the screen, each kind in its own format: this one with its
    // picture in brackets, ShowMessage3 without one, and ShowMessage6 with "experience" in place
    // of its topic. The tests compare these exact strings.
    s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
      Log().push_back(topic + " [" + picture + "]: " + text);
    };
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) { Log().push_back(topic + ": " + text); };
    // The question returns at once, with the answer left in YesNoQuestionResult: 1 for yes, 2 for
    // no.
    s.ShowMessage4 = [](const std::string& topic, const std::string&) {
      Log().push_back("ask " + topic);
      YesNoQuestionResult = answer4;
    };
    s.ShowMessage6 = [](const std::string&, const std::string& text) { Log().push_back("experience: " + text); };
    Rules().RunShipFight = [](const ShipFightRequest& request) {
      ++Fight().count;
      Fight().last = request;
      // The outcome is passed back through EnemyShip, not through a return value: the attack reads
      // there what was fought and whether it is still alive.
      EnemyShip[TShipRecord::ShipType] = request.shipType;
      EnemyShip[TShipRecord::Expertise] = request.expertise;
      EnemyShip[TShipRecord::Alive] = Fight().enemyDestroyed ? 0 : 1;
      // The player's ship is lost and the game is over, the state the attack must notice before it
      // lets a day pass.
      if (Fight().endsGame) {
        PlayerShip[TShipRecord::Alive] = 0;
        GameEnded = true;
      }
    };
    Rules().AdvanceDay = [] { ++Days(); };
    Rules().MissionShipDestroyed = [](std::int32_t contact) { DestroyedContact() = contact; };
  }
  void TearDown() override {
    Screens() = screens_;
    Rules() = rules_;
    answer4 = 1;
  }

  // Empties the row before filling it, so flags from an earlier use of the slot, such as Hailed or
  // MissionTarget, are gone. The row is returned so that a test can set one more field in the same
  // statement.
  static TDataRow& Contact(int c, int type, int kind, int faction, int subKind = 1) {
    TDataRow& row = RadarContacts[static_cast<std::size_t>(c)];
    row.fill(0);
    row[TRadarContact::Active] = 1;
    row[TRadarContact::ShipType] = type;
    row[TRadarContact::ContactKind] = kind;
    row[TRadarContact::Faction] = faction;
    row[TRadarContact::SubKind] = subKind;
    row[TRadarContact::Level] = 2;
    return row;
  }
  // War is entered in both factions' rows, so a test that cleans up after itself has to clear
  // both.
  static void War(int a, int b) {
    FactionRelations[a][TFactionRecord::AtWarWith(b)] = 1;
    FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
  }
  // Sets the attacker and the scores but not the owner. For an invasion led by the player's
  // faction 1, the test must give the system to another faction itself.
  static void Invasion(int attacker, int a, int d) {
    TDataRow& s = StarSystems[kSystem];
    s[TStarSystemRecord::InvasionActive] = 1;
    s[TStarSystemRecord::InvasionAttacker] = attacker;
    s[TStarSystemRecord::AttackerScore] = a;
    s[TStarSystemRecord::DefenderScore] = d;
  }
  // Static, so that the question's lambda can read it without a capture. It starts as yes, and
  // TearDown sets it back to yes.
  static inline int answer4 = 1;

 private:
  ScreenCalls screens_;
  RuleCalls rules_;
};

// ---- Blips

// The class word after a contact's name: by size class, and for classes 3
// and 4 by whether it is a warship.
TEST(ShipClassWord, BySizeClassAndRole) {
  // Type numbers do not rise with size: 9 is a destroyer and 12 a corvette. Types 9 and 11 share
  // class 3 and differ only by role, as do 13 and 14 in class 4. Type 0 is no ship and gets an
  // empty word.
  const std::pair<int, const char*> cases[] = {
      {1, "(Fighter)"},      {5, "(Fighter)"},  {6, "(Corvette)"},         {12, "(Corvette)"},   {9, "(Destroyer)"},
      {11, "(Transporter)"}, {13, "(Cruiser)"}, {14, "(Large freighter)"}, {16, "(Battleship)"}, {0, ""},
  };
  for (const auto& [type, word] : cases) {
    EXPECT_EQ(ShipClassWord(type), word) << type << ": class " << GetShipClass(type) << ", role "
                                         << GetShipProperty(type, spRole);
  }
}

TEST_F(SensorRules, BlipsAreEnemiesByPiracyOrWarAndTheSelectedOneStandsOut) {
  struct Case {
    int player, contact;
    bool war, selected;
    BlipKind kind;
    const char* reader;
  };
  const Case cases[] = {
      {1, 0, false, false, BlipKind::Enemy, "Enemy blip"},        // a pirate
      {1, 2, true, false, BlipKind::Enemy, "Enemy blip"},         // at war
      {1, 2, false, false, BlipKind::Friendly, "Friendly blip"},  // at peace
      {1, 1, false, false, BlipKind::Friendly, "Friendly blip"},  // the own faction
      {0, 0, false, false, BlipKind::Friendly, "Friendly blip"},  // a pirate among pirates
      {0, 3, false, false, BlipKind::Friendly, "Friendly blip"},
      {1, 0, false, true, BlipKind::Selected, "Selected blip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " sees " << c.contact);
    // The cases share one SetUp, so the relations are cleared before and after each. Otherwise the
    // war of the second case would still hold in the third, which expects peace with the same
    // faction.
    FactionRelations[c.player].fill(0);
    if (c.war) War(c.player, c.contact);
    Player[TPlayerRecord::Faction] = c.player;
    // The kind is ckPirate in each case while the faction changes, so a friendly result shows that
    // the faction decides and not the kind.
    Contact(3, kShark, ckPirate, c.contact);
    // The second argument is the selected slot: the contact's own number 3, or 7 for a selection
    // elsewhere.
    const BlipKind kind = ClassifyBlip(3, c.selected ? 3 : 7);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(BlipReaderText(kind), c.reader);
    FactionRelations[c.player].fill(0);
    FactionRelations[c.contact].fill(0);
  }
}

// A reader hears each blip's ship and friend or foe, the selected one too,
// and two blips of one name told apart by their order.
TEST_F(SensorRules, AReaderHearsFriendOrFoeAndTellsLikeBlipsApart) {
  Player[TPlayerRecord::Faction] = 1;
  Contact(2, kShark, ckPirate, 0);
  Contact(4, kPatton, ckPirate, 1);
  Contact(7, kShark, ckPirate, 0);
  // Slots 2 and 7 give the same reading and are numbered in slot order. Slot 4 has a name of its
  // own and gets no number.
  EXPECT_EQ(RadarContactReading(2), "Pirate Shark (Destroyer), Enemy blip, 1 of 2");
  EXPECT_EQ(RadarContactReading(4), "Federation Patton (Destroyer), Friendly blip");
  EXPECT_EQ(RadarContactReading(7), "Pirate Shark (Destroyer), Enemy blip, 2 of 2");
  EXPECT_EQ(RadarContactReading(5), "") << "an empty slot";
  // The count follows the contacts present at the time of the call, so the number disappears with
  // the second ship.
  RadarContacts[7].fill(0);
  EXPECT_EQ(RadarContactReading(2), "Pirate Shark (Destroyer), Enemy blip") << "alone again";
}

// ---- Scans

TEST_F(SensorRules, TheScanNamesTheShipAndItsSpecialityByKind) {
  struct Case {
    const char* what;
    int type, kind, faction, subKind;
    const char* name;
    const char* speciality;
  };
  // The subkind decides the speciality within a kind: 2 marks a VIP on traders and patrols but a
  // famous pirate among pirates. The famous pirate's 88,000 is twice the ordinary bounty of 44,000
  // for the same ship type.
  const Case cases[] = {
      {"common trader", kFerendar, ckTrader, 2, 1, "Outer Rim Ferendar (Transporter)", "-"},
      {"trader with a VIP", kFerendar, ckTrader, 2, 2, "Outer Rim Ferendar (Transporter)",
       "Capture the VIP alive for a ransom of at least $ 120,000."},
      {"patrol", kNeptun, ckMilitary, 1, 1, "Federation Neptun (Cruiser)", "-"},
      {"escorted VIP", kPatton, ckMilitary, 3, 2, "Coalition Patton (Destroyer)",
       "Capture the VIP alive for a ransom of at least $ 180,000."},
      {"war-relevant", kPatton, ckMilitary, 2, 3, "Outer Rim Patton (Destroyer)",
       "The destruction of this ship could influence the war."},
      {"pirate with a bounty", kShark, ckPirate, 0, 1, "Pirate Shark (Destroyer)",
       "There is a bounty of $ 44,000 for the destruction of this vessel"},
      {"famous pirate", kShark, ckPirate, 0, 2, "Pirate Shark (Destroyer)",
       "Take him out for a ransom of at least $ 88,000. Dead or alive."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Contact(2, c.type, c.kind, c.faction, c.subKind);
    const RadarScan scan = ScanRadarContact(2, "");
    EXPECT_EQ(scan.name, c.name);
    EXPECT_EQ(scan.speciality, c.speciality);
    EXPECT_FALSE(scan.scan.empty());
    EXPECT_EQ(scan.picture, GetShipPictureName(c.type, c.faction) + "_scene.jpg");
    // The text must not change between two scans of one contact, or selecting a blip again would
    // seem to show a different ship.
    EXPECT_EQ(ScanRadarContact(2, "").scan, scan.scan) << "the same ship reads the same";
  }
}

TEST_F(SensorRules, TheManhuntTargetAndTheHiddenBaseHaveTheirOwnScans) {
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::MissionType] = mtBounty;
  // Both the running bounty mission and the flag on the contact are set. The scan then uses the
  // target's name, given as the second argument, with only the ship type in brackets, and the
  // mission text replaces the famous pirate's speciality.
  Contact(4, kShark, ckPirate, 0, 2)[TRadarContact::MissionTarget] = 1;
  const RadarScan target = ScanRadarContact(4, "\"Red Fang\"");
  EXPECT_EQ(target.name, "\"Red Fang\" (Shark)");
  EXPECT_NE(target.scan.find("\"Red Fang\""), std::string::npos) << target.scan;
  EXPECT_EQ(target.speciality, "This is your mission target! Go get him!");

  // The same subkind 3 that marks a war-relevant warship is used with the base's type, and the
  // type leads to a text of its own.
  Contact(5, kHiddenBase, ckMilitary, 2, 3);
  EXPECT_EQ(ScanRadarContact(5, "").scan,
            "Your scanners pick up the signature of a hidden enemy base deep within an asteroid belt. If you take "
            "this base out, the enemy operations will be cut off from any supplies.");
  EXPECT_EQ(ScanRadarContact(9, "").name, "") << "no contact there";
}

// ---- Hails

TEST_F(SensorRules, EachShipAnswersByItsKindTheWarsAndTheFlags) {
  struct Case {
    const char* what;
    // Runs after SetUp has cleared the tables, so each case states only what differs from a player
    // of faction 1 at peace and not wanted.
    std::function<void()> state;
    int kind, faction;
    // The random numbers the answer may use, in order. An empty list belongs to answers settled by
    // wars, flags or the mission alone.
    std::vector<std::int32_t> draws;
    std::string text;
  };
  // Opens a quotation that each case using it closes at the end of its own text. The title belongs
  // to rank 2 in faction 1, as SetUp sets it.
  const std::string greeting = "\"" + GetRankTitle(1, 2) + " Mara Voss! How can we assist you, Sir?";
  const Case cases[] = {
      {"trader at war",
       [] { War(1, 2); },
       ckTrader,
       2,
       {},
       "You do not get a response, but you catch up a distress call from the ship calling reinforcements."},
      {"trader of a faction that wants the player",
       [] { FactionRelations[3][TFactionRecord::CriminalDays] = 1; },
       ckTrader,
       3,
       {},
       "You do not get a response, but the ship starts his engines and tries to get away from you."},
      {"trader's small talk",
       [] {},
       ckTrader,
       1,
       {7},
       "There are some interferences from the local sun and you cannot contact the other ship."},
      {"trader's treasure-fleet rumour",
       [] {},
       ckTrader,
       1,
       {10},
       "The captain tells you that there are rumors that the treasure fleet of the Federation is preparing for "
       "another journey."},
      {"trader who saw the treasure fleet",
       [] { Player[TPlayerRecord::TreasureFleetSystem] = 8; },
       ckTrader,
       1,
       {10},
       "The captain is just returning from the Vega system and tells you that the officials there were making "
       "preparations for the arrival of the treasure fleet, which should right now pass this system."},
      {"trader who saw the treasure fleet in system 1",
       [] {
         // The lowest system number must already count as a sighting and be named, just like
         // system 8 in the case before.
         Player[TPlayerRecord::TreasureFleetSystem] = 1;
         SystemTexts[1][1] = "Sol";
       },
       ckTrader,
       1,
       {10},
       "The captain is just returning from the Sol system and tells you that the officials there were making "
       "preparations for the arrival of the treasure fleet, which should right now pass this system."},
      {"manhunt hint with intelligence",
       [] {
         CurrentMission[TMissionRecord::Active] = 1;
         CurrentMission[TMissionRecord::MissionType] = mtAbduction;
         CurrentMission[TMissionRecord::TargetSystem] = kSystem;
         // During a manhunt this field counts the hints gathered. At 9 one more is still given;
         // the case with 10 goes back to small talk.
         CurrentMission[TMissionRecord::NavSystem1] = 9;
         Perks[pkIntelligence] = 1;
       },
       ckTrader,
       1,
       {},
       "You get to know some useful information regarding the whereabouts of your bounty target (your chance to find "
       "him is increased)."},
      {"manhunt hint without intelligence",
       [] {
         CurrentMission[TMissionRecord::Active] = 1;
         CurrentMission[TMissionRecord::MissionType] = mtBounty;
         CurrentMission[TMissionRecord::TargetSystem] = kSystem;
       },
       ckMilitary,
       1,
       {},
       "You try to get some information regarding the whereabouts of your bounty target, but the captain of the "
       "other ship does not seem to want to help you (you need the skill \"intelligence\" from the bounty-hunter "
       "profession)."},
      {"ten hints gathered: small talk again",
       [] {
         CurrentMission[TMissionRecord::Active] = 1;
         CurrentMission[TMissionRecord::MissionType] = mtBounty;
         CurrentMission[TMissionRecord::TargetSystem] = kSystem;
         // The intelligence skill is missing here too, yet the answer is gossip and not the
         // refusal that names the skill: the limit of ten comes before the skill.
         CurrentMission[TMissionRecord::NavSystem1] = 10;
       },
       ckTrader,
       1,
       {9},
       "You get to know some of the latest gossip, but no really useful information."},
      {"own military at peace",
       [] {},
       ckMilitary,
       1,
       {},
       greeting + " Right now we are at peace with all other factions, but I am sure this won\xC2\xB4t be for long.\""},
      {"own military, one war",
       [] { War(1, 3); },
       ckMilitary,
       1,
       {},
       greeting + " Please be careful. We are at war with the Coalition\""},
      {"own military, three wars",
       [] {
         // Three wars show how the list is joined: a comma between the first names and "and the"
         // before the last.
         War(1, 2);
         War(1, 3);
         War(1, 4);
       },
       ckMilitary,
       1,
       {},
       greeting + " Please be careful. We are at war with the Outer Rim, Coalition and the Syndicate\""},
      {"military at war",
       [] { War(1, 2); },
       ckMilitary,
       2,
       {},
       "You are at war with the Outer Rim and as you expected you do not get a response from the vessel."},
      {"military where the player is wanted",
       [] { FactionRelations[3][TFactionRecord::CriminalDays] = 40; },
       ckMilitary,
       3,
       {},
       "You are a known criminal in the Coalition and you do not want to attract unwanted attention."},
      {"foreign military", [] {}, ckMilitary, 3, {}, "You do not get a response from the foreign military ship."},
      {"pirate to a law-abiding player", [] {}, ckPirate, 0, {}, "You do not get a response."},
      {"pirate to a wanted player, no hideout",
       [] { FactionRelations[1][TFactionRecord::CriminalDays] = 5; },
       ckPirate,
       0,
       {},
       "You exchange some gossip with the fellow pirate."},
      {"pirate keeps the hideout to himself at 11",
       [] {
         // Being wanted by the player's own faction is what makes a pirate talk as to one of his
         // own. Only with a hideout in the system is a number drawn, and 10 is the highest that
         // gives it away.
         FactionRelations[1][TFactionRecord::CriminalDays] = 5;
         Locations[kSystem][7][TLocationRecord::Kind] = lkPirateHideout;
       },
       ckPirate,
       0,
       {11},
       "You exchange some gossip with the fellow pirate."},
      {"pirate tells of the hideout at 10",
       [] {
         FactionRelations[1][TFactionRecord::CriminalDays] = 5;
         Locations[kSystem][7][TLocationRecord::Kind] = lkPirateHideout;
       },
       ckPirate,
       0,
       {10},
       "While exchanging some gossip, the pirate captain gives you the coordinates of a pirate hideout in this "
       "system."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh state, as the one before has left wars, flags, perks and a hailed
    // contact behind.
    SetUp();
    c.state();
    // The ship type is chosen to suit the contact's kind: a freighter for traders, a warship for
    // the military and the Shark for pirates.
    Contact(6, c.kind == ckTrader ? kFerendar : c.kind == ckMilitary ? kPatton : kShark, c.kind, c.faction);
    const ScriptedDraws draws(c.draws);
    const HailAnswer answer = HailRadarContact(6);
    EXPECT_EQ(answer.text, c.text);
    EXPECT_EQ(answer.topic, "Communicating");
    // Shows that the answer used up all the listed draws; a branch that skipped its draw would
    // leave one over.
    EXPECT_EQ(draws.Remaining(), 0u);
    // The mark is set whatever the answer, so a ship that gave no response has been hailed as
    // well.
    EXPECT_EQ(RadarContacts[6][TRadarContact::Hailed], 1);
    TearDown();
  }
}

TEST_F(SensorRules, WhatAHailBringsStaysAndASecondHailIsRefused) {
  FactionRelations[1][TFactionRecord::CriminalDays] = 5;
  Locations[kSystem][7][TLocationRecord::Kind] = lkPirateHideout;
  Contact(2, kShark, ckPirate, 0);
  {
    // Draw 0 lies within the range up to 10 in which the pirate tells of the hideout. The script
    // is kept to the inner block, as the refused hail after it has none.
    const ScriptedDraws draws{0};
    CommunicateWithRadarContact(2);
  }
  EXPECT_EQ(Locations[kSystem][7][TLocationRecord::Visible], 1);
  // Three things are recorded: the place is visible, it is marked as revealed, and the player's
  // count goes up by one. The refused second hail must leave that count at 1.
  EXPECT_EQ(Locations[kSystem][7][TLocationRecord::HideoutRevealed], 1);
  EXPECT_EQ(Player[TPlayerRecord::HideoutsLearned], 1);
  EXPECT_EQ(Log().back().rfind("Communicating [PiratePilot.jpg]: While exchanging", 0), 0u) << Log().back();

  CommunicateWithRadarContact(2);
  EXPECT_EQ(Log().back(), "N/A: You have already communicated with this vessel.");
  EXPECT_EQ(Player[TPlayerRecord::HideoutsLearned], 1);

  // The manhunt hint is counted once per ship.
  FactionRelations[1][TFactionRecord::CriminalDays] = 0;
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::MissionType] = mtBounty;
  CurrentMission[TMissionRecord::TargetSystem] = kSystem;
  Perks[pkIntelligence] = 1;
  Contact(3, kFerendar, ckTrader, 1);
  // The second call meets the mark set by the first and is refused before it can count, so
  // NavSystem1 ends at 1 and not 2.
  CommunicateWithRadarContact(3);
  CommunicateWithRadarContact(3);
  EXPECT_EQ(CurrentMission[TMissionRecord::NavSystem1], 1);
}

// The hidden treasure takes a free slot and never one that holds an object.
TEST_F(SensorRules, AHiddenTreasureTakesAFreeSlotAndClearsNoObject) {
  Contact(1, kFerendar, ckTrader, 1);
  SpaceObjects[kSystem][1][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[kSystem][1][TSpaceObjectRecord::Kind] = sokOwnFleet;
  {
    // Draw 11 is the one that leads to a treasure, next to 10 for the fleet rumour and 9 for
    // gossip in the cases above.
    const ScriptedDraws scripted{11};
    EXPECT_EQ(HailRadarContact(1).text,
              "Talking to the captain you get to know the location of a hidden treasure in this system.");
  }
  EXPECT_EQ(SpaceObjects[kSystem][1][TSpaceObjectRecord::Kind], sokOwnFleet);
  int treasures = 0;
  // The search starts at slot 2, since slot 1 is checked on its own to still hold the fleet.
  // Exactly one treasure may have been added.
  for (int slot = 2; slot <= kSpaceObjectCount; ++slot)
    if (SpaceObjects[kSystem][slot][TSpaceObjectRecord::Active] > 0)
      treasures += SpaceObjects[kSystem][slot][TSpaceObjectRecord::Kind] == sokTreasure;
  EXPECT_EQ(treasures, 1);

  // Every slot taken: the captain only gossips.
  for (int slot = 1; slot <= kSpaceObjectCount; ++slot) SpaceObjects[kSystem][slot][TSpaceObjectRecord::Active] = 1;
  // A second ship is needed because the first has already been hailed. The draw is the same 11, so
  // the different answer comes only from the lack of a free slot.
  Contact(2, kFerendar, ckTrader, 1);
  const ScriptedDraws full{11};
  EXPECT_EQ(HailRadarContact(2).text, "You get to know some of the latest gossip, but no really useful information.");
}

// ---- The attack

TEST_F(SensorRules, TheFightCarriesItsContactAndTheStartersAdjustments) {
  // Subkind 2 makes this a trader with a VIP, and the level is lowered from the helper's 2 to show
  // that the contact's own value reaches the fight. Destroying a ship of the own faction also
  // leads to a recognition draw; it is not scripted, and nothing that depends on it is checked
  // here.
  Contact(3, kFerendar, ckTrader, 1, 2)[TRadarContact::Level] = 1;
  EXPECT_EQ(AttackRadarContact(3), SensorAttack::Fought);
  const ShipFightRequest& f = Fight().last;
  EXPECT_EQ(f.sensorContact, 3);
  EXPECT_EQ(f.shipType, kFerendar);
  EXPECT_EQ(f.faction, 1);
  // The contact's kind is handed over as the enemy's expertise.
  EXPECT_EQ(f.expertise, ckTrader);
  EXPECT_EQ(f.level, 1);
  EXPECT_EQ(f.enemySlot12Ability, abFlee);
  EXPECT_TRUE(f.noPlayerReinforcements) << "no help against the own faction";
  EXPECT_TRUE(f.noEnemyReinforcements) << "a VIP's trader calls none";
  EXPECT_EQ(f.alertTopic, "Hostile encounter!");
  // The alert uses the faction and ship name without the class word that a scan adds.
  EXPECT_EQ(f.alertShipName, "Federation Ferendar");
  EXPECT_EQ(RadarContacts[3][TRadarContact::Active], 0);
  EXPECT_EQ(Days(), 1);
}

TEST_F(SensorRules, ABiggerShipIsAttackedOnlyAfterYes) {
  PlayerShip[TShipRecord::ShipType] = 6;  // a corvette against a destroyer
  Contact(2, kShark, ckPirate, 0);
  answer4 = 2;
  EXPECT_EQ(AttackRadarContact(2), SensorAttack::Declined);
  EXPECT_EQ(Log(), std::vector<std::string>{"ask Danger!"});
  EXPECT_EQ(Fight().count, 0);
  // A refusal must change nothing: the contact stays, no fight starts and no day passes. That is
  // why the same contact can be attacked again right below, this time with a yes.
  EXPECT_EQ(RadarContacts[2][TRadarContact::Active], 1);
  EXPECT_EQ(Days(), 0);
  answer4 = 1;
  EXPECT_EQ(AttackRadarContact(2), SensorAttack::Fought);
  EXPECT_EQ(Fight().count, 1);
}

TEST_F(SensorRules, AnEscapeAlsoRemovesTheContactAndLetsADayPass) {
  Fight().enemyDestroyed = false;
  Contact(2, kShark, ckPirate, 0);
  // An escape pays nothing, so the credits are noted first and compared after the fight.
  const std::int32_t credits = Player[TPlayerRecord::Credits];
  EXPECT_EQ(AttackRadarContact(2), SensorAttack::Fought);
  EXPECT_EQ(RadarContacts[2][TRadarContact::Active], 0);
  EXPECT_EQ(Player[TPlayerRecord::Credits], credits);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(Days(), 1);
}

// The day the fight took is the one the navigation screen shows afterwards,
// whatever the fight's outcome: the screen is drawn after the day passed.
TEST_F(SensorRules, TheNavigationScreenShowsTheDayAfterTheFight) {
  // Static because the hook's lambda captures nothing. It keeps its contents between rounds, so
  // the loop clears it each time.
  static std::vector<int> drawnOnDay;
  Screens().UpdateTravelScreen = [](std::int32_t, std::int32_t system) {
    EXPECT_EQ(system, kSystem);
    drawnOnDay.push_back(Days());
  };
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "escaped");
    drawnOnDay.clear();
    Days() = 0;
    Fight().enemyDestroyed = destroyed;
    // The fight removes the contact whatever its outcome, so each round has to place it anew.
    Contact(2, kShark, ckPirate, 0);
    EXPECT_EQ(AttackRadarContact(2), SensorAttack::Fought);
    ASSERT_FALSE(drawnOnDay.empty());
    // The screen may be drawn more than once during an attack. Only the last drawing counts, and
    // it must come when the day counter has already gone from 0 to 1.
    EXPECT_EQ(drawnOnDay.back(), 1);
  }
}

TEST_F(SensorRules, AFightThatEndsTheGameLetsNoDayPass) {
  Fight().enemyDestroyed = false;
  Fight().endsGame = true;
  Contact(2, kShark, ckPirate, 0);
  AttackRadarContact(2);
  EXPECT_EQ(Days(), 0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(SensorRules, DestroyedShipsShiftTheWarEffortOfTheInvasion) {
  struct Case {
    const char* what;
    int attacker;  // of the invasion; the system's owner is 1
    int type, kind, faction, subKind;
    int a, d;  // scores after
    const char* topic;
    int contributions;
  };
  // Scores before: attacker 1000, defender 2000.
  const Case cases[] = {
      {"enemy warship, player defends", 2, kPatton, ckMilitary, 2, 3, 1000, 2050, "War supported!", 1},
      {"enemy hidden base, player defends", 2, kHiddenBase, ckMilitary, 2, 3, 1000, 2150, "War supported!", 1},
      {"enemy warship, player attacks", 1, kPatton, ckMilitary, 2, 3, 1100, 2000, "War supported!", 1},
      {"enemy hidden base, player attacks", 1, kHiddenBase, ckMilitary, 2, 3, 1300, 2000, "War supported!", 1},
      {"own warship, player defends", 2, kPatton, ckMilitary, 1, 3, 1100, 2000, "Traitor!", 0},
      {"own hidden base, player attacks", 1, kHiddenBase, ckMilitary, 1, 3, 1000, 2150, "Traitor!", 0},
      {"enemy supplies, player defends", 2, kFerendar, ckTrader, 2, 5, 1000, 2050, "Military supplies!", 0},
      {"own supplies, player defends", 2, kFerendar, ckTrader, 1, 5, 1100, 2000, "Traitor!", 0},
      {"an ordinary enemy patrol", 2, kPatton, ckMilitary, 2, 1, 1000, 2000, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlayerShip[TShipRecord::ShipType] = 16;  // a battleship: no question before the fight
    // Without this war the enemy's ships would be no fair target, and the ordinary patrol of the
    // last case would bring a piracy message where an empty log is expected.
    War(1, 2);
    Invasion(c.attacker, 1000, 2000);
    // When the player's faction 1 attacks, the system has to belong to the other side; SetUp gave
    // it to faction 1.
    if (c.attacker == 1) StarSystems[kSystem][TStarSystemRecord::Owner] = 2;
    Contact(4, c.type, c.kind, c.faction, c.subKind);
    const ScriptedDraws noRecognition{99};  // an own ship is piracy: escaped unrecognised
    AttackRadarContact(4);
    EXPECT_EQ(StarSystems[kSystem][TStarSystemRecord::AttackerScore], c.a);
    EXPECT_EQ(StarSystems[kSystem][TStarSystemRecord::DefenderScore], c.d);
    EXPECT_EQ(StarSystems[kSystem][TStarSystemRecord::CampaignContributions], c.contributions);
    EXPECT_EQ(StarSystems[kSystem][TStarSystemRecord::LastContributionKind], c.contributions);
    if (c.topic) {
      ASSERT_FALSE(Log().empty());
      // Only the first message is compared, as an own ship's loss is followed by the one about
      // piracy.
      EXPECT_EQ(Log().front().rfind(c.topic, 0), 0u) << Log().front();
    } else {
      EXPECT_TRUE(Log().empty());
    }
    TearDown();
  }
}

TEST_F(SensorRules, PiratesPayTheirBountyAndAFamousOneTwiceWithASpecialBounty) {
  Contact(1, kShark, ckPirate, 0, 1);
  AttackRadarContact(1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 44'000);
  EXPECT_EQ(Log(), std::vector<std::string>{
                       "experience: You receive a reward of $ 44,000 for the destruction of this vessel. Well done!"});

  Log().clear();
  // Subkind 2 doubles the bounty to 88,000. Two messages name that sum, but it is paid once:
  // 44,000 becomes 132,000.
  Contact(2, kShark, ckPirate, 0, 2);
  AttackRadarContact(2);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 44'000 + 88'000);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "experience: You receive a reward of $ 88,000 for the destruction of this vessel. Well done!",
                       "Bounty!: There has been a special bounty of $ 88,000 put on this vessel. Congratulations!"}));

  // The famous pirate that was a bounty target: the mission ends it, no special bounty.
  Log().clear();
  // With the target flag set the special bounty message stays away, leaving the reward as the only
  // entry, and the contact's number is passed on to the mission rules.
  Contact(3, kShark, ckPirate, 0, 2)[TRadarContact::MissionTarget] = 1;
  AttackRadarContact(3);
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(DestroyedContact(), 3);
}

// The sensor screen redraws its blips once the enemy is destroyed, and hides
// itself after each pirate's reward is paid; after an escape it does neither.
TEST_F(SensorRules, TheScreensHooksFollowTheFightsEnd) {
  struct Case {
    const char* what;
    bool destroyed;
    int subKind;
    std::vector<std::string> log;
  };
  const std::string reward =
      "experience: You receive a reward of $ 44,000 for the destruction of this vessel. Well done!";
  // The hooks and the messages write to one log, so the order shows: redraw first, then the
  // reward, and hide last. Subkind 3 pays no reward, and without one the screen is not hidden
  // either.
  const Case cases[] = {
      {"a pirate destroyed", true, 1, {"redraw", reward, "hide"}},
      {"a pirate destroyed without a reward", true, 3, {"redraw"}},
      {"a pirate escaped", false, 1, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    // Set after SetUp, which resets the fight record to a destroyed enemy.
    Fight().enemyDestroyed = c.destroyed;
    Contact(1, kShark, ckPirate, 0, c.subKind);
    const SensorScreenHooks hooks{[] { Log().push_back("redraw"); }, [] { Log().push_back("hide"); }};
    EXPECT_EQ(AttackRadarContact(1, hooks), SensorAttack::Fought) << c.what;
    EXPECT_EQ(Log(), c.log) << c.what;
    TearDown();
  }
}

TEST_F(SensorRules, TheEmpireLosesLoyaltyForItsOwnShips) {
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  for (int s : {3, 4}) {
    StarSystems[s][TStarSystemRecord::Exists] = 1;
    StarSystems[s][TStarSystemRecord::Owner] = faOwnEmpire;
    StarSystems[s][TStarSystemRecord::Loyalty] = 60;
  }
  StarSystems[6][TStarSystemRecord::Owner] = faOwnEmpire;  // not existing
  StarSystems[6][TStarSystemRecord::Loyalty] = 60;
  Contact(1, kPatton, ckMilitary, faOwnEmpire);
  AttackRadarContact(1);
  // Each existing system of the empire drops by 15, from 60 to 45. System 6 has the same owner and
  // loyalty but is passed over because its Exists flag is not set.
  EXPECT_EQ(StarSystems[3][TStarSystemRecord::Loyalty], 45);
  EXPECT_EQ(StarSystems[4][TStarSystemRecord::Loyalty], 45);
  EXPECT_EQ(StarSystems[6][TStarSystemRecord::Loyalty], 60);
  // The loyalty message is the only one: the empire's own ship does not count as piracy, so no
  // criminal flag or escape is reported.
  EXPECT_EQ(Log(), std::vector<std::string>{"Tyran: While as an unchallenged ruler you can do as you please, the "
                                            "loyalty of your people drops significantly."});
}

TEST_F(SensorRules, PiracyIsAttackingAShipThatWasNoFairTarget) {
  struct Case {
    int contact, player;
    bool war, piracy;
  };
  const Case cases[] = {
      {1, 1, false, true},   // the own faction
      {5, 5, false, false},  // the empire's own ship: loyalty, not a crime
      {2, 0, false, true},   // a pirate player and a faction's ship
      {0, 0, false,
       true},  // faction 0 on both sides: the same faction, still piracy (only the empire's own ship is spared)
      {2, 1, false, true},  // a faction at peace
      {2, 1, true, false},  // at war
      {0, 1, false, true},  // a civilian faction-0 trader, for a faction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " destroys a ship of " << c.contact);
    FactionRelations[c.player].fill(0);
    if (c.war) War(c.player, c.contact);
    // The rule is given only the two factions, not the kind of ship. That is why faction 0 counts
    // as piracy here, although destroying a pirate contact in the tests above brings a bounty and
    // no charge.
    EXPECT_EQ(IsPiracy(c.contact, c.player), c.piracy);
    FactionRelations[c.player].fill(0);
    FactionRelations[c.contact].fill(0);
  }
}

// The draw above the threshold escapes; at it the flag falls.
TEST_F(SensorRules, TheRecognitionThresholdsHoldAtTheirEdges) {
  struct Case {
    const char* what;
    int disguise, advanced;
    std::int32_t draw;
    bool flagged;
  };
  // A draw up to 65 flags the player without a disguise, up to 32 with one and up to 16 with the
  // advanced one. With both, 17 escapes although the simple disguise alone would be caught, so the
  // advanced limit applies.
  const Case cases[] = {
      {"no disguise, 65", 0, 0, 65, true},     {"no disguise, 66", 0, 0, 66, false}, {"disguise, 32", 1, 0, 32, true},
      {"disguise, 33", 1, 0, 33, false},       {"advanced, 16", 0, 1, 16, true},     {"advanced, 17", 0, 1, 17, false},
      {"both disguises, 17", 1, 1, 17, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Perks[pkDisguise] = c.disguise;
    Perks[pkAdvancedDisguise] = c.advanced;
    // Marks the hideout hint as already given. Otherwise a first flag would add that message, and
    // the last log entry would not be the one compared below.
    Player[TPlayerRecord::HideoutHintGiven] = 1;
    FactionRelations[1][TFactionRecord::CriminalDays] = -3;
    Contact(1, kFerendar, ckTrader, 1);
    {
      // The first draw decides on recognition; the second adds to the length of the flag and is
      // used only when the player is recognised.
      const ScriptedDraws draws{c.draw, 7};
      AttackRadarContact(1);
    }
    if (c.flagged) {
      // A flag adds 120 days plus the second draw. The count of -3 is raised to 0 first, so the
      // result is 0 + 120 + 7 = 127 and not 124.
      EXPECT_EQ(FactionRelations[1][TFactionRecord::CriminalDays], 127) << "a negative count starts at 0";
      EXPECT_EQ(Log().back(),
                "Flagged criminal!: You\xC2\xB4ve engaged in an act of piracy and by doing that committed a crime. You "
                "are wanted for charges in the Federation. Wait until the criminal flag wears off or hide at a pirate "
                "base!");
    } else {
      EXPECT_EQ(FactionRelations[1][TFactionRecord::CriminalDays], -3);
      EXPECT_EQ(Log().back(),
                "Unrecognized!: Although you committed an act of piracy you are able to escape unrecognized.");
    }
    TearDown();
  }
}

TEST_F(SensorRules, TheFirstCriminalFlagOfACareerRevealsTheHideoutsOnce) {
  Locations[kSystem][8][TLocationRecord::Kind] = lkPirateHideout;
  FactionRelations[1][TFactionRecord::CriminalDays] = 30;
  Contact(1, kFerendar, ckTrader, 1);
  {
    // The first 0 is below the recognition limit, so the player is flagged; the second adds
    // nothing to the basic 120 days.
    const ScriptedDraws draws{0, 0};
    AttackRadarContact(1);
  }
  // A flag still running is extended and not replaced: 30 + 120 + 0 = 150.
  EXPECT_EQ(FactionRelations[1][TFactionRecord::CriminalDays], 150);
  EXPECT_EQ(Locations[kSystem][8][TLocationRecord::Visible], 1);
  EXPECT_EQ(Player[TPlayerRecord::HideoutHintGiven], 1);
  // The hint is logged after the message about the flag, so it is the last entry.
  EXPECT_EQ(Log().back().rfind("Pirate hideout [GeneralMissionPic.jpg]: ", 0), 0u) << Log().back();

  Log().clear();
  // Another own freighter is destroyed and recognised by the same draws. The flag's message is
  // then the only entry, because HideoutHintGiven is already 1.
  Contact(2, kFerendar, ckTrader, 1);
  {
    const ScriptedDraws draws{0, 0};
    AttackRadarContact(2);
  }
  EXPECT_EQ(Log().size(), 1u) << "the hint is given once a career";
}

}  // namespace
