/*
 * Plays out one drink in a spaceport bar. OrderDrink is the way in: it refuses a ship that is at
 * no location or a bar still on cooldown, then starts a new cooldown and picks one event. A bounty
 * hint goes before everything else; otherwise a random draw falls into a band, and a band whose
 * condition is not met turns into small talk. The event helpers show their text and change the
 * player, the mission or the system's space objects. Most also pass a day, but the two hidden
 * finds do not.
 */
#include "trade/bar.h"

#include <algorithm>
#include <array>
#include <string>

#include "navigation/day_tick.h"
#include "navigation/hideout_reveal.h"
#include "navigation/space_objects.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

namespace {

// Each text is paired with the picture of whoever tells it. The count of ten is repeated in the
// draw in RevealHideouts and in the clamp in HideoutRumour, so all three must change together.
constexpr std::array<BarRumour, 10> kHideoutRumours = {{
    {"Over a few rounds of drinks the barkeeper lets slip where the pirates of this system keep their hideout. "
     "You now know its secret location.",
     "Barman.jpg"},
    {"You help a stranger out of a brawl. As thanks he tells you the secret location of the pirate hideout in "
     "this system.",
     "Crew_Rogue.jpg"},
    {"An old sailor who has flown with the wrong crowd tells you where the pirates of this system hide.",
     "Crew_Crewman.jpg"},
    {"For a couple of drinks the barman is happy to tell you the secret location of the local pirate hideout.",
     "Barman.jpg"},
    {"A pirate on leave boasts about his crew and gives away the secret location of their hideout in this system.",
     "Crew_Rogue.jpg"},
    {"After a long day of drinking with some space travellers you have learned where the pirate hideout of this "
     "system lies.",
     "Barr.jpg"},
    {"A very drunk pirate mistakes you for one of his own and tells you how to find their hideout.", "Crew_Rogue.jpg"},
    {"You spend a whole night talking to another guest. By morning you know the secret location of the pirate "
     "hideout in this system.",
     "Barr.jpg"},
    {"Much gossip later, the barkeeper tells you the secret location of the pirates' hideout in this system.",
     "Barman.jpg"},
    {"A young sailor who has had far too much to drink tells you where the pirates of this system hide.",
     "Crew_Crewman.jpg"},
}};

// SmallTalk draws from ten and SmallTalkText clamps to 9, so a longer list needs both raised or
// its new lines are never shown.
constexpr std::array<const char*, 10> kSmallTalk = {
    "You spend a whole day in the local spaceport bar enjoying your life.",
    "You spend the day in the bar listening to the stories of old spacers. Nothing you did not know already.",
    "You play cards with some traders all day and neither win nor lose much.",
    "The drinks are good and the music is loud. You spend a pleasant day in the bar.",
    "You spend a quiet day in the bar. Nobody has anything interesting to tell.",
    "A group of miners invites you to their table. You spend the whole day laughing at their jokes.",
    "You spend the day in the bar watching the ships come and go through the big windows.",
    "You try the local speciality of the house. It tastes strange, but the day passes pleasantly.",
    "The barkeeper tells you about his family all day long. You learn nothing of use, but you have a good time.",
    "You spend an uneventful day in the spaceport bar.",
};

std::int32_t ShipSystem() { return PlayerShip[TShipRecord::System]; }

// The rules see the ship's own place whichever system the map shows.
bool AtLocation() {
  // Slots count from 1, so a location of 0 means that the ship is at none. This test must pass
  // before ShipLocation is used.
  const std::int32_t location = PlayerShip[TShipRecord::Location];
  return IsSystem(ShipSystem()) && location >= 1 && location <= kSlotCount;
}

// Indexes without a check of its own and returns a reference, so what the caller writes lands in
// the Locations table.
TDataRow& ShipLocation() { return Locations[ShipSystem()][PlayerShip[TShipRecord::Location]]; }

void PassDay() {
  // The day moves on before the travel screen is drawn, so the screen shows the state after it.
  AdvanceDay();
  UpdateTravelScreen(1, ShipSystem());
}

void Message1(const char* topic, const std::string& text, const std::string& picture) {
  CallScreen(Screens().ShowMessage1, std::string(topic), text, picture);
}

void PictureDialog(const std::string& picture, const char* heading, const std::string& text, const char* choice1,
                   const char* choice2) {
  // Cleared first so that an answer left by an earlier dialog cannot pass for this one. Callers
  // read StoryChoice after the call returns.
  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, picture, std::string(heading), text, std::string(choice1),
             std::string(choice2));
}

bool WantsBountyHint() {
  const std::int32_t type = CurrentMission[TMissionRecord::MissionType];
  // For these two mission types NavSystem1 serves as the number of hints gained so far. Once it
  // reaches kMaxBountyHints, or when the target is in another system, the bar goes back to its
  // usual events.
  return CurrentMission[TMissionRecord::Active] > 0 && (type == mtBounty || type == mtAbduction) &&
         CurrentMission[TMissionRecord::TargetSystem] == ShipSystem() &&
         CurrentMission[TMissionRecord::NavSystem1] < kMaxBountyHints;
}

void BountyHint() {
  const bool intelligence = Perks[pkIntelligence] > 0;
  std::string text;
  if (intelligence) {
    // Only the perk raises the count. Without it the visit still costs a day and the cap comes no
    // nearer, so later drinks in this system end here again while the mission stands.
    AddSaturated(CurrentMission[TMissionRecord::NavSystem1], 1);
    text =
        "You get to know some useful information regarding the whereabouts of your bounty target (your chance to "
        "find him is increased).";
  } else {
    text =
        "You spend a day in the bar trying to get some information regarding the whereabouts of your bounty "
        "target, but nobody seems to want to help you (you need the skill \"intelligence\" from the bounty-hunter "
        "profession).";
  }
  Message1("Wanted!", text, "Barr.jpg");
  PassDay();
}

void RevealHideouts() {
  // The draw decides only the wording and the picture; what is revealed is the same for all ten
  // rumours.
  const BarRumour& rumour = HideoutRumour(Random(10));
  AddSaturated(Player[TPlayerRecord::HideoutsLearned], 1);
  RevealUnknownHideouts(ShipSystem());
  PictureDialog(rumour.picture, "Hideout", rumour.text, "Continue", "N/A");
  PassDay();
}

void OfferAgeDrug() {
  // The day passes before the offer, so it is spent whether the player buys or rejects.
  PassDay();
  PictureDialog("agedrug.jpg", "Age drug",
                "After having a few drinks, you are approached by a dangerous looking man. For $" +
                    FormatThousands(kAgeDrugPrice) +
                    " he offers you a white powder, which appears to be a sample of the legendary age drugs. They "
                    "are the results of time experiments and will not only prolong your life, but actually reduce "
                    "your age. The downside is that you will need to increase the dose over time in order to reduce "
                    "your age even further.",
                "Buy", "Reject");
  // 1 stands for the first button, "Buy". The 0 set before the dialog counts as a rejection, so an
  // unanswered dialog costs nothing.
  if (StoryChoice != 1) return;
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  // The price is checked only after the player agrees, so the offer also appears to those who
  // cannot pay. They lose nothing but the day.
  if (credits < kAgeDrugPrice) {
    CallScreen(Screens().ShowMessage3, std::string("Not enough money!"),
               std::string("Unfortunately you do not have enough money."));
    return;
  }
  AddSaturated(credits, -kAgeDrugPrice);
  // The dose is counted before the message is built, so that GetCharacterAge is asked after the
  // change.
  AddSaturated(Player[TPlayerRecord::AgeDrugDoses], 1);
  // PassDay drew the screen before the purchase, so it is drawn again with the lower credits.
  UpdateTravelScreen(1, ShipSystem());
  Message1("Younger!",
           "You buy and take the age drugs, which significantly reduce your age. You are now " +
               std::to_string(GetCharacterAge()) + " years old.",
           GetPortraitFile());
}

void TellTreasureFleet() {
  // The system is read before PassDay, so the rumour names where the fleet was when the drink was
  // ordered, even if the new day changes that.
  const std::int32_t fleet = Player[TPlayerRecord::TreasureFleetSystem];
  // IsSystem guards the lookup, as the field can hold a value that is no valid index, such as the
  // 0 that OrderDrink tests for.
  const std::string name = IsSystem(fleet) ? SystemTexts[fleet][1] : std::string();
  std::string text, picture;
  if (Random(2) == 0) {
    text = "A trader returning from the " + name +
           " system tells you that, while he was there, system security was heightened to prepare for the treasure "
           "fleet, which should now be passing through that system.";
    picture = "Trader.jpg";
  } else {
    text = "The barkeeper whispers to you that he has heard the treasure fleet is supposed to be in the " + name +
           " system.";
    picture = "Crew_Crewman.jpg";
  }
  PassDay();
  PictureDialog(picture, "Treasure fleet", text, "Continue", "N/A");
}

// Unlike the other events this one passes no day, yet the cooldown set in OrderDrink still holds.
// `fallbackSlot` is given up only when the system has no free slot: 1 for the treasure, 4 for the
// data store.
void HiddenFind(const char* topic, const char* text, std::int32_t fallbackSlot, std::int32_t kind) {
  Message1(topic, text, GetPortraitFile());
  PlaceBarSpaceObject(ShipSystem(), fallbackSlot, kind);
}

void SmallTalk() {
  Message1("Smalltalk", SmallTalkText(Random(10)), "Barr.jpg");
  PassDay();
}

}  // namespace

const BarRumour& HideoutRumour(std::int32_t n) {
  // Out-of-range numbers take the nearest entry: -3 gives the first rumour and 12 the last.
  return kHideoutRumours[static_cast<std::size_t>(std::clamp(n, 0, 9))];
}

const char* SmallTalkText(std::int32_t n) { return kSmallTalk[static_cast<std::size_t>(std::clamp(n, 0, 9))]; }

BarEvent BarEventBand(std::int32_t draw) {
  // Each bound is inclusive and relies on the tests before it, so the order must stay ascending:
  // 40 is still the age drug, 41 to 45 the treasure fleet, and 61 or more small talk.
  if (draw <= 30) return BarEvent::PirateHideouts;
  if (draw <= 40) return BarEvent::AgeDrug;
  if (draw <= 45) return BarEvent::TreasureFleet;
  if (draw <= 50) return BarEvent::HiddenTreasure;
  if (draw <= 60) return BarEvent::HiddenDataStore;
  return BarEvent::SmallTalk;
}

// Returns the slot used, or 0 when the system is invalid or no slot could be had. Slot 0 is
// therefore never written to.
std::int32_t PlaceBarSpaceObject(std::int32_t system, std::int32_t fallbackSlot, std::int32_t kind) {
  if (!IsSystem(system)) return 0;
  std::int32_t slot = SpawnSpaceObject(system);
  if (slot == 0) {
    // With the system full, whatever occupies the fallback slot is removed for good to make room,
    // and the spawn is tried once more.
    RemoveSpaceObject(system, fallbackSlot);
    slot = SpawnSpaceObject(system);
  }
  if (slot != 0) SpaceObjects[system][slot][TSpaceObjectRecord::Kind] = kind;
  return slot;
}

BarEvent OrderDrink() {
  if (!AtLocation()) return BarEvent::Refused;
  // A reference, so the new cooldown assigned further down is stored in the location itself.
  std::int32_t& cooldown = ShipLocation()[TLocationRecord::BarCooldown];
  // A refusal here uses up no random number and no day, so asking again changes nothing.
  if (cooldown >= 1) {
    CallScreen(Screens().ShowMessage3, std::string("N/A"),
               std::string("You have just spent a whole day in the bar. If you go back now, everyone will think you "
                           "are a drunkard!"));
    return BarEvent::Refused;
  }
  // Set before any event runs, so the day an event passes already meets the new value. With
  // Random(3) giving 0 to 2, the cooldown is 2 to 4.
  cooldown = Random(3) + 2;
  // Drawn before the bounty check, so both paths have used the same random numbers up to that
  // point.
  const std::int32_t e = Random(kBarEventDraw);
  if (WantsBountyHint()) {
    BountyHint();
    return BarEvent::BountyHint;
  }
  BarEvent event = BarEventBand(e);
  // These three checks replace the event itself, so the caller is told what really happened. A
  // draw of 20 in a system without an unknown hideout both plays and returns SmallTalk.
  if (event == BarEvent::PirateHideouts && !HasUnknownHideout(ShipSystem())) event = BarEvent::SmallTalk;
  if (event == BarEvent::AgeDrug && GetCharacterAge() < kAgeDrugAge) event = BarEvent::SmallTalk;
  if (event == BarEvent::TreasureFleet && Player[TPlayerRecord::TreasureFleetSystem] == 0) event = BarEvent::SmallTalk;
  switch (event) {
    case BarEvent::PirateHideouts: RevealHideouts(); break;
    case BarEvent::AgeDrug: OfferAgeDrug(); break;
    case BarEvent::TreasureFleet: TellTreasureFleet(); break;
    case BarEvent::HiddenTreasure:
      HiddenFind("Treasure", "Talking to some drunkard you learn the location of a hidden treasure in this system.", 1,
                 sokTreasure);
      break;
    case BarEvent::HiddenDataStore:
      HiddenFind("Secret data", "A drunkard reveals to you the location of a hidden data store in this system.", 4,
                 sokEnemySecretData);
      break;
    default: SmallTalk(); break;
  }
  return event;
}
