// The descriptions of the systems, planets, bases and hideouts of the galaxy.

#include <string_view>

#include "state/galaxy_definition.h"
#include "state/records.h"

namespace {

// Answers text lookups for the galaxy: given a system and slot number, it returns the prose for
// that place as a view over static text. A request for a system becomes a request for slot 0, so
// both public functions end in one lookup. For other slots the galaxy definition is asked first,
// because it decides whether the place exists and whether it is a sun or wormhole, which share one
// text each. What remains is found by a linear scan of a constant table. Nothing here is modified
// at run time, so calls may come in any order, and an unmatched place gives an empty view.
constexpr std::string_view kSunDescription = "A common sun, spreading warmth and life throughout the solar system.";
// Shared by each location whose kind is lkWormhole, so the text can name neither the target system
// nor the distance. The escaped quotes are part of the displayed text. Both shared texts are
// string_view constants, so their length is fixed at compile time, unlike the table texts, whose
// length is measured when they are returned.
constexpr std::string_view kWormholeDescription =
    "Wormholes (\"Jumppoints\") allow interstellar travel between different star systems.";

// One row of the text table, keyed by the pair of system and slot. The pair must be unique: the
// scan stops at the first match, so a second row with the same pair would compile but never be
// returned. The row owns nothing; it only points to its text.
struct Description {
  // Galaxy system number, 1 to 24 in the rows below. It is compared as a plain number and not used
  // as an index, so an out-of-range value simply matches nothing.
  int system;
  // Same slot number that FindGalaxyLocation takes, not a position in this table. Apart from 0,
  // the rows use slots 2 to 10 and leave gaps: Sol has 2 to 6 and then 8. Since 0 stands for the
  // system here, a real location could not be described under slot 0.
  int slot;  // 0: the system itself
  // Must point to a NUL-terminated string and never be null, because returning it builds a
  // string_view that measures the length by looking for the terminator. String literals meet this
  // and live as long as the program, which is what keeps the returned views valid. Text built in a
  // temporary buffer would leave callers with a dangling view.
  const char* text;
};

// Rows are grouped by system and sorted by slot for the reader only; the scan does not rely on the
// order, and the array size follows from the initialiser. Adjacent literals are joined without a
// separator, so a piece that continues on the next line needs its trailing space: "the markets "
// and "of Sol" would otherwise become "the marketsof Sol". Some texts repeat facts of the galaxy
// layout, such as four wormholes at Carse or five systems reached from New Germany. Nothing ties
// these to the layout, so a change there means editing the prose by hand.
constexpr Description kDescriptions[] = {
    // 1 Sol
    {1, 0,
     "The cradle of mankind and the heart of the Federation. Battle fleets guard every lane, and the markets "
     "of Sol set the prices for half the galaxy."},
    {1, 2,
     "Earth, capital of the Federation. Its senate, admiralty and stock exchange never sleep, and every "
     "career in the fleet begins at its orbital yards."},
    {1, 3,
     "The Moon is a single great city under domes, home of the Federation's academies and of the richest "
     "trading houses of Sol."},
    {1, 4,
     "Red Mars is covered with foundries and shipyards. Its workers build the hulls that Earth's admirals "
     "send to war."},
    {1, 5,
     "Floating refineries skim the storms of Jupiter for fuel. The gas giant keeps the factories of Sol "
     "running day and night."},
    {1, 6,
     "The ring stations of Saturn turn ice and rock into alloys and machine parts. A loud, crowded and "
     "well policed industrial world."},
    {1, 8,
     "A cramped hideaway in the shadow of Sol's busiest lanes, where smugglers wait until the patrols have "
     "forgotten their faces."},
    // 2 Carse
    {2, 0,
     "Carse is the crossroads of the Federation: four wormholes meet here. Trade is brisk, the police are "
     "present, and not every cargo is what its papers claim."},
    {2, 2,
     "The local capital of Carse, a city of customs halls, warehouses and governors' offices built around "
     "the wormhole traffic."},
    {2, 3,
     "Melflor is famous for its wines, silks and pleasure gardens. The rich of the Federation spend their "
     "fortunes here."},
    {2, 4,
     "Warm seas and endless beaches made New Hawaii the holiday world of the Federation. Luxury goods fetch "
     "a high price."},
    {2, 9, "When visiting this secret hideout, your criminal flag will automatically wear off."},
    // 3 Hope
    {3, 0,
     "A quiet farming system at the edge of Federation space. Patrols are rare, and the colonists are used "
     "to looking after themselves."},
    {3, 2,
     "Hope Prime feeds the Federation's frontier with grain and livestock. Its city is small, friendly and "
     "always short of machinery."},
    {3, 3, "New Light is a young colony of orchards and greenhouses, proud of its fresh food and its clean air."},
    {3, 4,
     "An asteroid mine of the Steiner family. Miners store their ore in its hollowed rocks, and traders may "
     "rent a storage site here."},
    {3, 7,
     "Hidden among the comets of Hope, this hideout serves those who prefer to trade far from the "
     "Federation's eyes."},
    // 4 Sirius
    {4, 0,
     "Sirius is an industrial system of the Federation, full of smoke, factories and unions. The fleet keeps "
     "a close watch on its wormholes."},
    {4, 2,
     "Sirius Prime governs the system from its towers of glass and steel. Engineers from all over the "
     "Federation work in its plants."},
    {4, 3, "Sirius II is one vast factory floor. Its workers assemble engines and weapons for the Federation fleet."},
    {4, 4, "XF-45 began as a research station and grew into an industrial base making electronics and sensors."},
    {4, 7,
     "A hideout in the glare of Sirius, used by crews who want their ships repainted and their names "
     "forgotten."},
    // 5 N. Manchester
    {5, 0,
     "The workshop of the Trading Coalition. Three industrial worlds produce goods around the clock for the "
     "markets of the Coalition."},
    {5, 2,
     "Manchester is a city of mills, assembly lines and trade unions, the oldest industrial world of the "
     "Coalition."},
    {5, 3, "Manchester II builds heavy machinery and sells it to every colony that can pay."},
    {5, 4,
     "Carter Base is a privately owned orbital plant. Its owners care for profit and seldom ask where raw "
     "materials come from."},
    {5, 7,
     "A rusty hulk in a far orbit that pirates turned into a hideout. The Coalition police have searched for "
     "it for years."},
    // 6 New Germany
    {6, 0,
     "New Germany is the busiest junction of the Coalition, with wormholes to five systems. Its merchants "
     "are rich and its patrols strict."},
    {6, 2,
     "New Berlin governs the system and runs its great trade fairs, where deals are made for half the "
     "Coalition."},
    {6, 3, "The open pit mines of New Rheinland dig metals and crystals for the factories of the Coalition."},
    {6, 4, "New Frankfurt is a world of banks and factories. What it does not build, it finances."},
    {6, 9, "In the middle of the Coalition's traffic lies a hideout where smugglers change cargo and identity."},
    // 7 Moor
    {7, 0,
     "Moor is claimed by the Federation, but its mines are run by the Syndicate of Arms. A system of "
     "miners, guns and quiet deals."},
    {7, 2, "Moor is a dusty mining world. The Syndicate owns its mines, whatever the Federation's maps may say."},
    {7, 3,
     "Rudolf Mining works a field of iron asteroids. Its storage sites are rented to any trader who pays in "
     "advance."},
    {7, 4, "MaM Mining is a family business among the rocks of Moor, with cheap storage and expensive coffee."},
    {7, 8, "A hideout dug into a dead asteroid. Syndicate guns keep it safe, and nobody asks questions here."},
    // 8 Finis
    {8, 0,
     "Finis is the Federation's bastion against the east. Two local capitals and heavy industry support a "
     "large garrison."},
    {8, 2,
     "Finis Prime is the seat of the eastern command. Officers, shipwrights and arms dealers crowd its "
     "streets."},
    {8, 3,
     "New Cairo is an industrial world of great pyramids of steel, its factories working for the eastern "
     "fleet."},
    {8, 4,
     "Sargoth is the second capital of Finis, a proud old city that governs the outer colonies of the "
     "system."},
    {8, 5, "Pergor produces ammunition and ship parts. Its air is thick, its wages are good."},
    {8, 6, "Temblor is shaken by quakes day and night, yet its mines yield the richest ores of Finis."},
    {8, 10,
     "Even in the Federation's bastion there is a place where outlaws meet: this hideout, well hidden from "
     "the garrison's sensors."},
    // 9 Warfield
    {9, 0,
     "Warfield is a frontier system of the Federation, scarred by old battles. Few patrols come this far, "
     "and the colonists look after themselves."},
    {9, 2, "Sommer is a mining colony of hard people and cheap ore. The old war left its mountains full of wrecks."},
    {9, 3, "Sparta lives by its mines and its pride. Its miners once held off a whole invasion fleet."},
    {9, 4, "Boron is a lifeless rock with nothing to trade. Only its old war memorial brings the odd visitor."},
    {9, 5, "New Rainforest is a green jungle world whose farms feed the miners of Warfield."},
    {9, 9,
     "The wrecks of the old battles make a perfect hiding place. Pirates have turned one of them into a "
     "hideout."},
    // 10 New Ireland
    {10, 0,
     "New Ireland is a green and peaceful Federation system, known for its farms and its festivals. Its "
     "wormholes link the Federation with the Outer Rim."},
    {10, 2,
     "Hyperion governs New Ireland from a city of old stone and new glass, where farmers sell their "
     "harvests."},
    {10, 3, "Innisfree is a world of lakes and small farms, where life goes slowly and the food is good."},
    {10, 4, "New Dublin's fields and breweries are famous throughout the Federation."},
    {10, 5, "A mining base among the asteroids of New Ireland. Its storage sites are cheap and rarely inspected."},
    {10, 10,
     "Smugglers between the Federation and the Outer Rim rest in this hideout before they cross the next "
     "border."},
    // 11 Baiton
    {11, 0,
     "Baiton is the breadbasket of the Federation's frontier: five farming worlds and one mine, far from "
     "the fleet's bases."},
    {11, 2, "Hermes exports grain and meat to the whole frontier. Its markets are loud and its traders honest."},
    {11, 3, "Janus is the only mining world of Baiton, a world of dust and heat that buys every kind of food."},
    {11, 4, "New Oxford combines farmland with an old university, whose scholars study the frontier worlds."},
    {11, 5, "Tulan I is a twin world of farms and fisheries, sharing its orbit with Tulan II."},
    {11, 6, "Tulan II grows fruit and spices for the markets of Tortuga and New Ireland."},
    {11, 9, "Far from any patrol, this hideout is a favourite stop for smugglers on the way to Tortuga."},
    // 12 Hyraxan
    {12, 0,
     "Hyraxan is the capital system of the Outer Rim Alliance. Its fleet is proud, its worlds are many, "
     "and strangers are watched closely."},
    {12, 2,
     "Hyraxan, capital of the Outer Rim Alliance, a city that spreads over a whole continent. Its council "
     "rules the frontier worlds."},
    {12, 3, "Holuria's plains feed the capital. Its farmers are the backbone of the Alliance."},
    {12, 4, "Nox is a dark industrial world under a cloud of smoke, building warships for the Alliance."},
    {12, 5, "Seressa makes machines and tools for the colonies of the Outer Rim."},
    {12, 6, "Tempest is a storm world whose mines can only be worked between the hurricanes."},
    {12, 7, "Megan is a farming world of soft hills and wide rivers, a favourite home of retired officers."},
    {12, 10, "Even under the eyes of the Alliance's fleet this hideout survives, well paid and well hidden."},
    // 13 New Moscow
    {13, 0,
     "New Moscow is the capital system of the Syndicate of Arms. Weapons are made and sold here in great "
     "numbers, under the strict eye of its masters."},
    {13, 2, "Moscow Prime, capital of the Syndicate of Arms. Its palaces and arms factories stand side by side."},
    {13, 3, "Murmansk is a cold industrial world making armour plating and heavy guns."},
    {13, 4, "Petersburg builds the engines of the Syndicate's fleet in its great frozen halls."},
    {13, 5, "Molotov is a farming world of endless wheat fields, feeding the workers of New Moscow."},
    {13, 6, "Gameris grows food under glass in its huge greenhouse cities."},
    {13, 9, "The Syndicate tolerates this hideout as long as its guests do business with the right people."},
    // 14 New Scotland
    {14, 0,
     "New Scotland is a rough, thinly settled system of the Outer Rim. Patrols are few, and the highlanders "
     "keep their own law."},
    {14, 2, "Tir is a mining world of grey mountains and stubborn people, the first settlement of New Scotland."},
    {14, 3, "Sutherland's factories turn the ores of Tir into tools and machine parts."},
    {14, 4, "New Skye is a farming world of sheep, barley and distilleries."},
    {14, 5, "New Aberdeen grows food for the miners of Tir and sells its surplus to New Ireland."},
    {14, 7, "A hideout on a cold moon at the edge of New Scotland, where the highland law does not reach."},
    // 15 Land's End
    {15, 0,
     "Land´s End is the mining frontier of the Outer Rim: one world and three asteroid fields, far from the "
     "Alliance's fleet."},
    {15, 2, "Howling Wind is named for its endless storms. Its miners work deep under the ground."},
    {15, 3, "A mining base in the second asteroid field of Land´s End, with storage sites for rent."},
    {15, 4, "A small mining base in the third asteroid field. Its storage sites are cheap and rarely inspected."},
    {15, 5, "The oldest mining base of Land´s End, carved into the largest asteroid of the system."},
    {15, 9, "At the end of the known lanes lies this hideout, a refuge for those who have made too many enemies."},
    // 16 New France
    {16, 0,
     "New France is the capital system of the Trading Coalition. Here the merchant houses rule, and every "
     "deal is watched by the Coalition's fleet."},
    {16, 2,
     "Paris, capital of the Trading Coalition, the richest market in the galaxy. Its merchant houses own "
     "fleets of their own."},
    {16, 3, "Bordeaux grows the finest wines and foods of the Coalition on its sunny hills."},
    {16, 4, "Lille is an industrial world of textile mills and machine works."},
    {16, 5, "Montpellier builds the freighters and tools of the Coalition's merchant fleets."},
    {16, 7,
     "Hidden in the outer dark of the Coalition's capital system, this hideout serves the smugglers who "
     "undercut its merchants."},
    // 17 New Italy
    {17, 0,
     "New Italy is a mining system of the Syndicate of Arms, rich in ores and poor in law. Its families "
     "run their business their own way."},
    {17, 2, "Roma is the oldest mining world of New Italy, where the great families meet to divide the profits."},
    {17, 3, "Milano's mines yield rare metals, sold to the arms factories of New Moscow."},
    {17, 4, "Deserto is a sun-baked desert world with deep mines and little water."},
    {17, 5, "Sicily is a rugged volcanic world whose miners answer to the families, not to the governor."},
    {17, 10, "A hideout protected by one of the families of New Italy. Guests are welcome as long as they pay."},
    // 18 New England
    {18, 0,
     "New England is a Coalition system of miners and merchants, with one wormhole to New Germany and "
     "little police."},
    {18, 2, "New Abaraeron is a mining world of red rock and long mine shafts."},
    {18, 3, "New London governs New England from its old harbour city, full of trading offices."},
    {18, 4, "New Wales smelts the ores of New Abaraeron and sells its steel to New Germany."},
    {18, 5, "New England IV is a farming world of green meadows and small towns."},
    {18, 7,
     "A hideout in an abandoned station near the edge of the system, known to every smuggler of the "
     "Coalition."},
    // 19 New Cuba
    {19, 0,
     "New Cuba is a Syndicate mining system of hot worlds and hotter tempers, a favourite haunt of "
     "smugglers."},
    {19, 2, "New Cuba is a tropical mining world, famous for its cigars, its music and its smugglers."},
    {19, 3, "A mining base in the first asteroid field of New Cuba, with storage sites for rent."},
    {19, 4, "A mining base in the second asteroid field. Its storage sites are popular with smugglers."},
    {19, 5, "A small mining base in the third asteroid field, where nobody asks what is stored."},
    {19, 10, "This hideout is the worst kept secret of New Cuba, and still the patrols never find it."},
    // 20 Tortuga
    {20, 0,
     "Tortuga is the pirates' haven of the Syndicate. Anything can be bought here, and the patrols are "
     "easily paid off."},
    {20, 2, "Tortuga is a mining world and a pirates' market. Its taverns are full of captains looking for crew."},
    {20, 3, "A mining base in the first asteroid field of Tortuga. Its storage sites hold more loot than ore."},
    {20, 4, "A mining base in the second asteroid field, where pirates hide their spoils."},
    {20, 5, "A mining base in the third asteroid field, with storage for those who pay in cash."},
    {20, 10, "The most famous pirate hideout of the galaxy. Every outlaw knows the way to Tortuga."},
    // 21 Barbados
    {21, 0,
     "Barbados is a Syndicate mining system on the road between Tortuga and Glenshire, a place of miners "
     "and fences."},
    {21, 2, "Barbados is a mining world of white cliffs and deep quarries, and a market for stolen goods."},
    {21, 3, "A mining base in the first asteroid field of Barbados, with storage sites for rent."},
    {21, 4, "A mining base in the second asteroid field. Its storage sites are cheap."},
    {21, 5, "A lonely mining base in the third asteroid field, far from the system's patrols."},
    {21, 9, "A hideout among the quarries of Barbados, where stolen cargo changes hands."},
    // 22 Westwind
    {22, 0,
     "Westwind is claimed by the Federation, but its mines are run by settlers of the Outer Rim. A quiet "
     "system with little protection."},
    {22, 2, "Westwind is a windswept mining world whose settlers came from the Outer Rim."},
    {22, 3, "A mining base in the first asteroid field of Westwind, with storage sites for rent."},
    {22, 4, "A mining base in the second asteroid field, run by a cooperative of miners."},
    {22, 5, "A mining base in the third asteroid field, the farthest outpost of Westwind."},
    {22, 8, "Far from the fleets of both powers lies this hideout, a safe place to wait for better days."},
    // 23 Kimberley
    {23, 0,
     "Kimberley is a Federation system of pleasures and gems. Its casinos draw the rich, and its patrols "
     "look the other way."},
    {23, 2, "Kim Prime governs Kimberley, a city of banks, jewellers and tax lawyers."},
    {23, 3, "Kim II is called \"Sin\" by everyone: a world of casinos, clubs and luxury, open day and night."},
    {23, 4, "Kim III is a farming world that feeds the pleasure seekers of Sin."},
    {23, 5, "Kim IV is a mining world famous for its diamonds."},
    {23, 9, "A hideout near Sin, where gamblers who lost too much wait for their creditors to give up."},
    // 24 Glenshire
    {24, 0,
     "Glenshire is a peaceful Outer Rim system of farms and mines, on the wormhole road between Land´s End "
     "and Kimberley."},
    {24, 2, "Glenshire governs the system from a city of old stone bridges and busy markets."},
    {24, 3, "New Donegal is a farming world of green valleys and fishing villages."},
    {24, 4, "Ornagh is a mining world of black rock and deep shafts."},
    {24, 5, "Andrea County is a farming world of wide fields and small towns."},
    {24, 9,
     "The pirates of Glenshire keep their hideout under the protection of the Outer Rim, which has its own "
     "reasons to leave it alone."},
};

}  // namespace

// Relies on the slot 0 convention of the table: slot 0 skips the galaxy lookup and goes straight
// to the scan. SystemDescription(2) therefore passes the seven Sol rows and returns the eighth,
// the text of Carse. System 25 matches no row and gives an empty view. LocationDescription is
// defined further down, so this call compiles only because the header declares it.
std::string_view SystemDescription(int system) { return LocationDescription(system, 0); }

// Resolves a place in three stages: existence in the galaxy, shared text by kind, then the table.
// The order matters, since a table row for a slot that the galaxy does not contain is never
// reached, and a row for a sun or wormhole slot is overridden by the shared text. A new planet or
// base thus needs both a galaxy row and a text row. The result refers to static text, so callers
// may keep it without copying and must not free it.
std::string_view LocationDescription(int system, int slot) {
  // Slot 0 must bypass this block because it names the system and not a location; looking it up as
  // a location could end in the empty result below before the table is read. Any other value,
  // negative ones included, is left to FindGalaxyLocation to accept or reject.
  if (slot != 0) {
    // The pointer is used only to read the kind and is not kept. The location's name and other
    // fields play no part in choosing the text, so renaming a place in the galaxy leaves its
    // description as it is.
    const GalaxyLocation* location = FindGalaxyLocation(system, slot);
    // This test has to come before the reads of kind below, which would otherwise dereference a
    // null pointer. Returning here also stops the scan, so a leftover text row cannot describe a
    // place that has been taken out of the galaxy.
    if (location == nullptr) return {};
    // Suns are recognised by kind and not by slot number, so moving a sun to another slot needs no
    // change here. No row in the table uses slot 1.
    if (location->kind == lkSun) return kSunDescription;
    // Checked before the scan for the same reason as suns: wormhole slots have no rows of their
    // own and would come back empty. Every other kind falls through to the table, including
    // hideouts, which have individual texts.
    if (location->kind == lkWormhole) return kWormholeDescription;
  }
  // Both numbers must match, since slot numbers repeat from system to system: slot 2 occurs under
  // all 24. For system 1, slot 3, provided the galaxy lists it as neither sun nor wormhole, the
  // scan passes slots 0 and 2 and returns the third row, the Moon. A miss reads the whole table,
  // which is small and constant. The reference avoids copying each row.
  for (const auto& entry : kDescriptions)
    if (entry.system == system && entry.slot == slot) return entry.text;
  // Reached for an unknown system with slot 0, and also for a location that exists in the galaxy
  // but has no text row. The caller cannot tell these cases from a missing location, as all give
  // the same empty view. A default string_view has a null data pointer, so test empty() before
  // handing data() to code that expects a C string.
  return {};
}
