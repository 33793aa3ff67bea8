/*
 * Turns the office row under the player's ship into what the governor's screen shows, and carries
 * out the amnesty, the family visit and the bribe. DescribeGovernorOffice gives a snapshot of
 * texts and flags; each action tests its own condition again on the live tables, so it does not
 * depend on that snapshot being current. The actions write straight to the Player, Locations and
 * FactionRelations rows and tell the player the result through screen calls. The bribe shares its
 * cooldown field with the governor talk, while the family visit has a field of its own.
 */
#include "trade/governor.h"

#include <array>
#include <vector>

#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "trade/planet.h"

namespace {

constexpr std::int32_t kMaxChildrenChance = 20;  // percent with no child yet, 2 less for each

std::int32_t OfficeSystem() { return PlayerShip[TShipRecord::System]; }

// The office's row; a ship away from a location slot counts as at the seat.
TDataRow& Office() {
  // An invalid system number falls back to row 0 and a slot out of range to the seat, so callers
  // can use the reference without a check of their own.
  const std::int32_t s = IsSystem(OfficeSystem()) ? OfficeSystem() : 0;
  const std::int32_t l = PlayerShip[TShipRecord::Location];
  return Locations[s][l >= 1 && l <= kSlotCount ? l : kGovernorSeat];
}

// Returns 0 when the ship is in no system, which keeps StarSystems from being indexed with a bad
// number; callers have to allow for that value.
std::int32_t SystemOwner() {
  return IsSystem(OfficeSystem()) ? StarSystems[OfficeSystem()][TStarSystemRecord::Owner] : 0;
}

// Random(4) supplies 0 to 3, so a cooldown starts at 3 to 6. The family visit and the bribe both
// draw here, each for its own field.
std::int32_t CooldownDraw() { return Random(4) + 3; }

// Goes by the owner of the office, not of the system, and AskForAmnesty clears the record of that
// same faction. The IsFaction test comes first because the owner is used as an index.
bool OwnerIsWanted() {
  const std::int32_t owner = Office()[TLocationRecord::Owner];
  return IsFaction(owner) && FactionRelations[owner][TFactionRecord::CriminalDays] > 0;
}

bool AmnestyOffered() { return OwnerIsWanted() && Perks[pkAmnesty] > 0; }

// Compares systems and not slots, so the visit is offered at each location of the spouse's system.
// A player of gender 2 gets a married greeting in DescribeGovernorOffice but no visit.
bool FamilyHere() {
  return Player[TPlayerRecord::SpouseSystem] == OfficeSystem() && Player[TPlayerRecord::Gender] == 1;
}

void Notice(const char* topic, const char* text) {
  CallScreen(Screens().ShowMessage3, std::string(topic), std::string(text));
}

// StoryChoice is shared by the picture dialogs, so it is cleared before the call and an earlier
// answer cannot linger. The answer is not read here, as the dialog has just one real choice.
void PictureNotice(const std::string& picture, const char* heading, const std::string& text) {
  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, picture, std::string(heading), text, std::string("Continue"),
             std::string("N/A"));
}

// Picks the text by rank in steps of two, with rank 8 and above in the last one. Each test checks
// just its upper bound, so their order matters: rank 4 fails the first two and gets the "Welcome
// back" text.
std::string RankGreeting(std::int32_t f, const std::string& war, bool atWar, const std::string& list) {
  const std::string t = GetRankTitle(f, Player[TPlayerRecord::Rank]);
  const std::string& n = PlayerName;
  const std::int32_t rank = Player[TPlayerRecord::Rank];
  if (rank <= 1)
    return "Welcome to our fleet " + t + " " + n + "!" + war +
           " You\xE2\x80\x99ll soon find out that true combat is different than the simulator games you were doing at "
           "the academy!\xE2\x80\x9D";
  if (rank <= 3)
    return "Good morning " + t + " " + n + "! You did well so far." + war +
           " I heard some of the former cadets of your class have died in service for us and for the other side. "
           "It\xE2\x80\x99s really a shame that in this war brothers fight against brothers.\xE2\x80\x9D";
  if (rank <= 5)
    return "Welcome back " + t + " " + n +
           "! It\xE2\x80\x99s always a pleasure to meet you. I heard about you from fellow captains. You seem to be "
           "doing very good out there!" +
           war;
  if (rank <= 7) return t + " " + n + "! I am honoured, Sir! We are all very glad to have you on our side." + war;
  // The top ranks get the war sentence worded anew from the list. Without a war the ready-made
  // sentence is used, since an empty list would leave a gap in the text.
  return "It\xE2\x80\x99s the legendary " + t + " " + n + "! Everyone is speaking about you and your deeds." +
         (atWar ? " We are at war with the " + list + ". I am at your service, Sir!" : war);
}

// The factions at war with f, named as the governor lists them.
std::string WarList(std::int32_t f) {
  std::vector<std::string> names;
  // A number that is no faction leaves the list empty, which WarSentence words as peace. Just the
  // row of f is read, so a war has to be entered in that row to be listed.
  if (IsFaction(f))
    for (int g = 1; g <= faOwnEmpire; ++g)
      if (g != f && FactionRelations[f][TFactionRecord::AtWarWith(g)] > 0) names.push_back(FactionShortName(g));
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The callers write "the" before the list, so only the last of several names brings its own:
    // three names give "A, B and the C", two give "A and the B".
    if (i > 0) list += i + 1 == names.size() ? " and the " : ", ";
    list += names[i];
  }
  return list;
}

// VisitFamily indexes the family tables with Random(5), so a table that changes length needs its
// draw changed too. A hex escape takes in all hex digits that follow it: \xB4s ends before the s,
// but a letter from a to f in that place would need the literal split.
constexpr std::array<const char*, 5> kArrivals = {
    "You stop by for dinner at your family\xC2\xB4s home.",
    "You take a day off and visit your family.",
    "Your wife is surprised to see you at the door of your home.",
    "You land in the evening and hurry home to your family.",
    "You spend the weekend at your family\xC2\xB4s home.",
};
constexpr std::array<const char*, 5> kWife = {
    "You enjoy some time off, being pampered by your wife.",
    "Your wife has cooked your favourite meal and you talk until late in the night.",
    "You and your wife take a long walk through the gardens of the governor\xC2\xB4s palace.",
    "Your wife wants to hear every story of your travels.",
    "You spend a quiet evening with your wife, far away from the war.",
};
// Each entry must contain {}, which VisitFamily finds and replaces with the number of children.
// Without it find returns npos and replace throws std::out_of_range.
constexpr std::array<const char*, 5> kChildrenSentences = {
    "You also get to see your {} children.",
    "You insist on seeing your {} children, too.",
    "It\xC2\xB4s good to see your {} children as well.",
    "And, of course, you could hardly forget to say hello to your {} children.",
    "You are immediately pounced upon by your {} children, all eager to see you again.",
};
constexpr std::array<const char*, 5> kChildSentences = {
    "You also get to see your child.",
    "You insist on seeing your child.",
    "It\xC2\xB4s good to see your child as well.",
    "And, of course, you could hardly forget to say hello to your only child.",
    "You are also treated to an enormous hug from your child.",
};
constexpr std::array<const char*, 5> kFarewells = {
    "Then you say goodbye and are off adventuring again.",  "The next morning you return to your ship.",
    "All too soon your duties call you back to space.",     "With a heavy heart you leave again for the spaceport.",
    "You promise to be back soon and return to your ship.",
};

// The approach and the reply are drawn separately, so each approach has to make sense with each
// reply. Both tables must keep the ten entries that Random(10) in BribeGovernor covers.
constexpr std::array<const char*, 10> kBribeApproaches = {
    "Everything in life has its price. The large cheque you are now handing to this governor seems to be his price.",
    "You put a small case full of credit chips on the governor\xC2\xB4s desk.",
    "You mention that you would like to support the governor\xC2\xB4s next election campaign and hand him a "
    "generous donation.",
    "During a private dinner you slip an envelope with a large sum of money under the governor\xC2\xB4s plate.",
    "You offer the governor a \"consulting fee\" for his valuable advice.",
    "You tell the governor that you have heard of his charity and would like to make a donation.",
    "A transfer to an anonymous account is quickly arranged.",
    "You leave a heavy bag of gold coins in the governor\xC2\xB4s office, as if you had forgotten it.",
    "Over a glass of wine you hand the governor a present for his wife: a cheque with many zeros.",
    "You ask the governor whether his office could use some new furniture, and pay for it in advance.",
};
constexpr std::array<const char*, 10> kBribeReplies = {
    "The money quickly vanishes again, as if it was never there, but the expression on the governor\xC2\xB4s face "
    "has changed from boredom to great interest.",
    "The governor smiles and assures you that you will always be welcome in his office.",
    "Without a word the governor pockets the money and pours you a drink from his private bottle.",
    "The governor thanks you warmly and promises to remember your generosity.",
    "\"A true friend of our system!\", the governor says and shakes your hand for a long time.",
    "The governor pretends not to notice, but from now on he calls you by your first name.",
    "The governor looks around nervously, then nods and takes the money.",
    "The governor laughs and tells you that he likes people who understand how politics work.",
    "The governor quickly locks the money in his safe and asks whether you would like to stay for lunch.",
    "The governor clears his throat, takes the money and tells you his door is always open for you.",
};

}  // namespace

std::string GovernorPortrait(std::int32_t faction) {
  switch (faction) {
    case faFederation: return "fedgov.jpg";
    case faOuterRim: return "orgov.jpg";
    case faCoalition: return "coalgov.jpg";
    case faSyndicate: return "syndgov.jpg";
    default: return "pirategov.jpg";
  }
}

// A governor faction from 1 to faOwnEmpire stored on the office wins; with another value, such as
// 0, the portrait follows the system's owner.
std::string OfficePortrait() {
  const std::int32_t override = Office()[TLocationRecord::GovernorFaction];
  return GovernorPortrait(override >= 1 && override <= faOwnEmpire ? override : SystemOwner());
}

std::string FamilyPicture() {
  switch (Player[TPlayerRecord::SpouseFaction]) {
    case faFederation: return "FedGirl.jpg";
    case faOuterRim: return "OuterrimGirl.jpg";
    case faCoalition: return "Coalgirl.jpg";
    default: return "SyndGirl.jpg";
  }
}

// Both sentences begin with a space because DescribeGovernorOffice appends them directly to other
// text.
std::string WarSentence(std::int32_t faction) {
  const std::string list = WarList(faction);
  return list.empty() ? " Right now we are not at war. But I am sure not for long."
                      : " We are at war with the " + list + ".";
}

bool OfficeManagesOwnSystem() { return Player[TPlayerRecord::Faction] == faOwnEmpire && SystemOwner() == faOwnEmpire; }

// The greeting is chosen in order: no faction, a faction other than the owner, the leader of the
// own empire, then an officer of the owner. The marriage texts further down overwrite whichever
// was chosen, war sentence included.
GovernorOffice DescribeGovernorOffice() {
  GovernorOffice office;
  const TDataRow& row = Office();
  office.portrait = OfficePortrait();
  office.popularity = std::to_string(row[TLocationRecord::GovernorPopularity]) + "%";
  const std::int32_t f = Player[TPlayerRecord::Faction];
  const std::int32_t owner = SystemOwner();
  const std::string list = WarList(f);
  const std::string war = WarSentence(f);
  if (f == 0) {
    office.greeting =
        "I am very busy at the moment and you should be as well, because at war times any healthy men and women "
        "should be busy joining the fleet and fight for their country." +
        war;
  } else if (f != owner) {
    // Indexed by owner, with entry 0 as filler so that owners 1 to 4 need no shift. Owner 0 or 5
    // fails the range test below and leaves just the war sentence.
    constexpr std::array<const char*, 5> kByOwner = {
        "", "We do not negotiate with rebels.", "Sometimes the price of freedom has to be paid with blood.",
        "Prosperity is a goal worth fighting for, don\xC2\xB4t you think? ",
        "Legal, illegal, what does it matter to those who have guns?"};
    office.greeting = std::string(owner >= 1 && owner <= 4 ? kByOwner[static_cast<std::size_t>(owner)] : "") + war;
  } else if (f == faOwnEmpire) {
    office.greeting = "Sir, it\xC2\xB4s great to see you. I am at your command." + war;
  } else {
    office.greeting = RankGreeting(f, war, !list.empty(), list);
  }
  if (Player[TPlayerRecord::SpouseSystem] == OfficeSystem() && IsSystem(OfficeSystem())) {
    if (Player[TPlayerRecord::Gender] == 1)
      office.greeting =
          "Your inlaw is happy to see you. \"I am sure my daughter would love if you would stop by today.\"";
    else if (Player[TPlayerRecord::Gender] == 2)
      office.greeting =
          "You are married to the governor of this system. He is happy to see you and you spend a wonderful time "
          "together.";
  }
  office.amnestyEnabled = AmnestyOffered();
  office.familyEnabled = FamilyHere();
  // Tested before popularity, so a popularity of 95 in the own system still gives an enabled
  // command, where elsewhere it gives N/A. BribeGovernor refuses on the same two conditions.
  if (OfficeManagesOwnSystem()) {
    office.bribeCaption = "System management";
    office.bribeEnabled = true;
  } else if (row[TLocationRecord::GovernorPopularity] >= kBribeRefusedFrom) {
    office.bribeCaption = "N/A";
  } else {
    office.bribeCaption = "Bribe ($ " + FormatThousands(GetBribePrice(row[TLocationRecord::GovernorPopularity])) + ")";
    office.bribeEnabled = true;
  }
  return office;
}

void AskForAmnesty() {
  if (!AmnestyOffered()) return;
  // Multiplied in 64 bits so that a high level cannot overflow; level 12 costs 48,000. A price
  // beyond the 32-bit range fails the credits test below, so no debit of that size is made.
  const std::int64_t price = static_cast<std::int64_t>(Player[TPlayerRecord::ExperienceLevel]) * kAmnestyPricePerLevel;
  // Reset so that a dialog left without an answer counts as a refusal and not as the previous
  // answer.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Amnesty"),
             "The governor offers you an amnesty for your criminal deeds. For $ " + std::to_string(price) +
                 " credits you could be reinstated as a fleet officer.");
  if (YesNoQuestionResult != daYes) return;
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < price) {
    Notice("Not enough money", "Unfortunately you do not have enough money to buy the amnesty!");
    return;
  }
  AddSaturated(credits, -price);
  UpdateMoneyAndShields();
  // Lifts the flag for the faction that owns this office and leaves those of other factions alone.
  // AmnestyOffered has already shown the owner to be a valid index.
  FactionRelations[Office()[TLocationRecord::Owner]][TFactionRecord::CriminalDays] = 0;
  Notice("Success", "You buy the amnesty. The criminal flag is lifted. You are a fleet officer once again!");
}

void VisitFamily() {
  if (!FamilyHere()) return;
  TDataRow& row = Office();
  if (row[TLocationRecord::FamilyVisitCooldown] >= 1) {
    CallScreen(Screens().ShowMessage1, std::string("Again?"),
               std::string("Indeed you have a beautiful wife, however if you really want to spend more time with her "
                           "you should consider to retire."),
               FamilyPicture());
    return;
  }
  // Set before the draw for a child, so both outcomes of the visit start the cooldown.
  row[TLocationRecord::FamilyVisitCooldown] = CooldownDraw();
  std::int32_t& children = Player[TPlayerRecord::Children];
  // Three children give 20 - 6 = 14 percent; from ten on the limit is 0 or less and no draw falls
  // below it. The 64-bit factor keeps the product from overflowing.
  if (Random(100) < kMaxChildrenChance - 2 * static_cast<std::int64_t>(children)) {
    AddSaturated(children, 1);
    CallScreen(Screens().PlayBabySound);
    PictureNotice("Baby.jpg", "A baby!",
                  "What a surprise! As you stop by to visit your wife she has good news for you! You have become a "
                  "father! Congratulations!");
    return;
  }
  std::string text = kArrivals[static_cast<std::size_t>(Random(5))];
  text += " ";
  text += kWife[static_cast<std::size_t>(Random(5))];
  if (children >= 2) {
    std::string sentence = kChildrenSentences[static_cast<std::size_t>(Random(5))];
    sentence.replace(sentence.find("{}"), 2, std::to_string(children));
    text += " " + sentence;
  } else if (children == 1) {
    text += " ";
    text += kChildSentences[static_cast<std::size_t>(Random(5))];
  }
  text += " ";
  text += kFarewells[static_cast<std::size_t>(Random(5))];
  PictureNotice(FamilyPicture(), "Visiting...", text);
}

void BribeGovernor() {
  TDataRow& row = Office();
  std::int32_t& popularity = row[TLocationRecord::GovernorPopularity];
  if (OfficeManagesOwnSystem() || popularity >= kBribeRefusedFrom) return;
  // TalkToGovernor sets and tests the same field, so a talk blocks the bribe for a time and a
  // bribe blocks the talk. The check comes before the payment, so this refusal costs nothing.
  if (row[TLocationRecord::GovernorTalkCooldown] >= 1) {
    Notice("Too early...",
           "It\xC2\xB4s too early after your last conversation with the governor. While he would accept your money, "
           "you would probably not be able to increase your popularity. Wait some time and come back.");
    return;
  }
  // Taken before popularity rises, so it equals the price in the caption for the same popularity.
  const std::int32_t price = GetBribePrice(popularity);
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < price) {
    Notice("Not enough money", "Unfortunately you do not have enough money!");
    return;
  }
  AddSaturated(credits, -static_cast<std::int64_t>(price));
  UpdateMoneyAndShields();
  // The gain shrinks as popularity grows. At 25, r is 30 and the gain 15 plus 0 to 29, so 15 to
  // 44; at 80, r is 5 and the gain 2 plus 0 to 4, as 5 / 2 rounds down. The highest result is 89 +
  // 6 = 95, so a bribe alone does not reach 100.
  const std::int32_t r = popularity <= 30 ? 30 : popularity <= 60 ? 20 : popularity <= 70 ? 10 : 5;
  const std::int32_t gain = Random(r);
  AddSaturated(popularity, gain + r / 2);
  row[TLocationRecord::GovernorTalkCooldown] = CooldownDraw();
  CallScreen(Screens().UpdateGovernorScreen);
  // Drawn in a statement of its own so that it comes before the draw for the reply; inside one
  // expression C++ leaves the order of the two calls open.
  const std::string approach = kBribeApproaches[static_cast<std::size_t>(Random(10))];
  PictureNotice(OfficePortrait(), "Bribe", approach + " " + kBribeReplies[static_cast<std::size_t>(Random(10))]);
}
