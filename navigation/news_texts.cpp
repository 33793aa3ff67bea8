/*
 * Turns a news item into the quoted article the player reads. NewsArticle looks up the names for
 * the item's subjects and picks the text routine of its type; that routine fills a Names record
 * and hands Article one to three wording tables, each tied to a field of the item. Article gets a
 * number per sentence from Variant, which draws it once and stores it in NewsItems, and Fill puts
 * the names in place of the placeholders. So the first reading of an item draws random numbers and
 * writes to the item, and later readings show the same wordings.
 */
#include "navigation/news_texts.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "state/awards.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"

namespace {

// Placeholders in the wordings: {a} the first faction, {b} the second, {s} the
// system, {g} the good, {p} the player, {o} a faction looked up (an owner or
// the faction left), {n} the faction joined or the new owner, {e} the
// player's empire, {c} the company, {x} its product, {d} its debt.
struct Names {
  // Views, not copies: the strings behind them must live until Article has returned. A name that a
  // text routine does not set stays empty.
  std::string_view a, b, s, g, p, o, n, e, c, x, d;

  // An unknown key gives an empty view, so a mistyped placeholder leaves a gap in the sentence
  // instead of showing its braces.
  std::string_view Get(char key) const {
    switch (key) {
      case 'a': return a;
      case 'b': return b;
      case 's': return s;
      case 'g': return g;
      case 'p': return p;
      case 'o': return o;
      case 'n': return n;
      case 'e': return e;
      case 'c': return c;
      case 'x': return x;
      case 'd': return d;
      default: return {};
    }
  }
};

using Variants = std::span<const char* const>;

// ---------------------------------------------------------------------------
// The wordings.

// Openings of the trade news (market events, smuggling and plunder).
constexpr const char* kTradeOpenings[] = {
    "Good morning! Today we have some news for space traders and merchants.",
    "Breaking news in the economic world.",
    "We have a statement from our business department this morning.",
    "Attention all traders and captains of commerce!",
    "Here is the latest from the trade desk of the Galactic Business Channel.",
    "Welcome back to the market report, your daily guide to profit among the stars.",
    "Freight brokers across the galaxy are talking about one thing today.",
    "This just came in from our correspondents at the spaceport exchanges.",
    "Good evening, merchants. The markets have news for you tonight.",
    "An update for every pilot with an empty cargo hold and a head for business.",
};

// The number stored in an item is a position in its table, counted from 1. Adding wordings at the
// end keeps the articles of existing items as they are; inserting or reordering changes what they
// say.
constexpr const char* kNeedReports[] = {
    "A severe shortage of {g} has been reported in the {s} system.",
    "Merchants in the {s} system are desperately looking for {g}, and the local warehouses are almost empty.",
    "The government of the {s} system has asked for urgent deliveries of {g} after its reserves ran out.",
    "Demand for {g} has exploded in the {s} system and the local markets cannot keep up.",
    "A lost convoy has left the {s} system without enough {g}.",
    "Dock workers in the {s} system report that not a single crate of {g} has arrived in weeks.",
    "Buyers in the {s} system are now paying a fortune for {g}.",
    "After a sudden rush on the markets, the stocks of {g} in the {s} system are running dry.",
    "Industrial accidents and long transport delays have caused a shortage of {g} in the {s} system.",
    "Local traders in the {s} system say they would pay almost any price for a load of {g}.",
};

// Used without regard to which report was drawn, so each closing has to fit all ten reports. With
// ten openings that makes 10 * 10 * 10 = 1000 possible articles.
constexpr const char* kNeedClosings[] = {
    "Prices are expected to rise sharply in the coming months.",
    "Traders with full cargo holds may want to set a course there soon.",
    "Experts believe the shortage will last for at least half a year.",
    "This could be the chance of a lifetime for quick-witted merchants.",
    "We will keep you informed as the situation develops.",
    "Analysts advise every free trader to take a closer look at this market.",
    "Whoever gets there first will surely make a good profit.",
    "The local authorities promise that the situation will soon return to normal, but few traders believe it.",
    "Stay tuned for more trade news after the break.",
    "It´s a good time to be a merchant with the right cargo.",
};

// Each wording carries both {g} and {s}, since the opening before it names neither the good nor
// the system.
constexpr const char* kSurplusReports[] = {
    "The price of {g} is expected to drop in the {s} system.",
    "Warehouses in the {s} system are overflowing with {g}, and prices are falling fast.",
    "A record production run has flooded the markets of the {s} system with {g}.",
    "Merchants in the {s} system are selling {g} at bargain prices to make room in their storage halls.",
    "Too many freighters loaded with {g} have arrived in the {s} system at once, and prices are tumbling.",
    "The markets of the {s} system report a huge surplus of {g}.",
    "Local producers in the {s} system have announced that {g} will be sold far below the usual price.",
    "After a cancelled government contract, the {s} system is left with large stocks of {g}.",
    "Buyers of {g} can expect very low prices in the {s} system for a while.",
    "New factories in the {s} system are turning out more {g} than anyone can buy.",
};

// A closing may use {g} too, as the first one does: all sentences of an article are filled from
// the same Names.
constexpr const char* kSurplusClosings[] = {
    "Traders who want to sell {g} there should be prepared for disappointing profits.",
    "Smart merchants buy low and sell high - now is the time to buy.",
    "The glut is expected to last for several months.",
    "Our analysts recommend avoiding this market if you carry the same goods.",
    "Local producers are not amused, but bargain hunters are delighted.",
    "We will report as soon as the prices recover.",
    "A good opportunity for anyone with free space in the cargo hold.",
    "Industry representatives hope that the situation will be resolved soon.",
    "As always, the early bird catches the best deals.",
    "That´s all from the trade desk for now.",
};

// Only {s} is set for these articles; a {g} here would come out as nothing.
constexpr const char* kPirateAttackReports[] = {
    "Pirates have attacked several unarmed trading vessels in the {s} system.",
    "A pirate gang is hunting unescorted freighters in the {s} system.",
    "Survivors report that pirate raiders have boarded and looted a number of merchant ships in the {s} system.",
    "The {s} system has seen a wave of pirate attacks on civilian transports this week.",
    "Several unarmed cargo ships have disappeared near the wormholes of the {s} system, and pirates are blamed.",
    "Heavily armed pirate vessels are preying on defenceless traders in the {s} system.",
    "The local authorities in the {s} system confirm a series of brutal pirate attacks on trading ships.",
    "Pirates ambushed a convoy of unarmed freighters in the {s} system and escaped with its cargo.",
    "Merchant captains in the {s} system are afraid to leave the docks after a string of pirate raids.",
    "The pirates in the {s} system have grown bold and now attack even within sight of the planets.",
};

// Speaks of all goods, in step with ItemEffect of the market events, which raises every price in
// the system during a pirate attack.
constexpr const char* kPirateAttackEffects[] = {
    "As a result, the prices of all goods in the system have risen considerably.",
    "Few traders dare to fly there, and the markets feel it: everything is getting more expensive.",
    "Insurance rates have exploded and the prices of all goods are climbing.",
    "The missing deliveries have driven prices up across the whole market.",
    "Local merchants have raised their prices to cover their losses.",
    "Analysts expect the prices of all goods there to stay high as long as the attacks continue.",
    "Well armed traders can expect excellent prices there, if they make it through.",
    "With the supply lines cut, the local markets pay almost any price for fresh cargo.",
    "Every shipment that arrives there safely is worth a lot more than usual.",
    "The economy of the system is suffering, and prices are soaring.",
};

// Only {s} is filled in. The market events give patrols no price effect, so neither this table nor
// the next promises a change of prices.
constexpr const char* kPatrolReports[] = {
    "Additional patrol ships have been dispatched to the {s} system, and piracy has fallen noticeably.",
    "The navy has sent a squadron to the {s} system to hunt down the local pirates.",
    "Police cruisers now escort every convoy through the {s} system, and pirate attacks have become rare.",
    "After a successful strike against a pirate base, the {s} system reports the lowest piracy in years.",
    "The government of the {s} system has doubled its patrols along the main trade routes.",
    "Military ships have been sighted on every route in the {s} system, and the pirates seem to have fled.",
    "A new task force has been stationed in the {s} system to protect the merchant traffic.",
    "Officials in the {s} system announce that piracy has dropped by half since the patrols were increased.",
    "Heavy warships now guard the wormholes of the {s} system, and the pirates keep their distance.",
    "The security forces of the {s} system have been reinforced with fresh pilots and new ships.",
};

// Follows any of the ten patrol reports and uses no placeholder, so the system must already have
// been named by the report.
constexpr const char* kPatrolEffects[] = {
    "Traders can expect a safer journey through the system.",
    "Merchants hope that this will bring more traffic and more business to the region.",
    "Captains with questionable cargo should be aware that scans will be more frequent.",
    "Smugglers will find it much harder to do their business there.",
    "The insurance companies have already lowered their rates for flights through the system.",
    "How long the patrols will stay is not known yet.",
    "The pirates are sure to return once the warships leave.",
    "The local shipping companies have welcomed the decision.",
    "A good reason for peaceful traders to plan a route through the system.",
    "We will keep you up to date on the security situation.",
};

// A table of one wording: Variant can only arrive at 1 here, but it still makes a draw the first
// time, so the random sequence moves on as for the longer tables.
constexpr const char* kSmugglingReports[] = {
    "The amount of contraband found in the {s} system has reached a new peak.",
};

// Two closings after one report: with the ten trade openings there are 10 * 1 * 2 = 20 different
// smuggling articles.
constexpr const char* kSmugglingClosings[] = {
    "We will keep you up to date on this story.",
    "More news on this shortly.",
};

// Two reports are enough for the range check in Variant to matter: a stored number above 2 is
// drawn again rather than used as an index.
constexpr const char* kPlunderReports[] = {
    "Pirates have plundered several settlements in the {s} system.",
    "A pirate fleet has plundered the outer colonies of the {s} system, looting homes and warehouses.",
};

// Some of these speak of risen prices, which holds for every good while the item runs: plunder
// raises them all, as a pirate attack does.
constexpr const char* kPlunderWarnings[] = {
    "The survivors are in urgent need of every kind of goods, and prices have risen sharply.",
    "All pilots are warned to stay clear of the system unless their ship is well armed.",
    "Relief convoys are on their way, but they will need protection.",
    "The local government has promised to rebuild, but for now the prices there are soaring.",
    "We advise every trader to fly there only with a strong escort.",
    "The pirates are still in the system, according to our latest information.",
    "Merchants who bring supplies can count on a warm welcome and good prices.",
    "Our thoughts are with the people of the plundered colonies.",
    "The navy has been asked to intervene, but no ships are available at the moment.",
    "It seems that no one in the system is safe from the pirates any more.",
};

// {a} is the faction that declares war and {b} the one it is declared on; swapping them would
// reverse the meaning of nearly every sentence. No system is set, so {s} must not be used.
constexpr const char* kWarDeclarations[] = {
    "The {a} has officially declared war on the {b}.",
    "The {a} has declared war on the {b} today.",
    "After weeks of tension, the {a} has broken off all relations with the {b} and declared war.",
    "War! The {a} has opened hostilities against the {b}.",
    "The high command of the {a} has announced that it is now at war with the {b}.",
    "In a short broadcast to all systems, the {a} has declared war on the {b}.",
    "The {a} has sent a formal declaration of war to the {b}.",
    "The peace is over: the {a} is at war with the {b}.",
    "The diplomats of the {b} were expelled this morning as the {a} declared war.",
    "The {a} has mobilised its fleets and declared war on the {b}.",
    "The government of the {a} has chosen war and declared hostilities against the {b}.",
    "Ships of the {a} have been ordered to attack any vessel of the {b} after today´s declaration of war.",
    "The council of the {a} has voted for war against the {b}.",
    "It is official: the {a} and the {b} are at war.",
    "With a declaration of war on the {b}, the {a} has ended a long and uneasy peace.",
    "The {a} has declared that a state of war exists with the {b}.",
    "In an unexpected move, the {a} has declared war on the {b}.",
    "The {a} has rejected every peace proposal and declared war on the {b}.",
    "Sirens are sounding in the systems of the {b} after the {a} declared war.",
    "The ambassador of the {a} has handed a declaration of war to the {b}.",
};

// The longest table, 30 wordings. The text is atmosphere only: nothing in the item says why the
// war began, so any background can follow any declaration.
constexpr const char* kWarBackgrounds[] = {
    "The tension along the border had been growing for months.",
    "The {a} accuses the {b} of supporting pirates in its territory.",
    "Spies of the {b} are said to have been caught at a shipyard of the {a}.",
    "The conflict started with a dispute about trade rights in the border systems.",
    "According to the {a}, patrol ships of the {b} had repeatedly violated its space.",
    "The {b} calls the declaration an act of pure aggression.",
    "Observers say the war is about the control of the most profitable trade routes.",
    "A border incident last week, in which a freighter was destroyed, is said to have been the final straw.",
    "The {b} denies all accusations and claims it only ever wanted peace.",
    "Both sides had been arming themselves for a long time.",
    "The {a} accuses the {b} of raising unfair taxes on its merchants.",
    "A leaked intelligence report about secret fleet movements of the {b} is said to be behind the decision.",
    "The leaders of the {b} have called an emergency meeting.",
    "Stock markets all over the galaxy fell sharply at the news.",
    "The {a} claims that the {b} has ignored every warning.",
    "The quarrel over mining rights in the border region has finally escalated.",
    "Many citizens of the {a} are celebrating in the streets, while others fear the worst.",
    "Diplomats had tried to prevent the conflict until the very last minute.",
    "The {b} had recently seized several ships of the {a} for alleged smuggling.",
    "It is said that the {a} wants revenge for its losses in the last war.",
    "The first reactions in the capital of the {b} are shock and anger.",
    "Rumors of an assassination attempt on an admiral of the {a} have fuelled the crisis.",
    "Trade between the two powers had already come to a halt in the last weeks.",
    "The {b} had refused to hand over a group of wanted spies.",
    "Merchants in the border systems have started to leave the region.",
    "The {a} speaks of a preventive strike against the growing power of the {b}.",
    "A dispute about the ownership of an abandoned space station is said to be the cause.",
    "Officials of the {b} claim that they had no warning at all.",
    "The recruitment offices of the {a} report long queues of volunteers.",
    "Religious leaders on both sides have called for an immediate end to the conflict.",
};

// Names neither side, so it fits any pair of factions. With the two tables before it a declaration
// of war has 20 * 30 * 20 = 12000 possible articles.
constexpr const char* kWarOutlooks[] = {
    "Military experts expect a long and bloody war.",
    "Traders are advised to avoid the border systems for the time being.",
    "Both sides are now looking for mercenaries to strengthen their fleets.",
    "It remains to be seen which side can hold out longer.",
    "Analysts fear that the war could spread to the whole galaxy.",
    "The first invasions are expected within weeks.",
    "Prices for weapons and engines are expected to rise.",
    "Pilots of both sides will now be treated as enemies in each other´s space.",
    "Neutral captains should check their papers before crossing the border.",
    "Only time will tell how many lives this war will cost.",
    "The fleets of both powers have been put on full alert.",
    "Many observers believe that neither side can win this war quickly.",
    "Insurance companies have stopped covering flights into the border systems.",
    "The pirates will surely try to profit from the chaos.",
    "The shipyards on both sides are working around the clock.",
    "Experts are divided over who has the stronger fleet.",
    "Peace talks are not expected any time soon.",
    "Civilians in the border systems are preparing for the worst.",
    "For mercenaries and weapon dealers, good times have begun.",
    "We will report on the course of the war as soon as new information arrives.",
};

// {a} and {b} mostly stand as equals here, but one wording lets {a} accept an offer made by {b},
// so the order of the two names still shows.
constexpr const char* kCeaseFires[] = {
    "The {a} and the {b} have agreed to a cease-fire.",
    "After long negotiations, the {a} and the {b} have signed a cease-fire.",
    "The guns are silent: the {a} and the {b} have ended their hostilities.",
    "The war between the {a} and the {b} is over, at least for now.",
    "Envoys of the {a} and the {b} have announced a cease-fire.",
    "Peace has returned between the {a} and the {b}.",
    "The {a} has accepted the offer of the {b} for a cease-fire.",
    "A cease-fire between the {a} and the {b} came into force this morning.",
    "In a surprising turn of events, the {a} and the {b} have laid down their arms.",
    "The leaders of the {a} and the {b} have agreed to end the fighting.",
};

// Without placeholders: the two powers are named by the first sentence alone, which is why every
// cease-fire wording must contain both.
constexpr const char* kCeaseFireSteps[] = {
    "Both sides have begun to withdraw their fleets from the border.",
    "Prisoners of war are to be exchanged in the coming weeks.",
    "The warships of both powers are returning to their home bases.",
    "Both governments have promised to respect the present borders.",
    "Repair crews are already at work in the damaged systems.",
    "Both sides have agreed to open their wormholes to traders again.",
    "The admirals of both fleets have been called back to their capitals.",
    "A commission of both sides will now watch over the cease-fire.",
    "Both powers are using the pause to rebuild their fleets.",
    "Trade delegations of both sides are already planning new agreements.",
};

// The closing sentence of a cease-fire; it may be hopeful or gloomy, since it is drawn
// independently of the two before it.
constexpr const char* kCeaseFireReactions[] = {
    "Not everyone is happy: in several systems people have protested against the agreement.",
    "The losses on both sides were heavy, and many families mourn their dead.",
    "Negotiations for a lasting peace treaty will begin soon.",
    "Investors have welcomed the news, and the markets are recovering.",
    "Critics call the cease-fire a betrayal of the soldiers who fell in the war.",
    "Many mercenaries are now looking for new employment.",
    "Observers doubt that the peace will last for long.",
    "The stock exchanges of both powers reacted with strong gains.",
    "Veterans of the war have called for a memorial for the fallen.",
    "Merchants hope that the border systems will soon be safe again.",
};

// {a} attacks and {b} defends. Only some wordings name the defender, while all of them name the
// attacker and the system.
constexpr const char* kInvasionAttacks[] = {
    "Forces of the {a} have attacked the {s} system.",
    "The {a} has launched an invasion of the {s} system.",
    "A fleet of the {a} has jumped into the {s} system and opened fire on the defences of the {b}.",
    "The {s} system is under attack by the {a}.",
    "Warships of the {a} have crossed the wormholes into the {s} system.",
    "The invasion has begun: troops of the {a} are attacking the {s} system.",
    "Early this morning, the {a} attacked the positions of the {b} in the {s} system.",
    "The {a} has opened a new front in the {s} system.",
    "Alarm in the {s} system: an invasion fleet of the {a} has arrived.",
    "The {a} has started a massive attack on the {s} system.",
};

// Says "the system" without {s}, relying on the sentence before it to have named the place.
constexpr const char* kInvasionDetails[] = {
    "Heavy fighting is reported around the main planets.",
    "Bombers of the {a} have struck the orbital defences of the {b}.",
    "The defenders of the {b} were caught by surprise.",
    "Waves of fighters are attacking the space stations of the system.",
    "Several ships of the {b} were destroyed in the first hours of the assault.",
    "The {b} is fighting back with everything it has.",
    "Landing troops of the {a} are trying to take the spaceports.",
    "The battle has cut off all trade routes into the system.",
    "Witnesses report huge explosions in the orbit of the capital.",
    "The {a} attacked with cruisers, destroyers and swarms of fighters.",
};

// Either side may be the one that calls for pilots. {s} is available as well and is used by one of
// the wordings.
constexpr const char* kInvasionCalls[] = {
    "Both sides are calling for mercenaries to join the battle.",
    "The {b} has asked all loyal pilots to help defend the system.",
    "The {a} is offering high rewards to every pilot who joins its campaign.",
    "Reinforcements are on their way to both sides.",
    "Recruiters of both sides are looking for experienced pilots in every bar of the region.",
    "Mercenaries can expect good pay in the {s} system for the coming weeks.",
    "The {b} has sent for reinforcements from its home systems.",
    "Every captain with a warship is asked to report to the nearest military office.",
    "Both commanders have promised generous rewards for support in the battle.",
    "The outcome of the battle may well depend on the mercenaries who join it.",
};

// {a} is the new holder and {b} the one that lost the system. Not every wording names {b}, so it
// may first appear in the second or third sentence.
constexpr const char* kCaptures[] = {
    "The {a} has captured the {s} system from the {b}.",
    "The {s} system has fallen to the {a}.",
    "After a long battle, the {a} has taken the {s} system from the {b}.",
    "The flag of the {a} now flies over the {s} system.",
    "The {b} has lost the {s} system to the {a}.",
    "The last defenders of the {b} in the {s} system have surrendered to the {a}.",
    "Victory for the {a}: the {s} system is in its hands.",
    "Troops of the {a} have occupied the {s} system.",
    "The {s} system is now part of the territory of the {a}.",
    "The {a} has driven the {b} out of the {s} system.",
};

// Describes the fight just won; {a} is still the attacker, as in the captures before it.
constexpr const char* kCaptureBattles[] = {
    "The battle lasted for weeks and cost many lives on both sides.",
    "The defences of the {b} broke down after a final attack.",
    "The decisive blow came when the flagship of the {b} was destroyed.",
    "The {b} fought bravely, but it was outnumbered.",
    "Mercenaries played an important part in the attack of the {a}.",
    "The last space station of the {b} fell after a bombardment of several days.",
    "The {a} cut off all supply lines before it launched the final assault.",
    "Many ships of the {b} tried to escape through the wormholes.",
    "The losses of the {a} were high, but its commanders call the victory worth the price.",
    "The local population is said to have greeted its new rulers with mixed feelings.",
};

// Looks ahead from the winner's or the loser's side, and uses only {a} and {b}.
constexpr const char* kCaptureOutlooks[] = {
    "Experts wonder if the {a} can continue its successful campaign.",
    "The next target of the {a} is not known yet.",
    "Analysts believe the {a} will now attack the neighbouring systems.",
    "The {b} has sworn to win the system back.",
    "It remains to be seen whether the {a} has the strength for another offensive.",
    "The victory has made the {a} the favourite in this war.",
    "The {b} must now defend its remaining systems.",
    "The fleet of the {a} will need time for repairs before it can move on.",
    "Some observers think the {a} has overstretched itself.",
    "The war is far from over, say the generals of the {b}.",
};

// Here {a} is the attacker that failed and {b} the defender that keeps the system, the same order
// as in the other invasion news.
constexpr const char* kRepelledWithdrawals[] = {
    "The {a} has withdrawn its ships from the {s} system.",
    "The invasion of the {s} system by the {a} has failed.",
    "The {b} has repelled the attack of the {a} on the {s} system.",
    "The last ships of the {a} have left the {s} system.",
    "The {a} has given up its attack on the {s} system.",
    "The defenders of the {s} system have driven off the invasion fleet of the {a}.",
    "The {a} has called back its fleet from the {s} system.",
    "The {s} system remains in the hands of the {b} after the {a} gave up its attack.",
    "Defeat for the {a}: its invasion of the {s} system is over.",
    "The {a} has retreated from the {s} system after a long battle.",
};

// Every wording is about {a}, the side that retreated; using {b} here would turn the defeat
// around.
constexpr const char* kRepelledLosses[] = {
    "The {a} has lost many ships in the battle.",
    "Hundreds of pilots of the {a} did not come back.",
    "The wrecks of the fleet of the {a} will drift through the system for years.",
    "The losses of the {a} are said to be enormous.",
    "Several cruisers of the {a} were destroyed during the retreat.",
    "The {a} has lost a large part of its best squadrons.",
    "Only a few damaged ships of the {a} made it back home.",
    "The {a} refuses to publish its losses.",
    "The flagship of the {a} is said to have been badly damaged.",
    "The defeat has cost the {a} a fortune in ships and equipment.",
};

// Judges the outcome for both sides: {b} gains from it and {a} has to recover.
constexpr const char* kRepelledAnalyses[] = {
    "Analysts believe this could be the turning point in the war.",
    "Experts say the {b} may now go on the offensive.",
    "Military observers call this a heavy blow for the {a}.",
    "Some analysts believe the {a} will now seek peace.",
    "The victory has given new hope to the {b}.",
    "Whether this was the turning point of the war remains to be seen.",
    "The commanders of the {a} will have to rethink their strategy.",
    "Experts expect the {a} to need months to recover.",
    "The {b} celebrates, but its generals warn that the war is not over.",
    "Analysts see the balance of power shifting in favour of the {b}.",
};

// Opens the rumour articles only. The colon at the end of the third one leads straight into the
// report that follows after a blank.
constexpr const char* kPoliticsOpenings[] = {
    "Breaking news in the political world.",
    "Here is the latest from the corridors of power.",
    "Our political correspondent reports:",
};

// The two literals join into one wording, because there is no comma between them. The comma
// decides where a variant ends and therefore how many the table holds.
constexpr const char* kRumourReports[] = {
    "Despite rumors government officials in the {s} system are eager to deny connections to a criminal network "
    "supposedly run by the known {p}.",
};

// {p} is filled with the player's name, as in the report before it, so the player is named twice
// in the article.
constexpr const char* kRumourClosings[] = {
    "If the accusations were true, who knows what {p} might be up to?",
};

// Shared by three kinds of news: pirate raids, a system that changes sides and one that joins the
// player's empire. The first wording ends in a blank, so two blanks stand before the next
// sentence.
constexpr const char* kCivilWarOpenings[] = {
    "Breaking news - civil war: ",
    "News from the civil war:",
    "The latest report on the civil war.",
};

// {o} is the owner of the system under attack, looked up by the text routine and not passed in by
// its caller.
constexpr const char* kPirateRaidReports[] = {
    "Recent reports show that the {o} forces in the {s} have been attacked several times by pirate vessels. "
    "Rumors say that the criminal mastermind {p} is behind those attacks.",
};

// The only closing for the raids, so their articles differ just in the three civil war openings: 3
// * 1 * 1 = 3.
constexpr const char* kPirateRaidClosings[] = {
    "Our analysts believe this will seriously affect the current invasion in this system.",
};

// {o} is the faction that was left and {n} the one that was joined, and {n} occurs twice in each
// wording. Fill replaces every occurrence, so repeats need no care.
constexpr const char* kDefections[] = {
    "The {s} system has left the {o} and joined the {n}. It is said that {p} negotiated the change on behalf of "
    "the {n}.",
    "The government of the {s} system has broken with the {o} and now belongs to the {n}, after secret talks "
    "with {p}, who is said to have acted for the {n}.",
};

// All four take the side of {o}, the faction that lost the system. {p} is set too, and the last
// wording puts the bounty on the player.
constexpr const char* kDefectionReactions[] = {
    "The government of the {o} has condemned the move as high treason.",
    "The {o} has announced that it will never accept the loss of the system.",
    "Officials of the {o} refused to comment on the events.",
    "The {o} has put a high bounty on the head of {p}.",
};

// For a system that joins the player's empire. {n} is not set for these articles, so the new ruler
// is given as {p}.
constexpr const char* kIndependences[] = {
    "Led by {p}, the {s} system has left the {o} and will not join any other faction. From now on {p} rules "
    "the system.",
    "The {s} system has declared its independence from the {o}. It has joined no other power but follows its "
    "new leader {p}.",
};

// Again the view of {o}, the faction left behind. It is kept apart from the defection table
// because there is no joined faction to speak of.
constexpr const char* kIndependenceReactions[] = {
    "The {o} calls {p} a traitor and a criminal.",
    "The government of the {o} has vowed to bring the system back under its control.",
    "A spokesman of the {o} said the declaration of independence has no legal value.",
    "The {o} has ordered its fleets to prepare for action against the new ruler.",
};

// The whole article in one sentence entry, so each wording has to carry all the facts itself: the
// company, its system, the owner and the debt. The dollar sign follows {d} directly and is plain
// text.
constexpr const char* kBankruptcies[] = {
    "Breaking news: The company {c} in the {s} system has declared bankruptcy. Its owner, {p}, has to pay a "
    "debt of {d}$ or close the company.",
    "Bad news for the buyers of {x} in the {s} system: {c} is bankrupt. Its owner {p} must settle a debt of "
    "{d}$, or the company will be closed.",
    "{c}, the known supplier of {x} in the {s} system, cannot pay its bills any more. The owner, {p}, faces "
    "a debt of {d}$ and must pay it or close the business.",
};

// {o} is the owner of the system when the article is built, {p} the player. There is no second
// table, so each wording must be complete in itself.
constexpr const char* kPublicDebts[] = {
    "Breaking news: The public debt of the {s} system, ruled by the {o}, has reached alarming levels, and "
    "investors are getting nervous.",
    "Investors are pulling their money out of the {s} system: the treasury of the {o} there is deep in debt.",
    "The {s} system of the {o} can no longer pay its bills, and the markets are worried. Will {p} find a way "
    "out?",
};

// {e} is the player's empire, which loses the system, and {n} the faction that owns the system
// now.
constexpr const char* kBreakaways[] = {
    "Breaking news: The {s} system canceled it´s allegiance to the {e} and joined the {n}. Government "
    "officials were not available for comments.",
    "The {e} has lost another system: the people of the {s} system have turned their backs on it and joined "
    "the {n}.",
};

// Both wordings stop after the collapse itself; the sentence about the player is the fixed
// addition below, which follows whichever of them was drawn.
constexpr const char* kEmpireCollapses[] = {
    "Breaking news: The {e} has lost its last system. The {s} system has joined the {n}.",
    "The {e} is no more: its last system, the {s} system, is now ruled by the {n}.",
};

// Begins with a blank of its own, because Article puts blanks between sentences only and appends
// an addition as it stands. Its placeholders are filled like those of a wording.
constexpr const char* kEmpireCollapseAddition =
    " It is also reported that the {n} are wanting {p} for the alleged crime of intentional state bankruptcy.";

// {o} is the fixed treasure fleet faction and not taken from the item, so the item needs no
// subject or system for this article.
constexpr const char* kTreasureFleetRaids[] = {
    "Breaking news: The {o} holds {p} responsible for the recent attacks on its treasure fleet. A high reward "
    "is offered for any information.",
    "The treasure fleet of the {o} has been attacked again, and the authorities name {p} as the main suspect.",
};

// The faction whose treasure fleet sails.
constexpr int kTreasureFleetFaction = faFederation;

// ---------------------------------------------------------------------------
// Building an article.

bool ValidSlot(int slot) { return slot >= 0 && slot < static_cast<int>(NewsItems.size()); }

// The variant of a sentence: drawn the first time and kept in the item.
int Variant(int slot, int field, int count) {
  // Without an item there is nowhere to keep the number: each call draws anew, and the same
  // request can give different wordings. Slot 0 passes the test and is treated as an item.
  if (!ValidSlot(slot)) return 1 + Random(count);
  // A reference into the item, so the assignment below is what makes the choice last.
  std::int32_t& stored = NewsItems[slot][field];
  // Numbers run from 1, which leaves 0 to mean not drawn yet. With count 10, a stored 0 becomes
  // 1..10 and a stored 7 stays; with count 2, a stored 7 is out of range and is drawn again.
  if (stored < 1 || stored > count) stored = 1 + Random(count);
  return stored;
}

// Appends to `out` and never clears it, so Article can build its text by one call after another.
// Inserted names are not searched for placeholders: a player name that contains {a} appears
// exactly so.
void Fill(std::string& out, std::string_view wording, const Names& names) {
  for (std::size_t i = 0; i < wording.size(); ++i) {
    // A placeholder is exactly one character between braces. The length test comes before
    // wording[i + 2] is read; a "{" among the last two characters has no room for a key and a "}"
    // and is copied as text.
    if (wording[i] == '{' && i + 2 < wording.size() && wording[i + 2] == '}') {
      out += names.Get(wording[i + 1]);
      // Skips the key and the closing brace; the loop's own step passes the third place. For "{s}
      // system" i goes 0, 2, 3, and copying goes on at the blank.
      i += 2;
    } else {
      // Bytes are copied one by one, so a character of several bytes, such as the accent in some
      // wordings, arrives unchanged.
      out += wording[i];
    }
  }
}

// One sentence of an article: the wordings to choose from and the place in the item where the
// choice is remembered.
struct Sentence {
  Variants variants;
  // Two sentences of one article need different fields, or the second would take over the first
  // one's number.
  int field;  // TextVariant field holding its variant
};

// The fields are shared by all news types, as an item has one type at a time. War declarations
// keep their third number in TextVariant + 3 and leave TextVariant + 2 alone; moving it would
// change the outlook that existing items show.
constexpr int kSentence1 = TNewsRecord::TextVariant, kSentence2 = TNewsRecord::TextVariant + 1,
              kSentence3 = TNewsRecord::TextVariant + 2, kWarSentence3 = TNewsRecord::TextVariant + 3;

// The variants are drawn in sentence order, then the article is assembled:
// quotation marks around the sentences, one blank between two (an opening
// that ends in a blank of its own keeps it).
std::string Article(int slot, std::initializer_list<Sentence> sentences, const Names& names,
                    std::string_view addition = {}) {
  // The opening quotation mark; the closing one follows the addition, so that an added sentence
  // stays inside the quotation.
  std::string text = "\"";
  // Room for three sentences. A longer list would write past the end, so the array has to grow
  // with it.
  int variants[3] = {};
  int k = 0;
  for (const Sentence& sentence : sentences)
    variants[k++] = Variant(slot, sentence.field, static_cast<int>(sentence.variants.size()));
  // Starts over for the second pass, which goes through the sentences in the same order and so
  // matches each with its own number.
  k = 0;
  for (const Sentence& sentence : sentences) {
    // No blank before the first sentence; it follows the quotation mark directly.
    if (k > 0) text += ' ';
    // Minus 1, because the stored numbers count from 1 and the table from 0: number 1 is the first
    // wording.
    Fill(text, sentence.variants[variants[k++] - 1], names);
  }
  // An empty addition, the default, adds nothing here.
  Fill(text, addition, names);
  text += '"';
  return text;
}

// A lasting empty string to return by reference. An empty string made on the spot would be gone
// before the caller could use the reference.
const std::string& NoText() {
  static const std::string empty;
  return empty;
}

// The owner at the time of the call; -1 when `s` is no system, so that StarSystems is never read
// with a bad index.
int OwnerOf(int s) { return IsSystem(s) ? StarSystems[s][TStarSystemRecord::Owner] : -1; }

// The item's own system of the player's empire news: its Subject, else its System.
int EmpireNewsSystem(int slot) {
  // 0 lies below the systems 1..24 and stands for no system.
  if (!ValidSlot(slot)) return 0;
  const auto& item = NewsItems[slot];
  // With Subject 7 and System 3 the news is about system 7; with a Subject of 0 it is about system
  // 3.
  return IsSystem(item[TNewsRecord::Subject]) ? item[TNewsRecord::Subject] : item[TNewsRecord::System];
}

// Reads a field without the caller having to test the slot. The 0 for a missing item looks the
// same as a field that holds 0.
int ItemField(int slot, int field) { return ValidSlot(slot) ? NewsItems[slot][field] : 0; }

// Gives both branches of a conditional the type of a view. Mixing a string with a literal there
// could create a temporary string, and the view taken from it would outlive it.
std::string_view Text(std::string_view s) { return s; }

}  // namespace

// The names come from the caller and are not checked against the item; the slot serves only to
// find and keep the variants. The three numbers go into the first three TextVariant fields.
std::string NewsNeedText(std::string_view system, std::string_view good, int slot) {
  Names names;
  names.s = system;
  names.g = good;
  return Article(slot, {{kTradeOpenings, kSentence1}, {kNeedReports, kSentence2}, {kNeedClosings, kSentence3}}, names);
}

// Like the need article with its own report and closing tables; the good is filled into the
// closing as well when that wording asks for it.
std::string NewsSurplusText(std::string_view system, std::string_view good, int slot) {
  Names names;
  names.s = system;
  names.g = good;
  return Article(slot, {{kTradeOpenings, kSentence1}, {kSurplusReports, kSentence2}, {kSurplusClosings, kSentence3}},
                 names);
}

// The good is accepted but not used, since an attack touches all goods. The parameter gives the
// four market event texts the same form.
std::string NewsPirateAttackText(std::string_view system, std::string_view /*good*/, int slot) {
  Names names;
  names.s = system;
  return Article(slot,
                 {{kTradeOpenings, kSentence1}, {kPirateAttackReports, kSentence2}, {kPirateAttackEffects, kSentence3}},
                 names);
}

// Ignores the good as well; a patrol item has no good as its subject.
std::string NewsPatrolsText(std::string_view system, std::string_view /*good*/, int slot) {
  Names names;
  names.s = system;
  return Article(slot, {{kTradeOpenings, kSentence1}, {kPatrolReports, kSentence2}, {kPatrolEffects, kSentence3}},
                 names);
}

// Unlike the other three-sentence articles this one passes kWarSentence3 for its last sentence.
// The order of the arguments matters: the declaring faction becomes {a}.
std::string NewsWarDeclaredText(std::string_view declaring, std::string_view other, int slot) {
  Names names;
  names.a = declaring;
  names.b = other;
  return Article(slot, {{kWarDeclarations, kSentence1}, {kWarBackgrounds, kSentence2}, {kWarOutlooks, kWarSentence3}},
                 names);
}

// Takes the two sides in the order in which the item holds them, Subject as {a} and Subject2 as
// {b} when called from NewsArticle.
std::string NewsCeaseFireText(std::string_view first, std::string_view second, int slot) {
  Names names;
  names.a = first;
  names.b = second;
  return Article(slot, {{kCeaseFires, kSentence1}, {kCeaseFireSteps, kSentence2}, {kCeaseFireReactions, kSentence3}},
                 names);
}

// Attacker, defender and system are all filled in, because any of the three tables may use any of
// them except where a wording leaves one out.
std::string NewsInvasionBegunText(std::string_view attacker, std::string_view defender, std::string_view system,
                                  int slot) {
  Names names;
  names.a = attacker;
  names.b = defender;
  names.s = system;
  return Article(slot, {{kInvasionAttacks, kSentence1}, {kInvasionDetails, kSentence2}, {kInvasionCalls, kSentence3}},
                 names);
}

// The roles are those of the battle: the attacker stays {a} although it owns the system by now.
std::string NewsSystemCapturedText(std::string_view attacker, std::string_view defender, std::string_view system,
                                   int slot) {
  Names names;
  names.a = attacker;
  names.b = defender;
  names.s = system;
  return Article(slot, {{kCaptures, kSentence1}, {kCaptureBattles, kSentence2}, {kCaptureOutlooks, kSentence3}}, names);
}

// The attacker comes first here too, even though the defender is the winner; the wordings of the
// three tables count on that.
std::string NewsInvasionRepelledText(std::string_view attacker, std::string_view defender, std::string_view system,
                                     int slot) {
  Names names;
  names.a = attacker;
  names.b = defender;
  names.s = system;
  return Article(slot,
                 {{kRepelledWithdrawals, kSentence1}, {kRepelledLosses, kSentence2}, {kRepelledAnalyses, kSentence3}},
                 names);
}

// Opens with the trade openings it shares with the market events. No good is passed in, and the
// wordings speak of contraband as a whole.
std::string NewsSmugglingText(std::string_view system, int slot) {
  Names names;
  names.s = system;
  return Article(
      slot, {{kTradeOpenings, kSentence1}, {kSmugglingReports, kSentence2}, {kSmugglingClosings, kSentence3}}, names);
}

// The plunder article has its own reports and warnings and shares only the openings with the
// pirate attack.
std::string NewsPlunderText(std::string_view system, int slot) {
  Names names;
  names.s = system;
  return Article(slot, {{kTradeOpenings, kSentence1}, {kPlunderReports, kSentence2}, {kPlunderWarnings, kSentence3}},
                 names);
}

// The player's name is read when the article is built and is not kept in the item.
std::string NewsRumourText(std::string_view system, int slot) {
  Names names;
  names.s = system;
  names.p = PlayerName;
  return Article(slot, {{kPoliticsOpenings, kSentence1}, {kRumourReports, kSentence2}, {kRumourClosings, kSentence3}},
                 names);
}

// The system's name is passed in, but its owner is looked up from the item's System field. A
// direct caller has to pass the name of that same system, or the sentence would pair one system
// with another's owner.
std::string NewsPirateRaidsText(std::string_view system, int slot) {
  Names names;
  names.s = system;
  names.p = PlayerName;
  names.o = FactionName(OwnerOf(ItemField(slot, TNewsRecord::System)));
  return Article(slot,
                 {{kCivilWarOpenings, kSentence1}, {kPirateRaidReports, kSentence2}, {kPirateRaidClosings, kSentence3}},
                 names);
}

// Both factions come from the item, where the change was recorded. Asking for the system's owner
// instead would give the faction holding it today and lose the former one.
std::string NewsSystemDefectsText(std::string_view system, int slot) {
  Names names;
  names.s = system;
  names.p = PlayerName;
  names.o = FactionName(ItemField(slot, TNewsRecord::FormerOwner));
  names.n = FactionName(ItemField(slot, TNewsRecord::JoinedFaction));
  return Article(slot, {{kCivilWarOpenings, kSentence1}, {kDefections, kSentence2}, {kDefectionReactions, kSentence3}},
                 names);
}

// Needs only FormerOwner from the item: the side that was joined is the player's own, and the
// wordings express it through {p}.
std::string NewsSystemJoinsEmpireText(std::string_view system, int slot) {
  Names names;
  names.s = system;
  names.p = PlayerName;
  names.o = FactionName(ItemField(slot, TNewsRecord::FormerOwner));
  return Article(slot,
                 {{kCivilWarOpenings, kSentence1}, {kIndependences, kSentence2}, {kIndependenceReactions, kSentence3}},
                 names);
}

// The passed name is ignored: the company's system comes from the item, Subject first, with its
// location slot in Subject2.
std::string NewsBankruptcyText(std::string_view /*system*/, int slot) {
  const int s = EmpireNewsSystem(slot);
  const int l = ItemField(slot, TNewsRecord::Subject2);
  // Checked before Locations and LocationTexts are indexed. Without a valid place the company and
  // product names stay empty and no debt can be looked up.
  const bool validLocation = IsSystem(s) && l >= 1 && l <= kSlotCount;
  // The debt is taken once, when the article is first built, so the article
  // keeps the figure of the day the company went bankrupt.
  std::int32_t debt = ItemField(slot, TNewsRecord::Debt);
  // A figure above 0 is already recorded and is used as it is, even if the company's balance has
  // changed since.
  if (debt <= 0 && validLocation) {
    // A balance of -5000 is a debt of 5000, and a balance of 300 gives -300, which becomes 0.
    // Plain negation would overflow for the lowest 32-bit number, hence the saturating one.
    debt = std::max(0, SaturatingNegate(Locations[s][l][TLocationRecord::Balance]));
    // Written back so that later readings find it. A stored 0 counts as not taken, so the balance
    // is read again next time.
    if (ValidSlot(slot)) NewsItems[slot][TNewsRecord::Debt] = debt;
  }
  // Needs a variable of its own: names.d only points into it, and the text has to exist until
  // Article is done.
  const std::string amount = FormatThousands(debt);
  Names names;
  names.s = SystemName(s);
  names.p = PlayerName;
  // Text number 3 of the location is the company's name, and number 4 below is its product.
  names.c = validLocation ? Text(LocationTexts[s][l][3]) : Text({});
  names.x = validLocation ? Text(LocationTexts[s][l][4]) : Text({});
  names.d = amount;
  return Article(slot, {{kBankruptcies, kSentence1}}, names);
}

// Uses the system found in the item for both the name and the owner, so the two always belong
// together.
std::string NewsPublicDebtText(std::string_view /*system*/, int slot) {
  const int s = EmpireNewsSystem(slot);
  Names names;
  names.s = SystemName(s);
  names.o = FactionName(OwnerOf(s));
  names.p = PlayerName;
  return Article(slot, {{kPublicDebts, kSentence1}}, names);
}

// The item is not asked for the joined faction: {n} is the system's owner, so the change of owner
// must be made before the article is first shown.
std::string NewsBreakawayText(std::string_view /*system*/, int slot) {
  const int s = EmpireNewsSystem(slot);
  Names names;
  names.s = SystemName(s);
  names.e = FactionName(faOwnEmpire);
  names.n = FactionName(OwnerOf(s));
  return Article(slot, {{kBreakaways, kSentence1}}, names);
}

// As the breakaway article, for the empire's last system. Only this one passes an addition, which
// needs {p} besides the names the wordings use.
std::string NewsEmpireCollapseText(int slot) {
  const int s = EmpireNewsSystem(slot);
  Names names;
  names.s = SystemName(s);
  names.e = FactionName(faOwnEmpire);
  names.n = FactionName(OwnerOf(s));
  names.p = PlayerName;
  return Article(slot, {{kEmpireCollapses, kSentence1}}, names, kEmpireCollapseAddition);
}

// Nothing but the variant is read from the item; the faction and the player are the same for every
// such article.
std::string NewsTreasureFleetRaidText(int slot) {
  Names names;
  names.o = FactionName(kTreasureFleetFaction);
  names.p = PlayerName;
  return Article(slot, {{kTreasureFleetRaids, kSentence1}}, names);
}

// The entry point for readers of the news list. It translates the item's numbers into names and
// leaves the choice of sentences to the routine of the type. Calling it can draw random numbers
// and change the item.
std::string NewsArticle(int slot) {
  // DaysLeft is not tested: an item whose effect has run out can still be read as long as it is
  // Active. For any other slot the text is empty, without quotation marks.
  if (!ValidSlot(slot) || NewsItems[slot][TNewsRecord::Active] <= 0) return {};
  const auto& item = NewsItems[slot];
  // What Subject means depends on the type: a good for need and surplus, a faction for war news, a
  // system for the news of the player's empire. It is therefore looked up both as a good and as a
  // faction below, and each case takes what fits.
  const int subject = item[TNewsRecord::Subject];
  const int subject2 = item[TNewsRecord::Subject2];
  const std::string& system = SystemName(item[TNewsRecord::System]);
  const std::string& good =
      subject >= 0 && subject < static_cast<int>(GoodNames.size()) ? GoodNames[subject] : NoText();
  // The return type is spelled out so that a reference comes back and no string is copied; NoText
  // covers numbers outside the factions.
  auto shortName = [](int f) -> const std::string& {
    return f >= 0 && f < kFactionCount ? FactionTexts[f][2] : NoText();
  };
  // A new type needs a case here, or its article stays empty. The order of the two factions is the
  // item's: Subject is the one that declares or attacks, Subject2 the other.
  switch (item[TNewsRecord::NewsType]) {
    case ntNeed: return NewsNeedText(system, good, slot);
    case ntSurplus: return NewsSurplusText(system, good, slot);
    case ntPirateAttack: return NewsPirateAttackText(system, good, slot);
    case ntPatrols: return NewsPatrolsText(system, good, slot);
    case ntWarDeclared: return NewsWarDeclaredText(shortName(subject), shortName(subject2), slot);
    case ntCeaseFire: return NewsCeaseFireText(shortName(subject), shortName(subject2), slot);
    case ntInvasionBegun: return NewsInvasionBegunText(shortName(subject), shortName(subject2), system, slot);
    case ntSystemCaptured: return NewsSystemCapturedText(shortName(subject), shortName(subject2), system, slot);
    case ntInvasionRepelled: return NewsInvasionRepelledText(shortName(subject), shortName(subject2), system, slot);
    case ntSmuggling: return NewsSmugglingText(system, slot);
    case ntPlunder: return NewsPlunderText(system, slot);
    case ntRumour: return NewsRumourText(system, slot);
    case ntPirateRaids: return NewsPirateRaidsText(system, slot);
    case ntSystemDefects: return NewsSystemDefectsText(system, slot);
    case ntSystemJoinsEmpire: return NewsSystemJoinsEmpireText(system, slot);
    // For this and the next two types the name passed on is ignored, as their routines find the
    // system through EmpireNewsSystem.
    case ntBankruptcy: return NewsBankruptcyText(system, slot);
    case ntPublicDebt: return NewsPublicDebtText(system, slot);
    case ntBreakaway: return NewsBreakawayText(system, slot);
    case ntEmpireCollapse: return NewsEmpireCollapseText(slot);
    case ntTreasureFleetRaid: return NewsTreasureFleetRaidText(slot);
    // A type without an article gives an empty text, just like an inactive item.
    default: return {};
  }
}
