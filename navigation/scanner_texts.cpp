/*
 * Builds the two-sentence description of a ship on the radar: how it was noticed, then what it is.
 * The contact's row in RadarContacts is the shared state. It holds the sub-kind that selects the
 * second table and the sentence numbers drawn earlier, so asking again about an unchanged contact
 * gives the same wording. Each text function checks the contact number, settles both sentence
 * numbers in the row and joins the two table entries. Since a first call uses random draws and
 * writes to the row, asking for a text is not a pure read.
 */
#include "navigation/scanner_texts.h"

#include <array>
#include <string>
#include <string_view>

#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

// N is part of the type, so a table with too many sentences does not compile. One with too few
// does: the remaining entries become empty views, and a draw that lands there shows nothing. A
// forgotten comma has the same effect, as two neighbouring literals merge into one entry. Change a
// variant count together with every table that uses it.
template <std::size_t N>
using Sentences = std::array<std::string_view, N>;

// Detection sentences of a pirate; each ends with a blank.
constexpr Sentences<kPirateTextVariants> kPirateDetected = {
    "Your scanners have detected a pirate spaceship not too far away. ",
    "A ship without transponder signal is drifting at the edge of your sensor range. ",
    "Your sensors pick up a vessel running with its identification codes switched off. ",
    "A faint drive signature has been following your course for a while now. ",
    "Your radar officer reports an unregistered ship hiding behind a cloud of debris. ",
    "A vessel with a forged registration has just shown up on your scanners. ",
    "Your sensors detect weapon heat on a ship that claims to be a harmless ore hauler. ",
    "An unknown ship is lurking near the shipping lanes, its guns already powered up. ",
    "The long range scanners have caught a ship that keeps changing its course and speed. ",
    "A blip appears on your radar, painted in the colours of no faction you know. ",
    "Your computer flags a contact whose hull matches several reports of recent raids. ",
    "Somebody is scanning your cargo bay from a safe distance. ",
    "A ship with heavily modified engines is circling the system's outer beacons. ",
    "Your sensors register a vessel that just jumped in without announcing itself to traffic control. ",
    "The radar shows a ship with a patched-up hull and far too many guns for a trader. ",
    "A distress call turns out to come from a ship that is in no distress at all. ",
    "Your scanners pick up encrypted chatter from a vessel hiding in the shadow of a moon. ",
    "A contact with a scrambled transponder is holding position near the wormhole. ",
    "Your sensors have detected a ship flying the black flag quite openly. ",
    "A fast raider has appeared on the edge of your radar screen. "};

// Second sentence for sub-kind 1, and for a pirate whose sub-kind is outside 1..2. These entries
// are copied as they stand; a {n} placed here would reach the player unreplaced.
constexpr Sentences<kPirateTextVariants> kPirateCommon = {
    "It seems to be a common pirate. There are so many out there these days.",
    "Just another small-time crook looking for an easy prey.",
    "The ship belongs to one of the countless pirate gangs of the sector.",
    "Nothing special: a pirate who hopes that you are weaker than him.",
    "The captain is unknown to the authorities. Probably a beginner in this business.",
    "A typical buccaneer, more greed than brains.",
    "It is one of those pirates who attack anything that cannot shoot back.",
    "The database knows the ship: a minor pirate with a small bounty on his head.",
    "Judging by the hull, this pirate has lost more fights than he has won.",
    "A scavenger who lives from what others leave behind, and from what he can steal.",
    "The crew is probably a bunch of deserters and smugglers down on their luck.",
    "Police records list the ship under petty piracy. Nothing to lose sleep over.",
    "It looks like a pirate who has had a few good months and wants more.",
    "A pirate of the common sort: loud on the radio, careful in a fight.",
    "The ship carries the markings of a local gang that raids freighters now and then.",
    "Just a hungry pirate. They come and go like the solar storms.",
    "The captain is wanted for a few robberies, but nobody has bothered to catch him yet.",
    "An ordinary pirate. The galaxy would not miss him.",
    "One of the many outlaws who make the shipping lanes unsafe these days.",
    "It seems to be a common pirate, armed well enough to be a nuisance."};

// Kind sentences of a famous pirate; {n} is the pirate's name.
constexpr Sentences<kPirateTextVariants> kPirateFamous = {
    "Your database identifies the ship: it belongs to the infamous pirate {n}.",
    "This is the ship of {n}, one of the most wanted men in known space.",
    "The captain is none other than {n}. There is a huge bounty on his head.",
    "The hull markings leave no doubt: {n} is out hunting again.",
    "Rumours in every bar speak of {n}, and now his ship is right in front of you.",
    "The ship belongs to {n}, who has plundered more freighters than anybody can count.",
    "It is {n}. Many have tried to catch him, few have come back to tell.",
    "Your computer matches the drive signature with the ship of {n}, a legendary pirate.",
    "{n} himself commands this vessel. The authorities would pay well for his capture.",
    "The famous pirate {n} has been seen in this system, and this is his ship.",
    "There is no mistaking the ship of {n}. His crew is said to be the toughest in the sector.",
    "The wanted lists of every faction carry the name of this captain: {n}.",
    "You have found {n}, a pirate whose name alone makes traders change their course.",
    "It is the ship of {n}. They say he never leaves a witness behind.",
    "{n} is at the helm of this ship, and he has survived more battles than most admirals.",
    "Your scanners confirm it: the pirate {n}, with a price on his head that could make you rich.",
    "This vessel belongs to {n}, the terror of the outer trade routes.",
    "The notorious {n} is in this system. His ship bristles with stolen weapons.",
    "The captain is {n}, a pirate who has escaped the police a dozen times.",
    "A famous outlaw: {n}. Catching him would make your name known across the galaxy."};

// Unlike the pirate detections, these end without a blank, because ScannerTraderText puts one
// between the two sentences. A trailing blank here would show up doubled.
constexpr Sentences<kTraderTextVariants> kTraderDetected = {
    "Your scanners have detected a freighter with full cargo holds.",
    "A trader ship is moving slowly along the shipping lane, heavily loaded.",
    "Your sensors pick up a merchant vessel heading for the next trade station.",
    "A cargo ship has just left orbit, its bays packed to the hatches.",
    "The radar shows a civilian transport with a registered trading licence.",
    "A freighter is broadcasting its trade codes to traffic control.",
    "Your sensors register a merchant ship with its cargo containers clamped to the hull.",
    "A bulky transport has come into sensor range, hauling goods between the planets.",
    "Your scanners detect a trader running at economy speed to save fuel.",
    "A merchant vessel is hailing traffic control for a docking slot.",
    "The long range scanners show a freighter with a heavy load of cargo.",
    "A trade ship with a fresh paint job has appeared on your radar.",
    "Your sensors have found a freighter riding low under its load.",
    "A civilian cargo vessel is crossing the system on a steady course.",
    "Your radar officer reports a merchantman with sealed cargo holds.",
    "A transport ship has shown up on the scanners, filled with goods for the markets.",
    "The sensors detect a trader whose cargo manifest is open to every scan.",
    "A slow freighter is passing through, carrying goods to the next system.",
    "Your scanners pick up the drive signature of an old but reliable cargo hauler.",
    "A merchant ship is waiting near the station, its holds loaded for departure."};

// Second sentence for trader sub-kind 1, which also serves any sub-kind outside 1..5. It should
// therefore stay true of a trader about whom nothing special is known.
constexpr Sentences<kTraderTextVariants> kTraderCommon = {
    "It seems to be a common freighter with the usual goods on board.",
    "The cargo manifest lists ordinary trade goods. Nothing unusual.",
    "Just another trader trying to make a living between the planets.",
    "The ship carries food and spare parts for the local markets.",
    "A small trading company owns the ship. Its cargo is worth little.",
    "The captain is a licensed trader with a clean record.",
    "The holds are filled with bulk goods of little value.",
    "A family business, judging by the registration. They trade whatever sells.",
    "It is a regular on this route, hauling the same goods week after week.",
    "The freighter carries consumer goods for the colonies.",
    "Nothing special about this one: a trader with an average load.",
    "The cargo seems to be raw materials for the factories of the system.",
    "The ship is an independent trader, lightly armed and in no hurry.",
    "Its cargo consists of mining equipment and a few crates of medicine.",
    "A common merchant who avoids trouble wherever he can.",
    "The manifest shows textiles, tools and a load of water ice.",
    "An ordinary freighter. Its captain will not want to fight.",
    "It is a transport of one of the big trading guilds, with a routine load.",
    "The ship carries grain and machinery. A very ordinary cargo.",
    "The trader's cargo would hardly pay for the fuel needed to catch him."};

// Sub-kind 2. The five trader tables share one length because a single kept number indexes
// whichever of them is chosen: number 3 is the wealthy businessman here and the ordinary trader
// making a living in kTraderCommon.
constexpr Sentences<kTraderTextVariants> kTraderVip = {
    "The passenger list includes a very important person travelling incognito.",
    "A high-ranking diplomat seems to be on board of this ship.",
    "Your scanners detect a luxury cabin on board. A rich passenger travels here.",
    "The ship carries a wealthy businessman and his bodyguards.",
    "Radio chatter suggests that a member of a noble family is on board.",
    "A famous entertainer has booked passage on this freighter.",
    "The ship's records list a passenger whose name is protected by the government.",
    "An influential politician is travelling with this ship, hoping not to be noticed.",
    "The extra shielding around one cabin means a VIP is aboard.",
    "A banker of one of the great trading houses is a passenger on this ship.",
    "There is a very important guest on board, judging by the security codes.",
    "The ship carries a governor's relative on a private journey.",
    "An important scientist is on board, on his way to a secret conference.",
    "A rich heiress seems to travel on this ship under a false name.",
    "The passenger manifest is encrypted: somebody important is on board.",
    "A company director is on board, with a ransom value to match his salary.",
    "The ship transports an ambassador and a small diplomatic staff.",
    "Someone on board pays a lot for discretion. A VIP, without a doubt.",
    "Your sensors read an expensive private suite with a single passenger.",
    "A celebrated admiral in retirement travels aboard this trader."};

// Sub-kind 3. The sentences are only text: choosing one puts no goods in the contact's row, so the
// wording promises a valuable load without naming an amount.
constexpr Sentences<kTraderTextVariants> kTraderValuable = {
    "The cargo holds contain very valuable goods.",
    "The scanners show sealed containers with precious metals.",
    "This freighter carries a load worth a small fortune.",
    "The cargo seems to be luxury goods of the highest quality.",
    "The ship transports rare minerals that are in high demand.",
    "Your scanners detect crates of high-tech components in the holds.",
    "The heavy security locks on the cargo bay hint at a valuable load.",
    "A load of expensive medicine is on board, worth more than the ship itself.",
    "The trader carries jewels and works of art for a rich collector.",
    "The cargo manifest lists a shipment of gold and platinum.",
    "This ship is loaded with rare spices that fetch incredible prices.",
    "Your sensors detect a cargo of advanced weapons technology.",
    "The holds are packed with crystals of a rare and valuable kind.",
    "The cargo consists of expensive electronics for the core worlds.",
    "A shipment of rare alien artifacts is stored in the cargo bay.",
    "The ship is insured for an enormous sum. Its cargo must be precious.",
    "The freighter transports the payroll of a mining company.",
    "Your scanners show a load of refined fuel crystals, worth a lot on any market.",
    "The trader is carrying a very valuable load of rare wines and delicacies.",
    "The cargo is well hidden and well guarded. It must be worth a lot."};

// Sub-kind 4, the one trader kind whose text request also changes the contact's ship type; see
// ScannerTraderText.
constexpr Sentences<kTraderTextVariants> kTraderTreasure = {
    "It is a ship of the treasure fleet, carrying the gold of the Federation!",
    "The ship belongs to the treasure fleet. Its holds are full of credits and precious metals.",
    "This is one of the famous treasure ships, loaded with the taxes of a dozen worlds.",
    "Your scanners identify a treasure fleet transport. A prize beyond your wildest dreams.",
    "The treasure fleet has sent this ship ahead. It carries the wealth of the core systems.",
    "A treasure ship! Its armoured holds carry more money than you have ever seen.",
    "The ship is part of the treasure fleet, hauling gold reserves to the capital.",
    "It is a treasure fleet vessel, heavily armoured and heavily loaded.",
    "Your computer confirms it: a ship of the treasure fleet, full of government gold.",
    "This transport belongs to the treasure fleet. Whoever takes it will be rich.",
    "A treasure ship of the Federation is in this system, with a fortune in its holds.",
    "The treasure fleet's colours are painted on the hull. The cargo is pure gold.",
    "It is one of the treasure ships the bars keep whispering about.",
    "The ship carries the treasury of several planets. Every pirate in the sector dreams of it.",
    "A treasure fleet ship is passing through, loaded with precious metals and credit chips.",
    "Your sensors read a massive load of gold bars in the holds of this treasure ship.",
    "The ship is a treasure transport of the Federation, escorted only by its own guns.",
    "This is a treasure fleet ship. Its cargo could buy a small planet.",
    "The treasure fleet is moving its riches, and this ship is one of its carriers.",
    "A treasure ship, slow and heavy with gold. A tempting target for the bold."};

// Sub-kind 5, the last one ScannerTraderText accepts. A further kind needs its own table, a new
// entry at the end of kSets and a higher limit in the SubKind call there; with the limit left at 5
// it would read as a common trader.
constexpr Sentences<kTraderTextVariants> kTraderSupply = {
    "The ship carries military supplies for the war effort.",
    "The cargo consists of ammunition and spare parts for the fleet.",
    "This freighter transports supplies for the troops fighting in this system.",
    "Your scanners detect missiles and torpedoes in the holds.",
    "The ship is loaded with fuel and rations for the front line.",
    "A military supply ship, on its way to the battle fleet.",
    "The cargo manifest lists weapons, armour plates and medical supplies.",
    "This transport brings reinforcements of equipment for the besieged forces.",
    "The freighter has been hired by the military to carry war material.",
    "Your sensors pick up crates of military hardware in the cargo bay.",
    "The holds are packed with shield generators for the warships.",
    "It is a supply ship of the war fleet, carrying food and ammunition.",
    "The ship transports spare engines and repair kits for damaged warships.",
    "A convoy ship with supplies for the invasion forces.",
    "This trader carries war supplies under a military contract.",
    "The cargo consists of field hospitals and medicine for the wounded.",
    "Your scanners show ammunition crates stacked to the ceiling of the holds.",
    "The ship brings fuel cells to the fighter squadrons of this system.",
    "Military supplies are on board, vital for the battle going on here.",
    "Losing this freighter would hurt the supply lines of the fleet."};

// The military tables list 10 sentences against 20 for pirates and traders, so they go with their
// own variant count. Like the trader detections, they carry no trailing blank.
constexpr Sentences<kMilitaryTextVariants> kMilitaryDetected = {
    "A military vessel has moved within sensor range.",
    "Your scanners have detected a warship with active targeting systems.",
    "A military ship is broadcasting its identification codes.",
    "The radar shows a warship moving in combat formation.",
    "Your sensors pick up the heavy drive signature of a military vessel.",
    "A navy ship has entered the system and is scanning all traffic.",
    "A warship is holding position near the station.",
    "Your long range scanners report a military vessel with its shields up.",
    "A ship of the fleet has appeared on your radar screen.",
    "Your sensors register a military ship running silent."};

// Sub-kind 1 and the fallback for a military sub-kind outside 1..3.
constexpr Sentences<kMilitaryTextVariants> kMilitaryPatrol = {
    "It seems to be on a routine patrol.",
    "The ship checks the traffic for smugglers and pirates.",
    "It is a patrol ship guarding the shipping lanes.",
    "The warship is escorting traders through the system.",
    "A regular patrol, looking for trouble and hoping to find none.",
    "The ship is part of the system's defence forces.",
    "It is on a training flight with a young crew.",
    "The patrol is scanning every ship that crosses its path.",
    "The ship keeps watch over the wormhole.",
    "It is a police vessel, hunting criminals in this system."};

// Sub-kind 2. As with the traders, the three military kinds are indexed by the same kept number,
// so their tables must keep equal lengths.
constexpr Sentences<kMilitaryTextVariants> kMilitaryVip = {
    "The ship escorts a very important person.",
    "A high-ranking officer is on board of this warship.",
    "The ship carries an admiral on an inspection tour.",
    "A general is travelling with this vessel to the front.",
    "The warship protects a diplomat on a secret mission.",
    "A member of the high command is aboard this ship.",
    "The ship carries a war minister and his staff.",
    "An intelligence chief travels under the protection of this warship.",
    "A famous war hero is on board, visiting the troops.",
    "The ship transports a governor under heavy guard."};

// Sub-kind 3. That the ship avoids contact is said only in the words; nothing in the row is
// changed to match.
constexpr Sentences<kMilitaryTextVariants> kMilitaryMission = {
    "The ship seems to be on an important mission and avoids all contact.",
    "It ignores all hails and keeps its course.",
    "The warship carries secret orders and will not be stopped.",
    "It is on its way to the battle and has no time for anybody.",
    "The ship is running dark, on a mission that nobody is supposed to know about.",
    "Its course leads straight to the front. It does not answer any calls.",
    "The ship carries war plans and avoids every encounter.",
    "It is a courier of the high command, flying at full speed.",
    "The warship is on a special mission and keeps its distance from other ships.",
    "It is transporting vital intelligence for the war and stays away from everyone."};

// Stored without quotation marks, which GetFamousPirateName adds. The row keeps a nickname's
// position, not its text, so reordering this list renames pirates whose number has already been
// drawn.
constexpr std::array<std::string_view, kPirateNicknames> kNicknames = {
    "Redbeard",   "The Butcher", "One-Eye Jack", "Black Vex",   "Iron Lucan",
    "The Jackal", "Mad Morrow",  "Silent Kade",  "Grim Halvor", "The Vulture"};

// Contacts count from 1, so index 0 is refused as well as anything above kRadarContactCount. The
// public functions test this before they touch RadarContacts; the helpers below take a row and
// rely on that test having been made.
bool IsContact(int contact) { return contact >= 1 && contact <= kRadarContactCount; }

// The variant kept in a field of the contact; a new one is drawn when none
// was kept yet, so the sentence is never empty.
int KeptVariant(TDataRow& contact, int field, int variants) {
  // Anything outside 1..variants counts as not drawn yet. With variants = 10, a field holding 0 or
  // 15 is redrawn while 7 is kept. A leftover number that happens to be in range is kept too, so a
  // row reused for another ship repeats the old sentence numbers unless these fields are cleared
  // first. The result is in range only as long as Random(variants) yields 0..variants-1.
  if (contact[field] < 1 || contact[field] > variants) contact[field] = 1 + Random(variants);
  return contact[field];
}

// Reads the contact's sub-kind, limited to 1..last, so that it can index a table of sets. An
// unknown value becomes 1, the common kind: with last = 3, both 0 and 4 give 1. The row itself is
// not corrected, unlike in KeptVariant.
int SubKind(const TDataRow& contact, int last) {
  const int kind = contact[TRadarContact::SubKind];
  return kind >= 1 && kind <= last ? kind : 1;
}

// Puts the name in place of the {n} mark. The name is inserted as given, so any quotation marks
// must already be part of it.
std::string WithName(std::string_view sentence, const std::string& name) {
  std::string text(sentence);
  // Only the first mark is replaced, which is enough because each famous-pirate sentence holds
  // exactly one. The search is not repeated, so a name that itself contained {n} would be left
  // alone.
  const auto at = text.find("{n}");
  // The 3 is the length of the mark {n}. A sentence without the mark comes back unchanged.
  if (at != std::string::npos) text.replace(at, 3, name);
  return text;
}

// Turns a kept number into its sentence. The view points into a string literal, so it stays valid
// after the call and nothing is copied until a caller builds a std::string from it.
template <std::size_t N>
std::string_view Pick(const Sentences<N>& set, int variant) {
  // Numbers start at 1 and the array at 0: 1 reads entry 0, 20 reads entry 19. There is no bounds
  // check, and 0 would become a huge index after the cast. The number must come from KeptVariant
  // with a limit no larger than N.
  return set[static_cast<std::size_t>(variant - 1)];
}

}  // namespace

// Gives the contact's nickname in quotation marks, or an empty string for a number that is no
// contact. The nickname is drawn on the first call and kept in the row, so later calls return the
// same one. The sub-kind is not looked at: calling this for a common pirate, or for another sort
// of ship, draws and stores a nickname too.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    GetFamousPirateName(int contact) {
  if (!IsContact(contact)) return {};
  // The limit is the length of kNicknames, which keeps the unchecked index in the next statement
  // inside the list. A kept 2 reads entry 1, The Butcher.
  const int nickname = KeptVariant(RadarContacts[contact], TRadarContact::PirateNickname, kPirateNicknames);
  return "\"" + std::string(kNicknames[static_cast<std::size_t>(nickname - 1)]) + "\"";
}
KV_STRING_COPY_WARNINGS_ON

std::string ScannerPirateText(int contact, const std::string& name) {
  // Leaves before the row is referenced, so a wrong number causes neither an access outside
  // RadarContacts nor a random draw.
  if (!IsContact(contact)) return {};
  auto& row = RadarContacts[contact];
  // The detection number is settled first, the kind number second, and a nickname last if one is
  // needed. As separate statements they have a fixed order; inside one expression the compiler
  // could choose which draw comes first.
  const int detected = KeptVariant(row, TRadarContact::TextVariant, kPirateTextVariants);
  // The kind number lives in the field right after TextVariant, so that index must stay reserved
  // for it. Two separate numbers let any detection sentence meet any kind sentence.
  const int kind = KeptVariant(row, TRadarContact::TextVariant + 1, kPirateTextVariants);
  std::string text(Pick(kPirateDetected, detected));
  // Only an exact 2 means a famous pirate; SubKind turns everything else into 1, and the call
  // falls through to the common sentences.
  if (SubKind(row, 2) == 2) {
    // An empty name or a single blank counts as no name, and the contact's own nickname steps in,
    // quoted. A name from the caller is used without added quotes, and no nickname is drawn or
    // stored in that case.
    const std::string pirate = (name.empty() || name == " ") ? GetFamousPirateName(contact) : name;
    // No separator is added because the pirate detection sentences already end with a blank.
    return text + WithName(Pick(kPirateFamous, kind), pirate);
  }
  return text + std::string(Pick(kPirateCommon, kind));
}

// Describes a trader and, for sub-kind 4, also sets the ship type in the row. Code that depends on
// that type has to run after this call, unless the type was set elsewhere.
std::string ScannerTraderText(int contact) {
  if (!IsContact(contact)) return {};
  auto& row = RadarContacts[contact];
  const int detected = KeptVariant(row, TRadarContact::TextVariant, kTraderTextVariants);
  const int kind = KeptVariant(row, TRadarContact::TextVariant + 1, kTraderTextVariants);
  const int subKind = SubKind(row, 5);
  // Tests the limited sub-kind, not the raw field, so the ship type and the sentence set agree.
  // The 4 is tied to the place of kTraderTreasure in kSets below. Repeated calls write the same
  // value again.
  if (subKind == 4) row[TRadarContact::ShipType] = 23;
  // Position is sub-kind minus 1, so the order is part of the data's meaning: swapping two entries
  // swaps what the sub-kinds say. Pointers avoid copying the tables, and their type rejects a
  // table whose length differs from the trader count used for drawing.
  static const std::array<const Sentences<kTraderTextVariants>*, 5> kSets = {
      &kTraderCommon, &kTraderVip, &kTraderValuable, &kTraderTreasure, &kTraderSupply};
  // The views are copied into strings because operator+ does not accept a std::string_view before
  // C++26. The single blank separates the two sentences.
  return std::string(Pick(kTraderDetected, detected)) + " " +
         std::string(Pick(*kSets[static_cast<std::size_t>(subKind - 1)], kind));
}

// Works like the trader text but with the shorter tables. A number above the military limit, left
// in the row by a pirate or trader, is therefore redrawn here, and the new number replaces the old
// one for later calls.
std::string ScannerMilitaryText(int contact) {
  if (!IsContact(contact)) return {};
  auto& row = RadarContacts[contact];
  const int detected = KeptVariant(row, TRadarContact::TextVariant, kMilitaryTextVariants);
  const int kind = KeptVariant(row, TRadarContact::TextVariant + 1, kMilitaryTextVariants);
  // Same rule as for the traders: entry 0 belongs to sub-kind 1. The number of entries must match
  // the limit given to SubKind in the return statement, since the index is not checked.
  static const std::array<const Sentences<kMilitaryTextVariants>*, 3> kSets = {&kMilitaryPatrol, &kMilitaryVip,
                                                                               &kMilitaryMission};
  // SubKind yields 1..3, so the index is 0..2. A stored sub-kind of 5, valid for a trader, would
  // read here as 1 and give a patrol sentence.
  return std::string(Pick(kMilitaryDetected, detected)) + " " +
         std::string(Pick(*kSets[static_cast<std::size_t>(SubKind(row, 3) - 1)], kind));
}
