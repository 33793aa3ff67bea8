/*
 * Holds the briefing prose for each mission type and looks it up by type number. The texts sit in
 * constant arrays inside an unnamed namespace, one array per type, and a single switch turns the
 * type into a read-only view of its array. The view carries its own length, so the sets may differ
 * in size. Which text of a set is used is not decided here, and neither is any filling in: a few
 * texts hold markers in braces, and these leave this code exactly as written. There is no mutable
 * state, so calls may come in any order and from any thread.
 */
#include "missions/mission_briefing_texts.h"

#include <cstddef>

#include "state/records.h"

// Every set is told by the command of the faction that posts the mission,
// speaking to the pilot. The target, the goods and the pay are shown beside
// the briefing, so a text speaks of "the location named below" and "the goods
// specified below" instead of naming them.

namespace {

// Adjacent literals with no comma between them join into one string, so the first text, written on
// three source lines, is one element, and the set has 20 elements rather than one per source line.
// The blank at the end of a broken line stands inside the quotes and keeps the words apart:
// without it the first text would read "due topirate activity". A forgotten comma still compiles.
// It would weld two briefings into one and shrink the set to 19 without any message. The same
// layout holds for the arrays that follow.
constexpr const char* kSearchAndDestroy[] = {
    "We have reports of merchant ships disappearing in this system. Intelligence suggests that this is due to "
    "pirate activity. Your mission is to investigate this issue and destroy all hostiles should you encounter "
    "any.",
    "A hostile warship has been harassing the freighters of this system for days. Track it down at the "
    "position given below and destroy it before it claims another victim.",
    "Traffic control reports an unidentified ship lurking in the shadow of one of our planets. We want the "
    "space lanes clear again. Hunt this ship down and send it to the scrap yards.",
    "Three mining barges failed to report in last night. An armed ship was seen leaving the area at full "
    "speed. Head to the location below, pick up its trail and make sure it never troubles our miners again.",
    "Our patrols are stretched thin, and a hostile ship has taken advantage of it. It has been harassing "
    "civilian traffic in this system. Go there and remove it. Command pays on confirmation of the kill.",
    "This is a simple search and destroy job. One hostile ship, last seen at the location named below. Engage "
    "on sight and do not let it slip away into hyperspace.",
    "Merchants refuse to fly through this sector since a hostile ship began stopping and plundering their "
    "vessels. The economy of this system cannot afford this for long. Clear the route.",
    "Sensor buoys picked up weapons fire in this system yesterday. We believe a hostile ship ambushed one of "
    "our couriers. Find the attacker and destroy it before it strikes again.",
    "An armed crew has been scanning the cargo of every ship that passes the location below. We do not know "
    "what they are looking for, and we do not intend to find out. Destroy them.",
    "Several emergency beacons have gone silent in this system. Everything points to a single hostile ship. "
    "Investigate, and if you meet it, blow it out of space.",
    "The local authorities have asked for help: a hostile ship keeps slipping past their defences. You are "
    "faster and better armed. Track it down and put an end to its career.",
    "Insurance companies are complaining about their losses in this system, and so are we. The culprit is a "
    "hostile ship operating near the position below. Destroy it.",
    "Word has reached us that a hostile ship is using this system as a hiding place between its raids. Fly to "
    "the location below, flush it out and destroy it. Do not come back without the kill.",
    "A hostile ship attacked a passenger liner in this system this morning. Luckily the liner escaped. Make "
    "sure the attacker does not get a second chance.",
    "Our listening posts have intercepted transmissions from a hostile ship nearby. It seems to be waiting "
    "for easy prey. Give it something it did not expect.",
    "Another freighter lost in this system. That makes four this month. We know a single ship is behind it. "
    "Your orders are to search the area, find that ship and destroy it.",
    "The local governor has offered a reward for the crew of a ship that has been terrorising this system. We "
    "add our own share. Find them at the position below. Happy hunting.",
    "We need a pilot who does not ask many questions. One ship near the location below has been giving us "
    "trouble; officially it does not exist. Make sure it stops existing for real.",
    "Cargo haulers report being shadowed by an armed ship on their way through this system. Before it attacks "
    "anybody, we want it gone. Find it and destroy it.",
    "A hostile ship has been spotted taking on fuel in this system. It will not stay long. Get to the "
    "location below quickly, engage it and bring it down.",
};

// The number of NavPoints is plain prose, not a marker: all ten texts speak of three points, so a
// route of another length would contradict whichever text is shown. Several also fix the order,
// such as index 2 ("in the order given") and index 4 (first, second, third). The apostrophe in
// "merchants’" is the typographic one and lies outside ASCII; in UTF-8 it takes three bytes, so
// code that measures or wraps these strings by char counts more units than there are letters.
constexpr const char* kPatrol[] = {
    "Keeping our support and trading lines safe is crucial for winning this war. Your mission is a standard "
    "three NavPoint patrol in this system. Engage and destroy any enemy spacecraft you encounter.",
    "Traders have been nervous lately. Fly a patrol through the three NavPoints of this system and show them "
    "our flag. Destroy anything that opens fire on you.",
    "Routine duty today, pilot. Check the three NavPoints of your route in the order given and report "
    "anything unusual. Destroy any hostile ship that crosses your path.",
    "Our regular patrol pilot is in the sick bay, so we need you to fly his route: three NavPoints, one after "
    "the other. Keep your eyes open.",
    "The merchants’ guild has asked for more patrols in this system. Start at the first NavPoint, continue to "
    "the second and end your flight at the third. A visible presence should keep the pirates away.",
    "Young pilots learn this system by flying its patrol routes. Yours leads past three NavPoints. Keep your "
    "eyes on the sensors and your hands on the triggers.",
    "We have had no contact with three of our sensor buoys since this morning. Probably a technical fault, "
    "but fly past each NavPoint in turn and make sure.",
    "A patrol through this system is due. Visit the three NavPoints one after the other, and drive off "
    "anything that does not belong there.",
    "Smugglers like to use the quiet corners of this system. Fly the three NavPoints of your route and let "
    "them know that this system is watched.",
    "Your mission is a standard three NavPoint patrol. Nothing exciting is expected, but stay alert. You will "
    "be paid once you reach the last NavPoint.",
};

// The pilot is not handed the cargo. Where the texts say how to get it, he loads or buys it
// himself, and at index 3 and 7 the job is done by selling it at the destination. No text gives an
// amount or a date, so the same words fit any good and any quantity shown beside them. Some do tie
// the destination to the neighbourhood ("A settlement in this system" at index 6), which would
// read wrongly for a delivery to another system; many texts of kSupply speak of friendly or own
// systems instead.
constexpr const char* kTransport[] = {
    "In order to provide supplies for our outposts, we need you to transport goods to the location named "
    "below. You can buy them wherever you like, but get these goods shipped fast.",
    "One of our outposts is running short of supplies. Buy the goods specified below wherever the price is "
    "right and deliver them to the location named below.",
    "A small colony depends on regular deliveries, and the last freighter never arrived. Take its place: get "
    "the goods listed below and bring them to their destination.",
    "We have an order for you, pilot. Purchase the goods specified below and sell them at the location named "
    "below. The sooner they arrive, the better.",
    "The local administration needs fresh stock for its warehouses. Load the goods named below in any market "
    "and ship them to the location given.",
    "Our supply officer has sent us a list. Fill your hold with the goods on it and deliver them to the "
    "location below. Where you buy them is up to you.",
    "A settlement in this system needs a delivery, and our own transports are all busy. Bring the goods "
    "specified below to the location named below.",
    "This is a plain transport job. Buy the goods listed below, fly them to their destination and sell them "
    "there. We pay well for reliable pilots.",
    "The people at the location named below are waiting for their goods. Get them shipped fast, and do not "
    "let pirates get their hands on your cargo.",
    "Trade keeps this system alive. We need the goods specified below delivered to the location named below "
    "before the local stocks run out.",
};

// Every text here warns that the target is larger or heavier than usual, while none in
// kSearchAndDestroy says so. That difference is what separates the two sets, so a new text must
// mention the size of the enemy, or the player gets no hint of the harder fight. Index 0, 1, 3 and
// 8 also promise better pay for the risk, which holds only as long as this type is paid above the
// ordinary hunt.
constexpr const char* kAmbush[] = {
    "We have a situation here. An enemy capital ship has jumped into the system and is causing trouble. Your "
    "mission is to make sure that these troubles stop. We know this ship is bigger than yours, so we are "
    "willing to pay you kindly. We also believe that you can succeed.",
    "An enemy ship much bigger than yours has been sighted in this system. Find it at the position below and "
    "destroy it. We know it is a lot to ask, and we pay accordingly.",
    "A heavy enemy vessel is lying in wait for our convoys. It outguns you, so use surprise: strike first, "
    "strike hard, and bring it down.",
    "We have a capital ship on our sensors. None of our regular patrols can take it on. You can. Your reward "
    "will reflect the risk.",
    "An enemy warship of a larger class has been raiding our supply lines. Ambush it at the location below "
    "before it moves on.",
    "This is a dangerous job, pilot. The ship you are hunting is bigger and better armed than yours. Pick "
    "your moment and make it count.",
    "The enemy thinks their big warship is untouchable in this system. Prove them wrong. Surprise it at the "
    "position given and send it to the scrap yards.",
    "A large hostile vessel is refuelling in this system, and it is slow while it does so. Attack now, before "
    "it is ready to fight back.",
    "We would not send you against a ship this size if we had a choice. We do not. Find it, ambush it and "
    "destroy it. The pay is generous.",
    "Intelligence has tracked a heavy enemy warship to the location below. Catch it off guard; in a fair "
    "fight it would have the upper hand.",
};

// No text gives a position. The target may be in this system or a nearby one, and eight of the ten
// send the pilot to his ship sensors to find him; index 6 and 9 leave the method open. The target
// is always one man: "he" and "his" are fixed words, not markers, so a wanted woman or a group
// would not fit any text. Index 0 and 2 accept him dead or alive, which is the contrast to
// kAbduction, where he has to survive.
constexpr const char* kBounty[] = {
    "Your mission is to look for a certain criminal that has been raiding our support lines in the past. Use "
    "your ship sensors to detect him. He can be in this system or in a system nearby. We want this man dead "
    "or alive.",
    "A wanted pirate has been spotted in this part of space. Track him down with your ship sensors and bring "
    "him to justice. He may be in this system or in one nearby.",
    "There is a price on the head of a notorious raider. Scan every ship you meet; sooner or later he will "
    "show up on your sensors. Dead or alive, we pay.",
    "The courts have sentenced a pirate captain in his absence. Your task is to carry out the sentence. Use "
    "your sensors to find his ship and destroy it.",
    "A criminal who has plundered our convoys for months is hiding somewhere close. Ask around, keep your "
    "sensors open and hunt him down.",
    "We have a bounty for you. The target is a ruthless pirate who flies a strong ship. Find him with your "
    "ship sensors and make sure he never raids again.",
    "Merchants have pooled their money for a bounty on a pirate who has ruined many of them. Find him in this "
    "system or a nearby one and destroy his ship.",
    "A pirate leader has escaped from prison and is back at his old trade. Locate his ship with your sensors "
    "and finish what the prison guards could not.",
    "The man we want has many names and many friends. Do not trust anyone who offers to help. Trust your "
    "sensors, find his ship and destroy it.",
    "Your mission is to hunt down a wanted criminal. He was last seen in this region of space. Every hint you "
    "pick up brings you closer to him.",
};

// The largest set, with 30 texts at index 0 to 29. Code that picks a text must therefore take its
// range from the size of the returned view: a draw fixed at 10 or 20 would never show the last
// ones here, and a draw fixed at 30 would run past the end of the other sets. Index 4, 6 and 17
// tell the pilot to expect several trips, so the wording counts on amounts larger than one hold,
// unlike kTransport, where nothing of the kind is said.
constexpr const char* kSupply[] = {
    "The government needs you to transport the goods specified below to this location. You can buy them "
    "wherever you like, but get these goods shipped fast.",
    "Our forces in a friendly system need fresh supplies. Buy the goods specified below and deliver them to "
    "the location named below.",
    "A large order has come in from one of our own systems. Fill your hold with the goods listed below and "
    "ship them to their destination.",
    "The government is building up its reserves. Purchase the goods specified below wherever you like and "
    "sell them at the location named below.",
    "Our colonies depend on a steady flow of goods. This delivery is a big one, so plan your trips well. The "
    "destination is given below.",
    "A friendly world has asked for help with its shortages. Bring the goods specified below to the location "
    "named below as quickly as you can.",
    "This is a bulk supply run. You will need several loads to finish it. Buy the goods listed below and "
    "deliver them to their destination.",
    "The quartermaster has sent us his list. Everything on it must reach the location named below. Where you "
    "buy the goods is your business.",
    "One of our own systems is expanding fast and needs goods in large numbers. Deliver the goods specified "
    "below to the location named below.",
    "Our warehouses in a friendly system are nearly empty. Restock them: buy the goods specified below and "
    "bring them to the location given.",
    "The government pays well for reliable suppliers. Take on this delivery, ship the goods listed below to "
    "their destination and you will not regret it.",
    "An important project in one of our systems has stalled for lack of goods. Get the goods specified below "
    "there and get the work going again.",
    "We need a trader with a good head for business. Buy the goods named below cheaply, deliver them to the "
    "location named below and collect your pay.",
    "The people of a friendly world are counting on this shipment. The goods are specified below, and so is "
    "the place where they are needed.",
    "Our administration has ordered a large delivery. Buy the goods specified below in any market and take "
    "them to the location named below.",
    "Winter is coming on one of our colony worlds, and their stocks will not last. Bring the goods listed "
    "below before it is too late.",
    "A new settlement needs everything, and it needs it now. Start with the goods specified below and deliver "
    "them to the location named below.",
    "The government wants its reserves in a friendly system topped up. Deliver the goods specified below "
    "there. Several trips may be needed.",
    "This supply run will keep you busy for a while. The goods and their destination are listed below. Fly "
    "safely; pirates love a loaded freighter.",
    "Our supply lines are long, and every trader counts. Buy the goods specified below and ship them to the "
    "location named below.",
    "One of our industrial worlds has run out of goods for its factories. Bring them what they need: the "
    "goods specified below.",
    "A trade agreement must be honoured. Deliver the goods specified below to the location named below, and "
    "our government keeps its word.",
    "The markets in a friendly system are bare. Fill them again with the goods listed below, delivered to the "
    "location named below.",
    "We have a standing order for goods that must reach one of our worlds. This time it is your turn. The "
    "details are below.",
    "A friendly governor has asked for a large delivery. Buy the goods specified below and make sure they "
    "reach the location named below.",
    "Our stockpiles must be ready in case the war spreads. Ship the goods specified below to the location "
    "named below as soon as possible.",
    "It is a long way and a big load, but the pay is worth it. Deliver the goods specified below to the "
    "location named below.",
    "The relief agency of our government needs goods for a friendly world. Buy the goods listed below and "
    "bring them to their destination.",
    "The government needs an independent trader for a large delivery. The goods and the location are "
    "specified below. Buy them wherever you like.",
    "Our economy depends on goods moving between our worlds. Take the goods specified below to the location "
    "named below and keep them moving.",
};

// The destination has to lie in enemy territory: the texts speak of crossing the border, of enemy
// space and of a place behind enemy lines. Nine of the ten ask the pilot to stay unseen or avoid a
// fight, with index 4 the exception, and index 3 goes as far as saying that being spotted loses
// the operation. These are words only, and nothing here enforces them. Index 2 calls the pilot's
// ship small enough to slip through, so it suits light ships and would sound odd to the captain of
// a battleship.
constexpr const char* kSpecialForces[] = {
    "High Command wants to deploy a team of Special Forces at this location. Your mission is to transport the "
    "team safely and quietly. Try to avoid enemy contact.",
    "We need a quiet pilot for a quiet job. Take a Special Forces team across the border to the location "
    "given below. Avoid contact with the enemy at all cost.",
    "A small team of commandos must reach a position behind enemy lines. Your ship is small enough to slip "
    "through. Get them there without being seen.",
    "High Command has a delicate task: deliver a Special Forces unit to the location below. If the enemy "
    "spots you, the whole operation is lost.",
    "Our Special Forces have an appointment in enemy space, and you are their ride. Fly in, drop them at the "
    "location below and get out.",
    "This mission does not exist, and neither does the team you will carry. Take them to the position below, "
    "quietly and without a fight.",
    "A team of saboteurs must reach a target beyond the jump point. Transport them safely and quietly. Do not "
    "engage unless you have no choice.",
    "Intelligence needs people on the ground in enemy territory. Carry our Special Forces team to the "
    "location given and keep your weapons cold.",
    "The enemy watches the border closely, so this will not be easy. Get our team of specialists to the "
    "location below undetected.",
    "We are sending a Special Forces squad on a raid deep in enemy space. Your job is to get them there in "
    "one piece. Stay out of sight.",
};

// These texts are true only while a battle is being fought close to where the offer is posted.
// They name neither the system nor the commander and carry no markers, so one wording serves every
// campaign, and the place has to come from the location shown beside the text. The order itself is
// just to fly there and report. Fighting is announced as something that follows, through the new
// missions waiting there, so a text that asks for a kill does not belong in this set.
constexpr const char* kReportForDuty[] = {
    "As you may have heard in the news there is a major battle going on in a nearby system. You are ordered "
    "to report for duty at the local battlegroup commander. Many new missions and tasks await you!",
    "A major battle is raging in a nearby system, and the battlegroup commander there needs every pilot he "
    "can get. Report to him for duty.",
    "You are needed at the front. Fly to the location below and report to the local battlegroup commander. "
    "Plenty of work awaits you there.",
    "Our forces in a nearby system are fighting hard. Report for duty at the location named below and put "
    "your ship at the commander’s disposal.",
    "The war has come close. High Command orders you to join the battle in a nearby system. Report to the "
    "battlegroup commander at the location below.",
    "The battlegroup commander in a nearby system has asked for reinforcements. That means you, pilot. Report "
    "to him as soon as you can.",
    "A campaign is being fought nearby, and it will be decided by pilots like you. Report for duty at the "
    "location below; new orders are waiting there.",
    "Reinforcements are needed at the front. Set a course for the location given below and report to the "
    "commander in charge of the battle.",
    "You have been assigned to the battlegroup fighting in a nearby system. Report for duty there. Many "
    "missions and tasks await you.",
    "Every ship counts in the battle that is going on nearby. Report to the local commander at the location "
    "below and help us win it.",
};

// The wartime counterpart of kSearchAndDestroy: one enemy ship to be destroyed, often before it
// can report home. No text says that the ship is bigger than the pilot's, because that warning is
// what marks kAssault. Keep it that way when adding texts, since an offer that starts as this type
// can end as the other, and the briefing is then the player's clue to which of the two he is
// taking.
constexpr const char* kStrike[] = {
    "We have located an enemy patrol investigating our positions. It is your mission to attack the enemy ship "
    "and make sure he can’t make a call home.",
    "An enemy warship is probing our defences in this system. Attack it at the position given below and make "
    "sure it never reports back.",
    "Our scouts have found an enemy ship spying on our positions. Strike fast and hard; it must not escape to "
    "warn its fleet.",
    "The enemy has sent a patrol into this system. Intercept it at the location below and destroy it before "
    "it can call for help.",
    "An enemy ship is shadowing our battlegroup. Take it out quickly, before it can pass on what it has seen.",
    "We have a clear shot at an enemy patrol ship. Fly to the location below, attack it and send it to the "
    "scrap yards.",
    "An enemy vessel has been marking targets for its fleet. Destroy it, and their next attack will be fired "
    "blind.",
    "Sensors show an enemy ship on reconnaissance in this system. Your orders: attack it and destroy it. "
    "Nobody must be left to tell the tale.",
    "The enemy is testing our lines with a single warship. Answer them. Strike at the position below and "
    "bring it down.",
    "A fast enemy ship is scouting our positions. It is your mission to catch it at the location below and "
    "destroy it before it calls home.",
};

// As in kPatrol, each text promises exactly three NavPoints, so the two sets must change together
// if the length of a route changes. The difference lies in the fighting: index 0, 1, 5 and 8 leave
// it to the pilot's discretion, and index 5 and 9 say outright that the route comes first. The
// wording thus measures success by the points visited and not by ships destroyed. A text that
// demands kills would promise a different mission.
constexpr const char* kCombatPatrol[] = {
    "One of the most important rules of warfare is to know the position of the enemies fleet. Your mission is "
    "to fly a patrol investigating three NavPoints. You have permission to engage at your discretion.",
    "The enemy is moving in this system and we need to know where. Fly a patrol past three NavPoints and "
    "engage at your discretion.",
    "Our battlegroup needs fresh information about enemy movements. Visit the three NavPoints of your route "
    "and report what you find.",
    "Enemy ships have been seen near our positions. Patrol the three NavPoints given and drive off any "
    "hostile that you meet.",
    "This is a combat patrol, pilot: three NavPoints in contested space. Keep your shields up and your eyes "
    "on the sensors.",
    "We need a pilot to sweep three NavPoints of this system for enemy scouts. Engage at your discretion, but "
    "complete the route.",
    "Knowing the enemy’s position wins battles. Fly the three NavPoints of your patrol and find out where "
    "they are hiding.",
    "The front is moving, and our maps are out of date. Patrol the three NavPoints of your route and bring us "
    "back a clear picture.",
    "An enemy fleet could be gathering in this system. Check the three NavPoints of your patrol route. You "
    "may engage at your discretion.",
    "Fly a three NavPoint patrol through the combat zone. Any enemy ship you find is fair game, but the "
    "patrol comes first.",
};

// The speaker stands at the receiving end. Index 0 and 2 want the goods brought "here", and index
// 7 speaks of "the battle here", so the destination has to be in the system whose battlegroup
// posts the offer. With a destination elsewhere those three texts would point the pilot to the
// wrong place. Index 0, 1 and 8 send him to a friendly system to buy, which means the goods are
// not expected to be on sale at the front. As in kTransport, no amount appears in the prose.
constexpr const char* kCombatTransport[] = {
    "Our battlegroup is in need of supplies. We’ve lost several of our transporters during the last weeks and "
    "we need you to buy these supplies in a friendly system and get them here as soon as possible.",
    "The front line is running short of supplies. Buy the goods specified below in a friendly system and "
    "bring them to the location named below.",
    "Our battlegroup cannot fight without supplies, and our transporters keep getting shot down. Get the "
    "goods listed below here as fast as you can.",
    "We need a pilot who can fly cargo through a war zone. Buy the goods specified below and deliver them to "
    "our forces at the location below.",
    "The enemy has cut our supply line. Until we can reopen it, independent pilots like you must get the "
    "goods through. The details are below.",
    "Supplies for the front: buy the goods specified below wherever you can and bring them to the location "
    "named below. Expect enemy contact on the way.",
    "Our troops are waiting for a delivery that never came. Fill your hold with the goods listed below and "
    "get them to the front.",
    "The battle here will be won by whoever keeps their ships supplied. Help us: deliver the goods specified "
    "below to the location below.",
    "Every load that reaches the front makes a difference. Buy the goods specified below in a friendly system "
    "and fly them in.",
    "A convoy was lost last night and with it our supplies. Replace them: get the goods listed below to the "
    "location named below.",
};

// Each text makes the target a heavy, large or capital ship, the same signal that kAmbush gives
// outside a campaign. None promises an escort, and index 0, 1, 3 and 8 explain that other forces
// are tied down, so the pilot must expect to fight alone. A text that offers help would raise a
// hope that the rest of the set denies. Texts that promise a battlegroup belong to sets such as
// kSiege and kRaiding.
constexpr const char* kAssault[] = {
    "Code red: An enemy capital ship is closing in on one of our unarmed vessels. All our other forces are "
    "engaged at different positions and you are the only one available. Destroy this ship at all cost but be "
    "careful - it’s bigger than you.",
    "An enemy capital ship is bearing down on our positions in this system. It is bigger than you, but you "
    "are all we have. Destroy it.",
    "Code red: a heavy enemy warship has broken through our lines. Intercept it at the location below and "
    "stop it at all cost.",
    "The enemy has sent one of their big ships against us, and our other forces are tied down. Attack it, and "
    "be careful: it outguns you.",
    "A large enemy vessel is shelling one of our positions. Draw its fire, find its weak spots and bring it "
    "down.",
    "We need someone brave, or mad, to attack the enemy warship at the position below. It is bigger than your "
    "ship. Make it count.",
    "One of our transports is under attack by a heavy enemy ship. Get there fast and destroy the attacker "
    "before our people are lost.",
    "An enemy capital ship leads their advance in this system. Take it out and the rest will falter. It will "
    "not be easy.",
    "All our battleships are engaged elsewhere. That leaves you to face the heavy enemy ship at the location "
    "below. Good luck, pilot.",
    "A big enemy warship has been spotted closing in on the location below. It must not get through. Destroy "
    "it, whatever it takes.",
};

// The quotes around the equipment at index 0, 1, 3 and 7 are acute accents (U+00B4), not
// apostrophes, and index 3 writes a capital S, while index 2, 5, 8 and 9 have the words without
// quotes. A search for one spelling therefore misses the others when the item is renamed. Index 4
// and 6 do not mention the equipment at all. The journey has two legs by the wording, into the
// enemy system and back, as index 0 says with "return here in one piece".
constexpr const char* kInfiltrate[] = {
    "Enemy forces are gathering behind the next jump point. Your mission is to infiltrate the enemy system, "
    "hide close to the sun to jam the enemy sensors, gather as much information as you can and return here in "
    "one piece. Ship ´spy equipment´ required.",
    "We need eyes behind the jump point. Fly into the enemy system, hide close to its sun and record "
    "everything you can. Ship ´spy equipment´ required.",
    "The enemy is preparing something beyond the border. Infiltrate their system with your spy equipment, "
    "gather data and get out alive.",
    "High Command wants to know what the enemy is hiding next door. Slip through the jump point, take "
    "position near the sun and scan their fleet. ´Spy equipment´ required.",
    "This is an intelligence mission. Cross into the enemy system, use the glare of its sun to hide your ship "
    "and listen to their transmissions.",
    "Our spies have gone silent in the neighbouring enemy system. Go there yourself. With spy equipment "
    "fitted, you can do what they could not.",
    "Enemy ships are gathering behind the jump point, and we want numbers. Infiltrate the system, count them "
    "and return in one piece.",
    "Fly to the sun of the enemy system beyond the jump point and jam their sensors while you collect data. "
    "You will need ´spy equipment´ for this.",
    "A quiet flight into enemy space is all we ask. Hide near their sun, scan what you can and come back. "
    "Without spy equipment, do not even try.",
    "The enemy has moved its fleet, and we need to know where. Infiltrate the neighbouring system with your "
    "spy equipment and find out.",
};

// Nine texts promise a route of three NavPoints; index 0 speaks of several mine fields instead.
// The protected ship differs from text to text: an anti-mine vehicle, a convoy, a supply ship, a
// hospital ship, a repair ship. The view handed out carries no hint of which kind a text
// describes, so a caller cannot match the escorted ship to the prose without adding such
// information. A new text is best kept vague about the vessel, as index 9 does with "one of ours".
constexpr const char* kEscort[] = {
    "The enemy has put out several space mine fields in this sector. You will escort an anti-mine vehicle "
    "destroying these threats to our transport ships.",
    "A convoy of our transporters must pass three NavPoints in this system. Escort it and destroy anything "
    "that threatens it.",
    "The enemy has mined our shipping lanes. Escort a mine-clearing vessel past three NavPoints and protect "
    "it while it works.",
    "One of our supply ships needs protection on its route. Fly with it past three NavPoints and keep the "
    "enemy away.",
    "We are moving an important cargo through the combat zone. Your task is to escort it along three "
    "NavPoints. Let nothing through.",
    "A hospital ship is on its way through this system. Escort it past its three NavPoints; the enemy will "
    "not respect its colours.",
    "Escort duty, pilot. Stay close to our transporter on its route of three NavPoints and engage any hostile "
    "that comes near.",
    "A mine-sweeper must clear three NavPoints for our transport ships. It cannot defend itself. That is your "
    "job.",
    "Our engineers are repairing sensor buoys at three NavPoints. Escort their ship and keep the enemy off "
    "their backs.",
    "The enemy likes to pick off lone ships in this system. Escort one of ours along its route of three "
    "NavPoints and make sure it arrives.",
};

// All ten texts fix the route at three points, but index 0 and 5 write "three-point" while the
// others write "three NavPoints". Anyone who changes the number has to look for both forms here,
// and for "three NavPoint patrol" in the patrol sets. What sets this type apart from kCombatPatrol
// is that passing a point is not enough: it must be scanned. Eight texts mention the spy equipment
// this takes, partly with acute accents as quotes and partly without; index 2 and 9 leave it out.
constexpr const char* kRecon[] = {
    "The enemy is jamming our sensors and we urgently need information about the enemy´s position in this "
    "system. Your mission is to fly a three-point recon patrol and scan every NavPoint on your route. ´Spy "
    "equipment´ is required.",
    "Our sensors are being jammed and we are fighting blind. Fly a recon patrol past three NavPoints and scan "
    "each one. ´Spy equipment´ is required.",
    "We need fresh data on enemy positions in this system. Fly your recon route of three NavPoints and scan "
    "everything you find.",
    "A recon mission, pilot: three NavPoints, each to be scanned with your spy equipment. Avoid a fight if "
    "you can; the data is what counts.",
    "The enemy has gone quiet, and that worries us. Scan the three NavPoints of your route with spy equipment "
    "and tell us what they are up to.",
    "Fly a three-point recon patrol and scan every NavPoint on the way. Without ´spy equipment´ fitted, this "
    "mission cannot be done.",
    "High Command needs a clear picture before the next battle. Fly past three NavPoints with your spy "
    "equipment running and record it all.",
    "Enemy jamming has blinded our battlegroup, but your spy equipment can see through it. Scan the three "
    "NavPoints of your route.",
    "Our maps of this system have been useless since the enemy moved in. Scan three NavPoints for us; your "
    "ship needs ´spy equipment´ for this.",
    "We suspect the enemy has set up hidden positions in this system. Fly a recon patrol of three NavPoints "
    "and scan each of them.",
};

// The mission has two points with fixed roles: index 1, 4 and 9 say that the marines board at the
// first NavPoint and land at the second. Swapping the points in the mission data would make these
// three texts send the pilot the wrong way round. Index 0 and 2 promise a strong escort, so the
// type needs one to keep its word. The pilot's part ends with the landing, as index 3 states; the
// ground fight is not his.
constexpr const char* kMarineLanding[] = {
    "One of our marine battalions has been ordered to destroy a ground defense complex. Your mission is to "
    "transport them to this location. You will get a strong escort, but finally it is up to you to get them "
    "there in one piece.",
    "A battalion of marines is waiting to be carried into battle. Pick them up at the first NavPoint and land "
    "them at the second. Keep them alive.",
    "Our marines must take an enemy ground installation. Your task is to transport them to the landing zone. "
    "A strong escort will fly with you.",
    "The ground war needs you, pilot. Transport a marine unit to the landing site. Once they are down, their "
    "fight begins and yours ends.",
    "We are landing troops on an enemy world. Collect the marines at the first NavPoint and fly them to the "
    "drop zone at the second.",
    "A marine battalion has orders to destroy an enemy defence complex. They need a ride. Bring them safely "
    "to the landing zone.",
    "The marines are ready. Get them to the landing site in one piece, and the enemy’s defences on the ground "
    "will fall.",
    "This landing could decide the battle. Pick up our marines and deliver them to the landing zone, whatever "
    "the enemy throws at you.",
    "Our troops will storm an enemy position on the surface, and you will carry them there. Fly fast, fly low "
    "and do not stop for anything.",
    "A marine assault is planned against an enemy planet. Transport the landing force from the first NavPoint "
    "to the second.",
};

// Uses the same two points as kMarineLanding but with the danger reversed: index 1 and 5 put the
// pick-up at the first NavPoint, on the threatened world, and safety at the second. The
// destination must be friendly, or at least neutral as index 0 allows; an enemy system would turn
// the rescue into nonsense. No text states a number of people. Index 2 asks for as many as the
// ship can hold, so the wording fits ships of any size.
constexpr const char* kEvacuation[] = {
    "We have heard reports of enemy plans to use weapons of mass destruction on our citizens. Your mission is "
    "to evacuate civilians and transport them to the closest friendly or neutral system.",
    "Civilians are trapped in a system under attack. Pick them up at the first NavPoint and bring them to "
    "safety at the second.",
    "The enemy is closing in on one of our worlds. Evacuate as many civilians as your ship can hold and take "
    "them to a friendly system.",
    "We have word that the enemy will bombard a populated planet. Get the people out before it happens and "
    "fly them to safety.",
    "Refugees are crowding the spaceports of a world under siege. Take a load of them aboard and carry them "
    "to a safe system.",
    "Our citizens must not become victims of this war. Evacuate them from the first NavPoint and land them "
    "safely at the second.",
    "A colony is in the path of the enemy advance. Help us evacuate it: pick up the civilians and take them "
    "to a friendly world.",
    "Hospitals and schools are being emptied on a threatened world. Your ship is needed to carry the people "
    "to safety.",
    "The battle is lost on the ground, but the people can still be saved. Evacuate the civilians and bring "
    "them to a friendly system.",
    "We must move the population of a threatened planet before the enemy arrives. Pick them up and fly them "
    "to the safety of a friendly system.",
};

// Built like kBounty, with one man to be found in this system or close by, but with the opposite
// ending: every text wants him captured, and index 3 and 7 spell out that a destroyed ship or a
// dead captain is a failure. Texts must not be moved between the two sets for that reason. Nine of
// the ten describe boarding his ship or sending the crew across; index 6 only says to take him by
// force.
constexpr const char* kAbduction[] = {
    "We have received reports of a famous enemy captain engaged in this or a nearby system. Your mission is "
    "to find him and his ship using your ship sensors, board his ship and abduct him.",
    "A famous enemy captain is operating in this region. Find his ship with your sensors, board it and bring "
    "him back to us alive.",
    "Intelligence wants to talk to a certain enemy officer. He commands a warship somewhere nearby. Board his "
    "ship and abduct him.",
    "The enemy captain we are after knows secrets that could end this war. Track his ship down, board it and "
    "take him prisoner. Do not destroy it.",
    "Your mission is an abduction. Locate the enemy captain’s ship with your sensors, disable it and send "
    "your crew across to grab him.",
    "A high-ranking enemy commander is flying in this or a nearby system. We want him alive. Find him, board "
    "his ship and bring him in.",
    "There is an enemy captain whose capture would be worth a fortune to us. Hunt his ship with your sensors "
    "and take him by force.",
    "We know who commands the enemy raids, and he is close. Find his ship, board it and abduct him. A dead "
    "man cannot talk.",
    "An enemy officer is travelling on one of their warships nearby. Board that ship and bring him to us. "
    "Keep him alive at all cost.",
    "High Command has chosen you for a delicate job: the abduction of an enemy captain. Use your sensors to "
    "find his ship, then board it.",
};

// The goal of one half stands in every text, as "50%" at index 0, 3, 6 and 9 and as "half" in the
// others, so a changed goal has to be edited in both forms. By the wording, 20 planets are enough
// out of 40, while 41 need 21, since 20 would fall short of half. The percent sign also means that
// a text must be passed on as data: used as a printf format, "50% of" would be read as a
// conversion and fetch an argument that is not there.
constexpr const char* kAnalysis[] = {
    "Our market analysts require new data. Your mission is to visit at least 50% of all colonized planets and "
    "save their current price data to your ship computer.",
    "Our economists need fresh figures. Visit at least half of all colonized planets and store their current "
    "price data in your ship computer.",
    "The markets are changing fast, and our analysts are falling behind. Collect the price data of as many "
    "colonized planets as you can, at least half of them.",
    "A market study has been commissioned by our government. Your task is to gather the price data of at "
    "least 50% of all colonized planets.",
    "Knowledge is money. Fly from planet to planet and save their current prices to your ship computer until "
    "you have half of all colonized worlds.",
    "Our trade department is preparing a report on the whole galaxy. Visit at least half of the colonized "
    "planets and bring us their price data.",
    "We need to know where prices are heading. Record the market data of at least 50% of all colonized "
    "planets in your ship computer.",
    "This job takes patience rather than guns. Visit colonized planets across the galaxy and store their "
    "price data until half of them are done.",
    "Our analysts want to compare every market in known space. Bring them the current price data of at least "
    "half of all colonized planets.",
    "A long tour of the galaxy awaits you. Save the current prices of at least 50% of all colonized planets "
    "and our analysts will do the rest.",
};

// The target is always the homeworld or home system of the enemy, and no text names it or has a
// marker for it. The words work because the posting faction has one particular enemy in mind; the
// name has to come from the details shown next to the briefing. Index 1 and 7 speak of the pilot's
// battleship, so offering this type to a smaller ship would make them false. kBombingRun covers
// the bombardment of other planets and does name its target.
constexpr const char* kBlitzkrieg[] = {
    "High Command wants to shock the enemy forces. You are to cross the borders, move swiftly through enemy "
    "space, and bombard the enemy homeworld. As you can imagine this is a very dangerous mission, but you "
    "will be highly rewarded.",
    "High Command has planned a lightning strike on the enemy homeworld. Cross the border with your "
    "battleship and bombard it before they can react.",
    "We will take the war to the enemy’s doorstep. Lead a strike deep into their space and attack their "
    "homeworld. It will be the most dangerous mission of your career.",
    "A swift thrust into enemy space could break their will to fight. Move fast, avoid their fleets and hit "
    "their home system hard.",
    "The enemy believes their homeworld is safe. Show them otherwise. Cross the border and bombard their "
    "capital.",
    "Speed is everything. Drive through enemy territory, reach their homeworld and engage the fleet guarding "
    "it. You will be richly rewarded.",
    "Our generals want to shock the enemy. Strike at the heart of their realm, their homeworld, and strike "
    "before they know you are coming.",
    "This will be a daring raid on the enemy homeworld. Their defences will be strong, but a battleship like "
    "yours can break them.",
    "Cross the border, ignore everything on the way and attack the enemy’s home system. High Command expects "
    "heavy resistance.",
    "A blow against the enemy homeworld would echo across the galaxy. Lead the attack, pilot, and make it "
    "count.",
};

// The purpose is a diversion, so the texts set no number of kills and no time; index 8 only asks
// the pilot to hold out as long as he can. Whatever ends the mission has to be told to the player
// outside the prose. The system attacked must not be the one where the main battle takes place,
// since the point is to draw ships away from there, as index 0 explains. Index 6, 14 and 16 assume
// that the pilot commands a battleship.
constexpr const char* kFlanking[] = {
    "In order to take some pressure off our battlegroups, you are to enter the enemy system and immediately "
    "engage any enemy ships in range. Generate a lot noise, draw the enemy’s attention, and divert some of "
    "their forces away from our invasion site.",
    "Our invasion forces need relief. Enter the enemy system and attack anything in range. Keep their ships "
    "busy and away from our battlegroups.",
    "The enemy has pulled ships from this system to reinforce the front. Strike there now and force them to "
    "send them back.",
    "A diversion is needed. Fly into the enemy system, engage their forces and make as much noise as you can.",
    "Draw the enemy’s attention away from our main attack. Enter their system, engage their ships and keep "
    "them fighting you.",
    "Our battlegroups are under pressure. Open a second front: attack the enemy in their own system and "
    "divert some of their forces.",
    "The enemy thinks their rear is safe. Prove them wrong. Enter their system with your battleship and "
    "engage everything you meet.",
    "Strike at the enemy’s flank. Their ships in this system will have to turn and face you, and that is "
    "exactly what we want.",
    "Make the enemy believe a major attack is coming. Enter their system, engage their ships and hold out for "
    "as long as you can.",
    "Every enemy ship that fights you is one that does not fight our invasion fleet. Attack them in their own "
    "system.",
    "We need the enemy to split their forces. Hit them where they do not expect it, in one of their own "
    "systems, and hit hard.",
    "Our invasion has stalled. Take some pressure off our battlegroups by attacking the enemy elsewhere. "
    "Engage all ships in range.",
    "A flanking attack, pilot. Enter the enemy system, engage their defenders and force them to call for "
    "help.",
    "The enemy is concentrating everything on one battle. Give them a second one. Attack their system and "
    "keep them busy.",
    "Your battleship is the perfect bait. Fly into the enemy system, start a fight and draw their reserves "
    "towards you.",
    "Engage the enemy in their own system. The more of their ships you tie down, the easier it will be for "
    "our invasion forces.",
    "High Command wants a distraction. Take your battleship into enemy space and engage any enemy ships you "
    "encounter.",
    "Divert the enemy’s forces: enter their system, attack their ships and make them think our main fleet is "
    "behind you.",
    "The enemy’s reserves are in this system. Engage them there, and they will never reach the battle that "
    "matters.",
    "A bold attack on the enemy flank could turn this war. Enter their system, engage everything in range and "
    "hold your ground.",
};

// All 20 texts name the place through {location} and {system}, and the markers have to be replaced
// by name and at each occurrence. Index 1 holds {system} twice, so replacing only the first would
// leave the second on screen, and index 16 has {system} before {location}, so filling by position
// would swap the names. The values must be bare names: "Beta" turns "the {system} system" into
// "the Beta system", whereas "Beta system" would double the word.
constexpr const char* kSuppression[] = {
    "We’ve heard reports of an uprising at {location} in the {system} system. We cannot allow the citizens to "
    "turn their world over to the enemy, so it will be your mission to get there and restore peace and order. "
    "Most likely, the appearance of your battleship alone will suppress the revolution.",
    "The citizens of {location} in the {system} system have been causing some trouble lately. If this continues, "
    "they might turn their world over to the enemy. Your task is to head to {system} immediately and restore "
    "order. Be prepared for combat if necessary.",
    "Yesterday, guerrilla insurgents on {location} in {system} managed to take over the capitol. We cannot let "
    "this happen. Head there immediately and do whatever is necessary to suppress this rebellion.",
    "As you might have already heard, our government is having some trouble with the citizens of {location} in "
    "{system}. Your battleship has become a symbol for us; set a course for {system} immediately and show them "
    "the might of the High Command.",
    "You might be curious to know that the citizens of {location} in the {system} system are rebelling against "
    "us. Your task is to suppress this rebellion and bring peace and order again. Be prepared to use force if "
    "necessary.",
    "Ten hours ago, there was a mass uprising on {location} in the {system} system. The government and military "
    "there cannot hold them all back. They need our help. Head to {system} immediately and help the government "
    "restore peace.",
    "We’ve tried negotiations; we’ve tried compromise. Nothing would suffice for the citizens of {location}. "
    "They’ve stated that they are going to succeed. You understand that we cannot allow this. Set a course for the "
    "{system} system, and see to it that this rebellion is crushed.",
    "The people on {location} in the {system} system crossed the line today when they declared that they’re going "
    "to secede from the faction. This is treason! Head there now with your battleship and show them the "
    "consequences of their actions.",
    "Insurgent forces at {location} in the {system} system have recently begun armed attacks and bombing runs on "
    "the military there. Apparently, they fail to realize that their world belongs to the High Command. Take your "
    "battleship and suppress this uprising.",
    "You already know that the people on {location} in the {system} system are not on stable grounds with us. "
    "Well, our patience has run out. They’ve pushed this thing too far, and we have a war to fight. Head to "
    "{system} immediately and quench the rebel actions.",
    "After a series of problems, the people on {location} in the {system} system have taken up arms against their "
    "government. We need to put a stop to this before it escalates any further. Take your battleship to {system} "
    "- we hope you will not need to use force.",
    "The citizens of {location} in the {system} system are in revolt! High Command suspects enemy insurgents are "
    "involved, but our first priority is to stop the rebellion. Head to {location} in your battleship and take "
    "whatever steps are necessary.",
    "We have always tolerated peaceful protests on {location} in the {system} system, but recently these have "
    "turned violent. The {location} government has requested military assistance - the presence of your "
    "battleship should help restore order.",
    "We have lost contact with the government of {location} in the {system} system. Their last message said "
    "something about an armed uprising. Head for {location} with your battleship and crush any resistance. Order "
    "must be restored.",
    "A series of miners’ strikes on {location} in the {system} system have escalated into violence. The military "
    "forces of {location} are struggling to hold them back - we believe your battleship will be sufficient to "
    "restore order.",
    "Harsh conditions and recent food shortages have led the citizens of {location} in the {system} system to "
    "revolt. The {location} government is doing all it can but the presence of your battleship is requested. You "
    "may be required to use force.",
    "We are receiving worrying reports from the {system} system - insurgents on {location} have occupied a number "
    "of government buildings. High Command have requested we send a battleship to deal with the situation. Head "
    "for {location} immediately and offer any needed support.",
    "Enemy sympathisers have been gathering support on {location} in the {system} system and yesterday began a "
    "revolt against the government. Head there immediately and do whatever necessary to restore the control of "
    "our government.",
    "Twelve hours ago, anti-government protestors on {location} in the {system} system took up arms and now the "
    "government is under siege. We cannot allow this colony to leave the faction - take your battleship to "
    "{location} and end this uprising.",
    "Since the latest citizen revolt on {location}, High Command have had enough. You are to head for the {system} "
    "system and quell all resistance. Use force if necessary.",
};

// Each of the 20 texts contains {location} and {system} exactly once, though not in a fixed order:
// index 9 and 11 put the system first. A new text should keep both, because the target is named
// only in this way within the prose, and it must use the same spelling with braces, since a
// misspelt marker would be shown to the player as it stands. In contrast to kSuppression the
// planet belongs to the enemy, so the two sets cannot share texts even though their markers agree.
constexpr const char* kBombingRun[] = {
    "High Command wants you to conduct a planetary bombardment of {location} in the {system} system. You will "
    "have to break through many waves of enemy defenses. You will be escorted by a small battlegroup.",
    "The enemy garrison on {location} in the {system} system is the backbone of their defence. Bombard it. "
    "Expect wave after wave of defenders.",
    "Your target is {location} in the {system} system. Fight your way through the orbital defences and drop "
    "every bomb you carry on their military installations.",
    "A bombing run on {location} will cripple the enemy’s hold on the {system} system. A small battlegroup "
    "will fly with you.",
    "The enemy has turned {location} in the {system} system into a fortress. Break its defences from orbit. "
    "You will face many waves of ships before you reach the planet.",
    "Bombard the shipyards of {location}, {system} system. Every ship they cannot build is one we do not have "
    "to fight. Your escort is ready.",
    "Orders for a planetary bombardment: {location} in the {system} system. The enemy will defend it "
    "fiercely. Break through and complete the run.",
    "The fuel depots on {location} keep the enemy fleet in the {system} system flying. Destroy them from "
    "orbit. A small battlegroup will cover you.",
    "Take your battlegroup to {location} in the {system} system and bomb the enemy’s ground defences. Our "
    "invasion troops are counting on you.",
    "The enemy command centre for the {system} system is on {location}. Bombard it and their ships will be "
    "fighting blind.",
    "A bombing run has been ordered against {location} in the {system} system. Waves of defenders stand "
    "between you and the target. Break through them.",
    "Our invasion of the {system} system is held up by the planetary guns of {location}. Silence them with a "
    "bombing run. You will be escorted.",
    "Fly to {location} in the {system} system and bombard the enemy’s barracks. The battle in orbit will be "
    "hard, and so will the defences below.",
    "The defence grid of {location} must fall before our troops can land. Conduct a bombing run on it in the "
    "{system} system, whatever the enemy sends against you.",
    "Intelligence shows that the enemy stores its munitions on {location}. One good bombing run in the "
    "{system} system could end their resistance.",
    "High Command orders the bombardment of {location} in the {system} system. Several waves of enemy ships "
    "will try to stop you. A small battlegroup will help you break through.",
    "The enemy’s sensor stations on {location} see everything we do in the {system} system. Blind them. "
    "Bombard the planet and return.",
    "Break the siege lines around {location} in the {system} system and bomb the enemy’s positions on the "
    "ground. Your battlegroup is waiting for your orders.",
    "The enemy is reinforcing {location}. Hit the planet before the reinforcements are dug in. Bombing run, "
    "{system} system.",
    "A planetary bombardment of {location} in the {system} system will decide this invasion. Fight through "
    "the defenders, reach the planet and finish the job.",
};

// The enemy comes in waves, and the texts tie success to beating them all, not to a single kill.
// No text says how many waves there are, which leaves the mission free to vary the number without
// touching the prose. The place is just "this position" or "the position below", with no markers,
// so these strings can be shown as they are. Many texts address the captain of a battleship, for
// example index 2, 5 and 13, and would not suit a small ship.
constexpr const char* kBattle[] = {
    "Parts of our fleet are engaging an enemy battlegroup and have asked for your assistance. Your mission is "
    "to engage the enemy battlegroup located at this position and destroy all waves of enemy ship coming at "
    "you.",
    "An enemy battlegroup is attacking our forces at this position. Join the fight and destroy every wave of "
    "enemy ships that comes at you.",
    "Our fleet is engaged in a heavy battle and needs your battleship. Fly to the position given and fight "
    "until the enemy is beaten.",
    "The enemy has committed a large force to this system. Meet them at the position below and destroy them, "
    "wave after wave.",
    "A fleet battle is about to begin. Take your place in the line and fight off every enemy ship that "
    "approaches.",
    "Our battlegroup is outnumbered and calling for support. Bring your battleship to the position below and "
    "turn the tide.",
    "The enemy is throwing everything at our positions in this system. Stand with our fleet and destroy all "
    "waves of attackers.",
    "A decisive battle is being fought here, and your battleship can tip the balance. Engage the enemy "
    "battlegroup and destroy it.",
    "Enemy warships are massing at the position below. Attack them before they are ready and break up their "
    "formation.",
    "Our forces have engaged an enemy battlegroup. Join them and fight on until the last enemy wave has been "
    "destroyed.",
    "We need every battleship in this fight. Engage the enemy at the position given and do not retreat while "
    "one of their ships remains.",
    "An enemy task force has entered this system. Meet it with your battleship and destroy it, one wave after "
    "the other.",
    "The battle for this system has begun. Lead your ship into the fight and destroy the enemy battlegroup at "
    "the position below.",
    "Our lines are holding, but only just. Reinforce them with your battleship and destroy every enemy ship "
    "that attacks.",
    "A large enemy force is trying to break through here. Stop them. Engage their battlegroup and destroy all "
    "waves.",
    "High Command has ordered a fleet engagement at the position below. Your battleship will be at the centre "
    "of it.",
    "Wave after wave of enemy ships is coming at our positions. Join the defence and destroy them all.",
    "The enemy fleet is regrouping at this position. Hit them now, while they are vulnerable, and destroy "
    "their battlegroup.",
    "Parts of our fleet are pinned down by the enemy. Fly to their aid and destroy the enemy ships attacking "
    "them.",
    "This battle will be long and hard. Engage the enemy battlegroup at the position below and fight until "
    "every wave is destroyed.",
};

// Every text sends the pilot to a jump point and asks him to hold or block it, so a target of
// another kind, such as a planet, would not match any of them. The place lies in a system next to
// the battle and not in the battle itself. The end is left open: index 0, 2 and 6 speak of further
// orders, with no time or number of kills given. Index 0, 4, 7 and 18 put a small battlegroup
// under the pilot's command, which the mission has to provide.
constexpr const char* kSiege[] = {
    "We have reports that the enemy is heavily supported by a nearby system. Your mission is to fly to this "
    "jump point and hold your position until further orders arrive. A small battlegroup will be put at your "
    "command to assist.",
    "The enemy is supplied through a nearby system. Fly to its jump point, hold your position and stop their "
    "reinforcements from getting through.",
    "A neighbouring system keeps the enemy’s invasion going. Block the jump point there with your battleship "
    "until further orders arrive.",
    "We need to cut the enemy off from their support. Take position at the jump point of a nearby system and "
    "hold it against all comers.",
    "Enemy reinforcements are passing through a nearby system. Lay siege to its jump point with a small "
    "battlegroup under your command.",
    "Hold the jump point of the neighbouring system. Nothing gets through to the battle while you are there.",
    "The enemy relies on supplies from a nearby system. Fly there, seal off the jump point and wait for "
    "further orders.",
    "A small battlegroup is at your command. Lead it to the jump point of a nearby system and keep the enemy "
    "from using it.",
    "Our invasion will succeed only if the enemy gets no help. Besiege the jump point of the neighbouring "
    "system and hold it.",
    "Block the enemy’s supply route. Take up position at the jump point of a nearby system and engage "
    "anything that tries to pass.",
    "The enemy’s reserves will come through a nearby jump point. Be there first, hold the position and "
    "destroy them when they arrive.",
    "Your battleship and a small escort will hold the jump point of a neighbouring system. The siege lasts "
    "until new orders arrive.",
    "Enemy ships are moving through a nearby system to support the battle. Close that route. Hold the jump "
    "point at all cost.",
    "We are laying siege to the enemy’s supply lines. Your part is the jump point of a nearby system. Hold "
    "it.",
    "The enemy is pouring ships into the fight through a neighbouring system. Stop the flow: hold its jump "
    "point with your battlegroup.",
    "Take a small battlegroup to the jump point of the nearby system and hold your ground. Expect heavy "
    "attacks.",
    "Cut the enemy off. Position your battleship at the jump point of the neighbouring system and let nothing "
    "through.",
    "A nearby system is the enemy’s lifeline. Besiege its jump point and hold it until we tell you otherwise.",
    "Hold the jump point of the neighbouring system with the battlegroup put under your command. The enemy "
    "will try to break through.",
    "Our scouts report that the enemy sends supplies through a nearby jump point. Occupy it and hold your "
    "position until relieved.",
};

// The target is a convoy, and capturing a transporter counts like destroying it in index 0, 1, 8,
// 17 and 19, so a rule that pays for kills alone would break the word given there. How much is
// enough differs: index 0 wants all transporters, index 15 as many as possible. Two escorts appear
// in the set, the pilot's own battlegroup (index 0) and the ships guarding the convoy (index 5),
// and a new text should make clear which one it means.
constexpr const char* kRaiding[] = {
    "Our sensors have noticed an enemy supply convoy travelling through a nearby system. Your mission is to "
    "get there and intercept the convoy, destroying or capturing all transporters. You will be escorted by a "
    "small battlegroup.",
    "An enemy supply convoy is on its way through a nearby system. Intercept it and destroy or capture every "
    "transporter.",
    "The enemy is moving supplies to the front through a neighbouring system. Raid their convoy with the "
    "battlegroup at your command.",
    "Our sensors have found an enemy convoy in a nearby system. Attack it and make sure none of its cargo "
    "reaches the front.",
    "Cut the enemy’s supply line. Raid the convoy that is passing through a nearby system, escorted by a "
    "small battlegroup of ours.",
    "Enemy transporters are travelling through a neighbouring system. Hunt them down and destroy them. Their "
    "escort will fight back.",
    "A convoy carrying enemy supplies has been spotted nearby. Fly there with your battlegroup and take it "
    "apart.",
    "The enemy’s invasion force lives on its supply convoys. Raid the one passing through a nearby system and "
    "they will go hungry.",
    "Intercept the enemy convoy in the neighbouring system. Capture what you can, destroy what you cannot.",
    "A rich target awaits you: an enemy supply convoy in a nearby system. Raid it with your battlegroup and "
    "leave nothing behind.",
    "The enemy is sending reinforcements and supplies through a nearby system. Raid their convoy before it "
    "gets through.",
    "Our spies have learned the route of an enemy convoy. It passes through a neighbouring system. Be waiting "
    "there.",
    "Raid the enemy supply lines. A convoy is crossing a nearby system; destroy its transporters and scatter "
    "its escort.",
    "The enemy’s convoys have been moving freely for too long. Attack the one in a nearby system and show "
    "them otherwise.",
    "An enemy convoy is travelling through the neighbouring system. Strike at it with your battleship and its "
    "escort.",
    "Every transporter you destroy weakens the enemy at the front. Raid the convoy in a nearby system and "
    "destroy as many as you can.",
    "The enemy needs supplies badly, and a convoy is on its way. Intercept it in the neighbouring system and "
    "stop it.",
    "Take your battlegroup to a nearby system and raid the enemy convoy there. Capture or destroy all "
    "transporters.",
    "A supply convoy of the enemy is passing close by. Hit it hard, hit it fast and get out before their "
    "fleet arrives.",
    "Our sensors have tracked an enemy convoy to a nearby system. Intercept it, destroy or capture its "
    "transporters and return.",
};

// Only index 1 has markers, {rank} and {name}, with which it addresses the pilot; the other nine
// can be shown as they are. Replacement is therefore needed for this type too, although a test
// that happens to draw another text would not show it. The pair differs from the one in
// kSuppression, so the step that fills in the texts has to know all four names. Index 3, 6, 8 and
// 9 leave the choice between taking the Admiral or his ship and destroying it.
constexpr const char* kFlagship[] = {
    "The enemy’s flagship has been sighted. High Command wants it taken out of this war once and for all. Use all "
    "available forces and bring it down.",
    "{rank} {name}, the hour you have been training for has come. The enemy Admiral’s flagship is within reach. "
    "Lead our forces against it and end this war.",
    "Our spies have learned where the enemy Admiral keeps his flagship. This is the chance we have waited for. "
    "Strike with everything you have.",
    "The enemy flagship is the heart of their fleet. Destroy it, or better still capture it, and their whole war "
    "machine will falter.",
    "Every battleship we have will follow you into this fight. Your target is the enemy Admiral’s flagship. Do not "
    "come back without it.",
    "The enemy Admiral has made a mistake: his flagship is exposed. Attack it with all available forces before he "
    "realises what he has done.",
    "It’s time for a decisive blow against the enemy. We have located their Admiral’s flagship - take him alive "
    "if you can, destroy him if you cannot. Use all available forces to assist you.",
    "This is the final battle. The enemy flagship and its escorts stand between us and victory. Destroy them.",
    "High Command places its whole fleet at your command for one purpose: the enemy Admiral’s flagship. Take it "
    "or destroy it.",
    "The enemy Admiral believes his flagship cannot be beaten. Prove him wrong. Attack with all forces and bring "
    "him to us, alive if possible.",
};

// Takes the array by reference so that the compiler deduces N from its type. Passed as a plain
// pointer the array would lose its length, and each set would need a count kept by hand. For
// kSupply N becomes 30, for kPatrol 10, and adding or removing a text changes N at the next build
// with no other edit. A pointer without a known length does not match the parameter, so a wrong
// call is stopped by the compiler and not by a bad size at run time.
template <std::size_t N>
constexpr std::span<const char* const> Set(const char* const (&texts)[N]) {
  // The view does not copy the texts; it holds the address of the first pointer and the count. The
  // arrays have static storage, so the view and the strings behind it stay valid until the program
  // ends, and no one has to free them. The extent is left dynamic on purpose of the type: a span
  // with a fixed extent of 10 and one of 30 would be different types and could not both be
  // returned by the one function below.
  return std::span<const char* const>(texts, N);
}

}  // namespace

// Returns all texts for a mission type as a view whose valid indices run from 0 to size() - 1, or
// an empty view for a number without a set. The caller chooses one text and replaces the markers
// in a copy of its own, since the characters are constant and shared by all callers. For example,
// mtSupply gives a view of 30, so a random number 47 taken modulo 30 selects index 17. If the
// index is stored with an offer, reordering or removing texts here changes what older offers say.
std::span<const char* const> MissionBriefingTemplates(int type) {
  // The parameter is an int, so a compiler will not warn when a newly added mission type has no
  // case, as it might for an enumeration; the type would quietly get no texts. A new type thus
  // needs two edits here, an array above and a case below. The sets are found by name and not by
  // position, so the order of the arrays and cases is free, and the numeric values behind the
  // names may change without harm. Two names with the same value would not compile.
  switch (type) {
    // Look up the type the offer has once it is built, not the one first drawn. An offer can
    // change from this type to mtAmbush during the build, and a text taken too early would hide
    // the larger enemy. The same holds for mtStrike and mtAssault.
    case mtSearchAndDestroy: return Set(kSearchAndDestroy);
    case mtPatrol: return Set(kPatrol);
    case mtTransport: return Set(kTransport);
    case mtAmbush: return Set(kAmbush);
    case mtBounty: return Set(kBounty);
    // Here N is deduced as 30, three times the size of the sets around it. The caller sees the
    // difference only through size().
    case mtSupply: return Set(kSupply);
    case mtSpecialForces: return Set(kSpecialForces);
    case mtReportForDuty: return Set(kReportForDuty);
    case mtStrike: return Set(kStrike);
    case mtCombatPatrol: return Set(kCombatPatrol);
    case mtCombatTransport: return Set(kCombatTransport);
    case mtAssault: return Set(kAssault);
    case mtInfiltrate: return Set(kInfiltrate);
    case mtEscort: return Set(kEscort);
    case mtRecon: return Set(kRecon);
    case mtMarineLanding: return Set(kMarineLanding);
    // Shares its two-point wording with mtMarineLanding, but the roles of the points differ, so
    // the two cases must not be merged into one set.
    case mtEvacuation: return Set(kEvacuation);
    case mtAbduction: return Set(kAbduction);
    case mtAnalysis: return Set(kAnalysis);
    case mtBlitzkrieg: return Set(kBlitzkrieg);
    case mtFlanking: return Set(kFlanking);
    // From here the briefing is not ready to show: each text of this set and of the next needs the
    // name of a planet and of its system filled in.
    case mtSuppression: return Set(kSuppression);
    case mtBombingRun: return Set(kBombingRun);
    case mtBattle: return Set(kBattle);
    case mtSiege: return Set(kSiege);
    case mtRaiding: return Set(kRaiding);
    // One of these ten texts greets the pilot by rank and name, so both must be at hand before any
    // text of this type is shown.
    case mtFlagship: return Set(kFlagship);
    // A number with no case, negative ones included, gives a view with size 0 and a null data
    // pointer. No listed type can produce that, because an array in C++ has at least one element,
    // so an empty result means an unknown type and nothing else. The caller has to test for it
    // before choosing: a random number modulo size() would divide by zero, and reading element 0
    // would go through the null pointer.
    default: return {};
  }
}
