/*
 * Supplies the choices made while a new character is created: faction texts, portraits, the name,
 * and the profession with its skills and ship. The wording and the starting ships sit in constant
 * tables here, while a profession's skills come from its starting kit. Factions and professions
 * count from 1 and portrait slots from 0; a table lookup given a number out of range answers with
 * null, an empty string or no value. Nothing is remembered between calls, so the caller holds the
 * chosen numbers and passes them in again.
 */
#include "state/character_creation.h"

#include "state/character_tables.h"
#include "state/ship_types.h"
#include "state/starting_kit.h"
#include "state/text_codec.h"

namespace {

// Indexed by faction number less 1. The strings fill the fields of FactionDescription purely by
// position, so reordering its fields would put texts in the wrong places without a compile error.
const std::array<FactionDescription, 4> kFactions = {{
    {"Federation",
     "The Federation is a very powerful faction with a good chance of winning the war. This is a good choice for "
     "traders, mercenaries and bounty hunters.",
     "\"Si vis pacem, para bellum.\"", "- Vegetius", "\"Order is Heaven's first law.\"", "- Alexander Pope",
     "For three centuries the Federation has kept the peace between the stars. Its fleets guarded the trade lanes, "
     "its courts settled the quarrels of a hundred worlds and its academies trained the finest officers of the "
     "galaxy.",
     "Now rebels in the outer colonies tear at the order that made them rich. They raid convoys, burn outposts and "
     "call their greed freedom. The Federation will not let three centuries of peace fall to a rabble.",
     "The fleet stands ready to restore order, whatever it takes."},
    {"Outer Rim Alliance",
     "As the strongest faction in the rebellion, the Outer Rim Alliance stands a chance to defend itself. Suitable "
     "for all professions.",
     "\"Power tends to corrupt, and absolute power corrupts absolutely.\"", "- Lord Acton",
     "\"Give me liberty, or give me death!\"", "- Patrick Henry",
     "For generations the colonies of the outer rim mined the ore, grew the grain and built the ships of the "
     "Federation, and for generations the Federation took it all for a pittance and sent back governors and tax "
     "collectors.",
     "When the core worlds answered our petitions with warships, the colonies joined hands. Today the Alliance "
     "defends every world that wants to decide its own fate.",
     "Freedom for the outer rim - to the last ship!"},
    {"Coalition",
     "The Coalition provides a great opportunity for every trader, but it might be difficult to survive long "
     "enough to take use of your riches. Suitable for experienced traders.",
     "\"It is not from the benevolence of the butcher, the brewer, or the baker that we expect our dinner, but "
     "from their regard to their own interest.\"",
     "- Adam Smith", "\"Commerce is the great civilizer.\"", "- Robert G. Ingersoll",
     "The Coalition was born on the old industrial planets, whose foundries and shipyards supplied every side of "
     "every war. Its founders were businessmen, not soldiers, and they chose to stay neutral while the great "
     "powers bled each other.",
     "Neutrality has its price: the Coalition's fleet is small and its borders are tempting. But its markets are "
     "the richest of the galaxy, and a clever trader can make a fortune there.",
     " "},
    {"Syndicate",
     "With unique technology of alien origin and a large network of hideouts throughout the galaxy, the "
     "Syndicate is perfect for the smuggler and pirate professions.",
     "\"All warfare is based on deception.\"", "- Sun Tzu", "\"It is much safer to be feared than loved.\"",
     "- Niccolo Machiavelli",
     "Long before the Federation raised its first flag, the Syndicate ruled the shadows. Its families ran the "
     "smuggling routes, the black markets and the hidden stations that no chart shows.",
     "When an alien warrior race came out of the dark, the Syndicate did not fight it: it made it an ally. Their "
     "weapons now arm the ships of the Syndicate, and their warriors guard its hideouts.",
     "Beware the shadows - they are armed with alien steel."},
}};

// Same order as kFactions. Keep one text per faction: an entry left out would be a null pointer,
// from which FactionSelectText cannot build a string.
const std::array<const char*, 4> kFactionSelectTexts = {
    "Click here to select the mighty Federation for your starting faction.",
    "Click here to select Outer Rim Alliance for your starting faction.",
    "Click here to select the Trading Coalition for your starting faction.",
    "Click here to select the aggressive Syndicate for your starting faction.",
};

// The number of bytes of the UTF-8 sequence a lead byte starts (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  // The tests must run from the highest bound down, since a lead byte of 0xE2 also passes the 0xC0
  // test; here it gives 3. Plain ASCII and continuation bytes (0x80 to 0xBF) fall through to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

constexpr int kFirstCombatLeft = 153;
// Shared by the combat abilities and the passive skills, so entry i of both gets the same left.
// The gaps are uneven (115, then 130 and 130), which is why the values are listed and not
// computed.
constexpr std::array<int, 4> kAbilityLefts = {kFirstCombatLeft, 268, 398, 528};

struct ProfessionRow {
  const char* name;
  const char* description;
  std::array<std::int32_t, 4> ships;  // by faction 1..4
};

// Indexed by profession number less 1, the same number that GetStartingKit takes, so a row moved
// here would pair its text with another profession's skills. For example, profession 1 with
// faction 3 reads ships[2], type 25, shown as "Merchantman".
const std::array<ProfessionRow, kProfessionCount> kProfessions = {{
    {"Fleet trader",
     "Although part of the military - but still a freelancer -, the fleet trader is an expert at buying and "
     "selling merchandise in the relatively safety behind the front lines. He knows where prices are best and the "
     "fastest and safest routes to take. He tries to avoid any fights, but - if required - he can keep his own "
     "until fighter support from the next carrier or base arrives. As a fleet trader you are a couple of years "
     "older, but start off with a larger ship (a corvette).",
     {6, 6, 25, 6}},
    {"Free Trader",
     "The free trader is an independent adventurer gifted at the risky but profitable business of bringing vital "
     "materials to systems near the front lines. While still blessed with trading skills, he is able to stand his "
     "own against hostile encounters.  Not being part of any faction means that borders and front lines are not "
     "stopping him from exploiting a profitable trading route. Everybody's friend is ... everybody's friend, "
     "right?",
     {5, 1, 5, 1}},
    {"Fleet officer",
     "Similar to the famous buccaneers of the Caribbean in the 19th century, each faction has it\u00b4s own corps "
     "of freelance captains, which are still part of the fleet, but wage war on their own costs and terms. "
     "Officers are trained in combat and perfect for fulfilling missions, joining big battles or even commanding "
     "battleships and conquering systems. As a fleet officer you are a couple of years older, but start off with "
     "a larger ship (a corvette).",
     {7, 20, 6, 22}},
    {"Bounty-hunter",
     "Bounty hunters are dedicated fleet officers that track down and arrest criminals. Your skills make it "
     "possible for you to track down VIPs over long distances or even bust a pirate hideout. Though primarily "
     "involved in combat, you can also engage in some light trading. You are a real jack-of-all-trades. Later you "
     "might want to join the fleet and gain the skill required to conquer whole space systems.",
     {21, 2, 2, 4}},
    {"Smuggler",
     "The smuggler trades illegal goods on the black market, far from the eyes of the law. He knows how to slip "
     "past government officials and where to find the secret pirate trading posts and hideouts. Whoever navigates "
     "the risks with skill makes a hefty profit.",
     {1, 1, 1, 1}},
    {"Pirates",
     "Pirates are independent combatants plundering on their own. You will have access to hidden outposts and "
     "laws mean nothing to you as you raid merchant ships or - later - even whole planets! Later you might be "
     "able to found your own pirate empire and ... eventually and with a lot of work and luck ... rule the "
     "galaxy!",
     {24, 24, 24, 26}},
}};

// The ship label's text: the ship types a profession starts with, named as
// the profession screen names them.
std::string StartingShipText(std::int32_t shipType) {
  // Each ship type in kProfessions has a case here. A type newly added to that table still gets a
  // text, through GetShipName, until it is given its own case.
  switch (shipType) {
    case 1: return "Starwolf fighter";
    case 2: return "Stargun fighter";
    case 4: return "Sabre fighter";
    case 5: return "Orion II shuttle";
    case 6: return "Shadowcat";
    case 7: return "Paladin";
    case 20: return "Thug";
    case 21: return "Dart fighter";
    case 22: return "Ikazuchi";
    case 24: return "Black widow fighter";
    case 25: return "Merchantman";
    case 26: return "Orca";
    default: return GetShipName(shipType);
  }
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. Callers have to expect null for a number outside 1..4.
const FactionDescription* GetFactionDescription(int faction) {
  if (faction < 1 || faction > 4) return nullptr;
  return &kFactions[static_cast<std::size_t>(faction - 1)];
}

std::string FactionSelectText(int faction) {
  if (faction < 1 || faction > 4) return {};
  return kFactionSelectTexts[static_cast<std::size_t>(faction - 1)];
}

std::string PortraitSlotPicture(int slot) {
  if (slot < 0 || slot >= kPortraitCount) return {};
  // Slots count from 0 but the picture files from 1: slot 0 gives "hero1_20y.jpg".
  return "hero" + std::to_string(slot + 1) + "_20y.jpg";
}

// Tied to the order of the portrait pictures: slots 1, 4 and 6 are hero2, hero5 and hero7.
// Changing that order means changing these numbers too.
std::int32_t PortraitGender(int slot) { return slot == 1 || slot == 4 || slot == 6 ? 2 : 1; }

std::int32_t StepPortrait(int slot, int step) {
  const int next = (slot + step) % kPortraitCount;
  // The remainder takes the sign of the dividend in C++, so stepping back from slot 0 by 1 leaves
  // -1; adding the count wraps it to the last slot.
  return next < 0 ? next + kPortraitCount : next;
}

// Counts characters, not bytes, so an accented letter of two bytes uses up one place and the
// result can be longer in bytes than kNameMaxLength.
std::string LimitNameText(std::string_view typed) {
  std::string kept;
  std::size_t count = 0;
  for (std::size_t i = 0; i < typed.size() && count < kNameMaxLength;) {
    // A sequence cut off at the end of the text is shortened to the bytes that remain, so the
    // index never runs past the end.
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view character = typed.substr(i, length);
    i += length;
    bool lossy = false;
    Utf8ToCp1252(character, &lossy);
    // A character that code page 1252 cannot hold is dropped without being counted, so the
    // characters after it can still fill the name. The index has already moved on, so skipping
    // here cannot stall the loop.
    if (lossy) continue;
    kept += character;
    ++count;
  }
  return kept;
}

std::string NameFromNameBox(std::string_view text) {
  // Only an exact match with the box's initial text becomes "Incognito"; an emptied box gives an
  // empty name.
  if (text == kNameDesignText) return "Incognito";
  return std::string(text);
}

// The profession is checked first because both the table row and the starting kit are looked up
// with it. The faction affects the ship alone.
std::optional<ProfessionInfo> GetProfessionInfo(int profession, int faction) {
  if (profession < 1 || profession > kProfessionCount) return std::nullopt;
  const ProfessionRow& row = kProfessions[static_cast<std::size_t>(profession - 1)];
  ProfessionInfo info;
  info.name = row.name;
  info.description = row.description;
  // The abilities and passive skills are those the new world hands out, in its order.
  const StartingKit& kit = *GetStartingKit(profession);
  for (std::size_t i = 0; i < info.combat.size(); ++i) {
    info.combat[i] = {kit.abilities[i].label, kit.abilities[i].number, kAbilityLefts[i]};
  }
  for (std::size_t i = 0; i < info.nonCombat.size(); ++i) {
    // Passive skills are stored negated so that one number field serves both families, which each
    // count from 1: 3 is the combat ability abEcm, -3 the passive skill pkCargoManager.
    info.nonCombat[i] = {kit.perks[i].label, -kit.perks[i].number, kAbilityLefts[i]};
  }
  // With a faction outside 1..4 the name, description and skills are still filled in, and the ship
  // fields keep their initial values.
  if (faction >= 1 && faction <= 4) {
    info.shipType = row.ships[static_cast<std::size_t>(faction - 1)];
    info.shipText = StartingShipText(info.shipType);
  }
  return info;
}

std::string StartingShipScenePicture(int shipType, int faction) {
  // Types 24 and 26, the ships of the "Pirates" row, use livery 0 whatever the faction; any other
  // type takes the faction number as its livery.
  const int livery = shipType == 24 || shipType == 26 ? 0 : faction;
  return GetShipPictureName(shipType, livery) + "_Scene.jpg";
}
