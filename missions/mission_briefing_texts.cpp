#include "missions/mission_briefing_texts.h"

#include <cstddef>

#include "state/records.h"

// Every set is told by the command of the faction that posts the mission,
// speaking to the pilot. Text 1 of each set is the oldest; later texts were
// added for variety and name the facts of the job.

namespace {

constexpr const char* kSearchAndDestroy[] = {
    "We have reports of merchant ships disappearing in this system. Intelligence suggests that this is due to "
    "pirate activity. Your mission is to investigate this issue and destroy all hostiles should you encounter any.",
    "A hostile {ship} has been sighted near {location} in the {system} system. It flies {faction} colours and has "
    "already fired on two of our freighters. Find it and destroy it. We have set aside {reward} for the job.",
    "Traffic control at {location} reports an unidentified {ship} lurking in the shadow of the planet. We want the "
    "space lanes of {system} clear again. Hunt this ship down and send it to the scrap yards. Your pay: {reward}.",
    "Three mining barges failed to report in near {location} last night. An enemy {ship} in {faction} colours was seen leaving the "
    "area at full speed. Head there, pick up its trail and make sure it never troubles our miners again.",
    "Our patrols are stretched thin, and an enemy {ship} in {faction} colours has taken advantage of it. It has been harassing "
    "civilian traffic around {location}. Go there and remove it. Command will pay {reward} on confirmation of the "
    "kill.",
    "This is a simple search and destroy job. Target: one {ship} in {faction} colours. Last known position: {location}, "
    "{system} system. Engage on sight and do not let it slip away into hyperspace.",
    "Merchants refuse to fly to {location} since a hostile {ship} began stopping and plundering their ships. The "
    "economy of {system} cannot afford this for long. Clear the route and collect {reward}.",
    "Sensor buoys near {location} picked up weapons fire yesterday. We believe an enemy {ship} in {faction} colours ambushed one of "
    "our couriers. Find the attacker and destroy it before it strikes again.",
    "A crew in {faction} colours, flying a ship of the {ship} class, has been seen scanning the cargo of every ship that passes {location}. We do not "
    "know what they are looking for, and we do not intend to find out. Destroy them.",
    "Several emergency beacons went silent near {location} in the {system} system. Everything points to an enemy "
    "{ship} in {faction} colours. Investigate, and if you meet it, blow it out of space. Reward: {reward}.",
    "Local authorities at {location} have asked for help: a hostile {ship} keeps slipping past their defences. You "
    "are faster and better armed. Track it down and put an end to its career.",
    "Insurance companies are complaining about the losses in the {system} system, and so are we. The culprit is "
    "an enemy {ship} in {faction} colours operating near {location}. Destroy it and {reward} is yours.",
    "Word has reached us that an enemy {ship} is using {location} as a hiding place between its raids. Fly there, "
    "flush it out and destroy it. Take no unnecessary risks, but do not come back without the kill.",
    "An enemy {ship} flying {faction} colours attacked a passenger liner near {location} this morning. Luckily the liner "
    "escaped. Make sure the attacker does not get a second chance.",
    "Our listening posts have intercepted transmissions from an enemy {ship} in {faction} colours near {location}. It seems to be "
    "waiting for easy prey. Give it something it did not expect. Command pays {reward} for its destruction.",
    "Another freighter lost near {location}. That makes four this month. We know a ship of the {ship} class is behind it. Your "
    "orders are to patrol the area, find that ship and destroy it.",
    "The governor of {location} has offered a reward for the head of the crew of an enemy {ship} in {faction} colours that has been "
    "terrorising the {system} system. We add our own share: {reward} in all. Happy hunting.",
    "We need a pilot who does not ask many questions. One {ship} near {location} has been giving us trouble; "
    "officially it does not exist. Make sure it stops existing for real.",
    "Cargo haulers on the route to {location} report being shadowed by a ship of the {ship} class. Before it attacks anybody, we "
    "want it gone. Find it in the {system} system and destroy it.",
    "An enemy {ship} in {faction} colours has been spotted taking on fuel near {location}. It will not stay long. Get there quickly, "
    "engage it and bring it down. {reward} awaits you on your return.",
};

constexpr const char* kPatrol[] = {
    "Keeping our support and trading lines safe is crucial for winning this war. Your mission is a standard three "
    "NavPoint patrol in this system. Engage and destroy any enemy spacecraft you encounter.",
    "Traders have been nervous lately. Fly a patrol through the {system} system and show them our flag: first "
    "{nav1}, then {nav2}, and finally {nav3}. You will be paid {reward} when you reach the last NavPoint.",
    "Routine duty today, pilot. Check the NavPoints at {nav1}, {nav2} and {nav3} in this order and report anything "
    "unusual. Destroy any hostile ship that crosses your path.",
    "Our regular patrol pilot is in the sick bay, so we need you to fly his route through {system}. The NavPoints "
    "are {nav1}, {nav2} and {nav3}. Pay: {reward}.",
    "The merchants’ guild has asked for more patrols in this system. Start at {nav1}, continue to {nav2} and end "
    "your flight at {nav3}. A visible presence should keep the pirates away.",
    "Young pilots learn this system by flying its patrol routes. Yours leads from {nav1} via {nav2} to {nav3}. "
    "Keep your eyes on the sensors and your hands on the triggers. {reward} on completion.",
    "We have had no contact with our sensor buoys at {nav1}, {nav2} and {nav3} since this morning. Probably a "
    "technical fault, but fly past each of them in turn and make sure.",
    "A patrol through the {system} system is due. Visit {nav1}, {nav2} and {nav3}, one after the other, and drive "
    "off anything that does not belong there. The pay is {reward}.",
    "Smugglers like to use the quiet corners of this system. Fly the three NavPoints {nav1}, {nav2} and {nav3} and "
    "let them know that this system is watched.",
    "Your mission is a three NavPoint patrol: {nav1} first, {nav2} second, {nav3} last. Nothing exciting is "
    "expected, but stay alert. The {reward} is paid once you reach {nav3}.",
};

constexpr const char* kTransport[] = {
    "In order to provide supplies for our outposts, we need you to transport goods to the location named below. "
    "You can buy them wherever you like, but get these goods shipped fast.",
    "The colonists of {location} are running short of {good}. Bring {units} units to {location} in the {system} "
    "system and sell them there. You will receive {reward} once the last unit is delivered.",
    "A trading house at {location} has placed an order for {units} units of {good}. Buy them wherever the price "
    "suits you and deliver them to {location}. The house pays {reward} on delivery.",
    "Our depot at {location} needs to be restocked. We require {units} units of {good} there, as soon as you can "
    "manage. Your fee for the run is {reward}.",
    "This is a plain cargo run: {units} units of {good} to {location}, {system} system. Pick up the goods at any "
    "market you like. Payment of {reward} on arrival of the full load.",
    "The stocks of {good} at {location} have run dry and the local market is in uproar. Ship {units} units there "
    "and sell them, and {reward} is yours.",
    "A construction crew on {location} is waiting for {units} units of {good}. Without them the work stops. Buy the "
    "goods and get them to {location} in the {system} system.",
    "We have a contract for you. Deliver {units} units of {good} to {location}. Where you buy them is your "
    "business; when they arrive is ours, so do not waste time. Pay: {reward}.",
    "The hospital on {location} has asked us for help, and they need {good}: {units} units of it. Take them to "
    "{location} and sell them there. The reward is {reward}.",
    "Our quartermaster at {location} wants {units} units of {good} in stock before the end of the month. Buy them "
    "wherever they are cheap and deliver them to {location}. You earn {reward}.",
};

constexpr const char* kAmbush[] = {
    "We have a situation here. An enemy capital ship has jumped into the system and is causing trouble. Your "
    "mission is to make sure that these troubles stop. We know this ship is bigger than yours, so we are willing "
    "to pay you kindly. We also believe that you can succeed.",
    "An enemy {ship} in {faction} colours has taken position near {location}. It outclasses your ship, so you will have to rely on "
    "surprise. Lie in wait, strike first and strike hard. The reward of {reward} reflects the danger.",
    "Intelligence says a heavy {ship} in {faction} colours will pass {location} in the {system} system. It is bigger "
    "than anything we have in the area except you. Ambush it there and destroy it.",
    "You will be outgunned, pilot: the target is an enemy {ship}, last seen near {location}. But a well-placed "
    "ambush can bring down any ship. High Command offers {reward} for its destruction.",
    "An enemy {ship} has been bullying our patrols around {location}. None of them could stand up to it. Wait for "
    "it at {location}, take it by surprise and finish it off.",
    "We have learned the route of an enemy {ship} in {faction} colours. It will stop near {location} for repairs. It is bigger than "
    "your ship, but it will not be ready for a fight. Attack it there. Your reward: {reward}.",
    "This is no mission for the faint-hearted. An enemy {ship} flying {faction} colours, larger than your own vessel, is "
    "operating near {location}. Set up an ambush and send it to the bottom of the gravity well.",
    "Our scouts found an enemy {ship} in {faction} colours hiding near {location} in the {system} system. It is a big ship and well "
    "armed. Catch it unaware and destroy it. We pay {reward}, and we pay it gladly.",
    "A heavy enemy {ship} is escorting nothing and attacking everything near {location}. Our smaller ships cannot "
    "touch it. We believe that you can. Prepare an ambush and take it down.",
    "The {ship} near {location} is the biggest threat in the {system} system right now. Fighting it in the open "
    "would be suicide, so strike from ambush. {reward} is waiting for the pilot who brings it down.",
};

constexpr const char* kBounty[] = {
    "Your mission is to look for a certain criminal that has been raiding our support lines in the past. Use your "
    "ship sensors to detect him. He can be in this system or in a system nearby. We want this man dead or alive.",
    "The pirate known as {target} has a price on his head: {reward}. He flies a ship of the {ship} class and was last reported in the "
    "{system} system. Watch your sensors, find his ship and destroy it.",
    "{target} has robbed one convoy too many. Our informants place him and his {ship} in the {system} system. Use "
    "your sensors to find him, and collect the bounty of {reward}.",
    "Wanted: the criminal called {target}, captain of a ship of the {ship} class. He was seen in the {system} system a few days ago. "
    "Talking to other captains there may help you find him. Bounty: {reward}.",
    "A bounty of {reward} has been posted on {target}. He is dangerous and his {ship} is well armed. Look for him "
    "in the {system} system, and do not expect him to surrender.",
    "The raider {target} has killed three of our pilots. We want him gone. His ship is a ship of the {ship} class, and his hideaway "
    "is somewhere in the {system} system. Track him on your sensors and end this.",
    "Every merchant in the sector knows the name {target}. It is time they forgot it. Find his {ship} in the "
    "{system} system and destroy it. The bounty stands at {reward}.",
    "We have intelligence that {target} is taking on supplies in the {system} system. His {ship} will not stay "
    "there forever. Search the contacts on your sensor screen and hunt him down.",
    "Bounty hunters are wanted for the pirate {target}. He commands a ship of the {ship} class and has been seen in the {system} "
    "system. Ask around, scan every ship you meet and claim {reward} when he is dead.",
    "{target} escaped from prison last month and is back at his old trade, raiding our supply lines in a ship of the {ship} class. "
    "Our last report places him in the {system} system. Bring his career to an end.",
};

constexpr const char* kSupply[] = {
    "The government needs you to transport the goods specified below to this location. You can buy them wherever "
    "you like, but get these goods shipped fast.",
    "Our fleet base at {location} in the {system} system needs {units} units of {good}. Buy them wherever you like "
    "and deliver them there. The government pays {reward}.",
    "A large supply order has come in from {location}: {units} units of {good}. This is a big job, so plan your "
    "runs well. Payment on completion: {reward}.",
    "The garrison of {location} is short of {good}. Deliver {units} units to {location}, {system} system, and sell "
    "them there. It may take several trips, but the pay of {reward} makes it worth your while.",
    "We are stockpiling {good} at {location} for the months ahead. We need {units} units in all. Where you buy them "
    "is up to you. The government pays {reward} for the complete delivery.",
    "The shipyards of {location} cannot keep up production without {good}. Bring them {units} units and help us keep "
    "the fleet flying. Your reward: {reward}.",
    "Food riots are feared on {location} if the supply situation does not improve. We need {units} units of {good} "
    "delivered there. Get them to the {system} system quickly.",
    "The government has signed a supply contract for {location} and you are the pilot to fulfil it: {units} units "
    "of {good}. The contract is worth {reward} to you.",
    "Our strategic reserves at {location} are running low. Deliver {units} units of {good} there. You may buy them "
    "anywhere in known space.",
    "A new colony near {location} depends on outside help for now. Take {units} units of {good} to {location} in "
    "the {system} system. The colony administration pays {reward}.",
    "The ministry of supply has a job for a pilot with a large cargo bay. Haul {units} units of {good} to "
    "{location}. Take as many trips as you need, but do not dawdle.",
    "Winter has come early on {location}, and with it a shortage of {good}. Ship {units} units there before the "
    "situation gets out of hand. We pay {reward}.",
    "Our factories on {location} have stopped for lack of {good}. Every day costs us dearly. Deliver {units} units "
    "to {location} and the government will pay you {reward}.",
    "The military governor of {location} has requested {units} units of {good}. We need a reliable pilot for the "
    "job, and your record speaks for you. Deliver them to the {system} system.",
    "This is a government supply contract: {units} units of {good}, destination {location} in the {system} system. "
    "The goods can be bought anywhere. The fee is {reward}.",
    "A convoy carrying {good} to {location} was lost last week. We need you to replace its cargo: {units} units. "
    "Buy the goods and deliver them, and {reward} is yours.",
    "Trade with {location} has collapsed and the local market is empty of {good}. Bring {units} units and sell them "
    "there to get the economy of {system} back on its feet.",
    "The government wants {units} units of {good} at {location} by the end of the season. It is a long haul, and "
    "we pay accordingly: {reward}.",
    "Our engineers on {location} have run out of {good}. Construction of the new orbital docks cannot continue "
    "without it. Deliver {units} units there.",
    "The refugee camps on {location} need {good}, {units} units of it. The government has agreed to pay {reward} to "
    "the pilot who brings them in.",
    "We have been asked to help our allies at {location} with {units} units of {good}. Buy them where you can and "
    "deliver them to the {system} system. The reward is {reward}.",
    "The supply office has a standing order for {location}: {units} units of {good}. You may deliver in as many "
    "loads as you like, as long as the whole order arrives.",
    "Prices of {good} on {location} have gone through the roof. The government wants to calm the market with "
    "{units} units from outside. Deliver them and earn {reward}.",
    "The navy depot at {location} in the {system} system is to be restocked with {units} units of {good}. This is "
    "a priority order. Do not let us down.",
    "A new research station near {location} has ordered {units} units of {good}. They are not patient people. Get "
    "the goods shipped fast, and {reward} will be transferred to your account.",
    "The government has promised {location} {units} units of {good}, and promises must be kept. You are to deliver "
    "them to the {system} system. Your fee: {reward}.",
    "Our stores on {location} were damaged in an accident and we lost all our {good}. Replace them: {units} units "
    "delivered to {location}. Buy them anywhere you like.",
    "We need a trader with a big ship and a bit of patience. The job: {units} units of {good} for {location}. The "
    "pay: {reward}. The deadline: the sooner, the better.",
    "The outposts around {location} are supplied from there, and the stock of {good} is gone. Deliver {units} units "
    "to {location} in the {system} system to keep the outposts going.",
    "Here is a supply job worth {reward}: carry {units} units of {good} to {location} and sell them there. The "
    "government does not mind where you buy them, but it does mind delays.",
};

constexpr const char* kSpecialForces[] = {
    "High Command wants to deploy a team of Special Forces at this location. Your mission is to transport the "
    "team safely and quietly. Try to avoid enemy contact.",
    "A Special Forces team is waiting in your cargo bay. Take them to {location} in the {system} system without "
    "drawing attention. Once they are delivered, {reward} is yours.",
    "We need eyes and hands behind enemy lines. Fly our commandos to {location}, {system} system, and drop them "
    "there. Avoid every fight you can; the team must not be discovered.",
    "Your passengers on this trip do not exist, and neither does this mission. Bring them to {location} in the "
    "{system} system quietly. The pay is {reward}, and it is paid in silence too.",
    "A team of saboteurs must reach {location} before the enemy reinforces the {system} system. Get them there in "
    "one piece. Run from every enemy you meet.",
    "High Command plans a surprise behind the border. The first step is yours: deliver a Special Forces team to "
    "{location}. Fly quietly, and do not stop for anything.",
    "Our agents at {location} have asked for support. You will transport a squad of Special Forces to the {system} "
    "system. Stay away from enemy patrols. Reward: {reward}.",
    "This is a covert insertion. Destination: {location}, {system} system. Cargo: eight very quiet men with very "
    "loud weapons. Make sure nobody sees you drop them off.",
    "A Special Forces unit has to be landed at {location} in the {system} system. If the enemy learns of them, the "
    "whole operation is lost. Avoid contact at all costs.",
    "Deliver our commando team to {location} and get out again. The {system} system is hostile territory, so keep "
    "your sensors busy and your guns cold. {reward} on delivery.",
};

constexpr const char* kReportForDuty[] = {
    "As you may have heard in the news there is a major battle going on in a nearby system. You are ordered to "
    "report for duty at the local battlegroup commander. Many new missions and tasks await you!",
    "The fighting in the {system} system needs every pilot we can spare. Report to the battlegroup commander at "
    "{location} as soon as possible. There is plenty of work waiting for you there.",
    "Orders from High Command: you are assigned to the battlegroup in the {system} system. Report at {location}. "
    "You will receive {reward} for your transfer.",
    "Our forces in the {system} system are under heavy pressure. Fly to {location} and report for duty. The local "
    "commander will give you your next orders.",
    "The battle for {system} has begun, and you are needed at the front. Report to the command post at {location}. "
    "Good luck, pilot.",
    "A major battle is raging in the {system} system. The commander there has asked for experienced pilots, and "
    "your name was on the list. Report to {location} immediately.",
    "You are hereby transferred to the front. Report at {location} in the {system} system, where the battlegroup "
    "commander has many new tasks for you. Transfer bonus: {reward}.",
    "The {system} campaign will decide much of this war. Join our forces there: report for duty at {location}, "
    "and help us turn the tide.",
    "Every ship counts in the {system} system right now. Set a course for {location} and report to the local "
    "battlegroup commander. Your bonus of {reward} will be paid on arrival.",
    "News from the front is not good. We are sending every available pilot to the {system} system. You are to "
    "report at {location}. Many missions await you there!",
};

constexpr const char* kStrike[] = {
    "We have located an enemy patrol investigating our positions. It is your mission to attack the enemy ship and "
    "make sure he can’t make a call home.",
    "An enemy {ship} is scouting our lines near {location}. Strike before it can report what it has seen. High "
    "Command pays {reward} for its destruction.",
    "Our sensors have picked up an enemy {ship} in {faction} colours near {location} in the {system} system. Its crew must not get "
    "back to their base. Attack and destroy it.",
    "A lone {ship} in {faction} colours is sitting near {location}, watching our every move. Take it out quickly, "
    "before it calls for reinforcements.",
    "We need a quick strike against an enemy {ship} at {location}. Get in, destroy it, get out. The reward is "
    "{reward}.",
    "The enemy has sent a ship of the {ship} class to test our defences at {location}. Show them that the test failed. Destroy it "
    "before it leaves the {system} system.",
    "An enemy {ship} in {faction} colours has been spotted mapping our minefields near {location}. It must not return home with that "
    "data. Engage and destroy it. Pay: {reward}.",
    "Strike order: one enemy {ship}, position {location}, {system} system. Destroy it before it can warn the "
    "enemy fleet.",
    "An enemy {ship} is shadowing our supply ships near {location}. Attack it and make sure its captain never makes "
    "his report. High Command will pay {reward}.",
    "We have caught an enemy {ship} in {faction} colours out of formation near {location}. It is alone and far from help. Strike now, "
    "while we have the chance.",
};

constexpr const char* kCombatPatrol[] = {
    "One of the most important rules of warfare is to know the position of the enemies fleet. Your mission is to "
    "fly a patrol investigating three NavPoints. You have permission to engage at your discretion.",
    "Enemy ships have been reported all over the {system} system. Fly a combat patrol through {nav1}, {nav2} and "
    "{nav3} and engage anything hostile. You will be paid {reward}.",
    "The front line in {system} shifts every day. Check NavPoints {nav1}, {nav2} and {nav3} in this order and "
    "report the enemy’s positions. Engage at your discretion.",
    "Combat patrol: NavPoint 1 at {nav1}, NavPoint 2 at {nav2}, NavPoint 3 at {nav3}. Expect enemy contact. "
    "Your orders are to survive and to bring back what you see.",
    "We have lost contact with our forward pickets. Fly to {nav1}, then {nav2} and {nav3}, and find out what "
    "happened. Be ready for a fight. Reward: {reward}.",
    "Enemy raiders are slipping through our lines. Patrol the NavPoints {nav1}, {nav2} and {nav3} and destroy any "
    "you catch.",
    "Our fleet needs fresh scouting data from the {system} system. Fly past {nav1}, {nav2} and {nav3} and keep your "
    "sensors recording. You may engage the enemy if you think it wise.",
    "Your combat patrol starts at {nav1}, continues to {nav2} and ends at {nav3}. Enemy fighters have been active "
    "along the route. High Command pays {reward}.",
    "Show the enemy that the {system} system is still ours. Fly a combat patrol over {nav1}, {nav2} and {nav3} and "
    "drive off any hostile ship.",
    "This war is won by knowing where the enemy is. Investigate the NavPoints {nav1}, {nav2} and {nav3} and engage "
    "at your discretion. Pay on completion: {reward}.",
};

constexpr const char* kCombatTransport[] = {
    "Our battlegroup is in need of supplies. We’ve lost several of our transporters during the last weeks and we "
    "need you to buy these supplies in a friendly system and get them here as soon as possible.",
    "The front-line units at {location} need {units} units of {good}. Buy them in a friendly system and bring them "
    "through the battle zone. We pay {reward}.",
    "Our battlegroup at {location} is running out of {good}. Deliver {units} units before the next enemy offensive "
    "begins. Expect trouble on the way.",
    "Supply convoys to {location} are being shot to pieces. We need a fighting pilot to bring in {units} units of "
    "{good}. Your reward: {reward}.",
    "Without {good} our defence of the {system} system will collapse. Buy {units} units and get them to {location}, "
    "whatever the enemy throws at you.",
    "The fleet at {location} has requested {units} units of {good}. The route is dangerous, so you are being paid "
    "{reward} for the run. Do not fail us.",
    "Combat supply run: {units} units of {good} to {location} in the {system} system. Enemy patrols are active in "
    "the area. Fight your way through if you must.",
    "We have lost two transporters this week trying to reach {location}. You will be the third attempt. Bring "
    "{units} units of {good} and make sure you arrive.",
    "Our troops at {location} are holding out, but they need {good}, {units} units of it. Buy them where it is "
    "safe and deliver them to the front. Pay: {reward}.",
    "The quartermaster of the battlegroup at {location} is desperate for {good}. Deliver {units} units as fast as "
    "you can, and keep your shields up.",
};

constexpr const char* kAssault[] = {
    "Code red: An enemy capital ship is closing in on one of our unarmed vessels. All our other forces are "
    "engaged at different positions and you are the only one available. Destroy this ship at all cost but be "
    "careful - it’s bigger than you.",
    "An enemy {ship} is attacking our positions near {location}. It is bigger than your ship, but there is no one "
    "else. Assault it and destroy it. The reward is {reward}.",
    "An enemy {ship} in {faction} colours has broken through our lines at {location}. It outclasses everything we have left in the "
    "{system} system. Everything except you. Attack it.",
    "Emergency: a heavy {ship} is shelling our base at {location}. Our defences will not hold for long. Engage it at "
    "once, and watch out, it is bigger than you.",
    "High Command orders an assault on an enemy {ship} in {faction} colours near {location}. It is a larger ship, so use every trick "
    "you know. We pay {reward} for the kill.",
    "An enemy {ship} has trapped a convoy of wounded near {location}. Our only hope is you. Attack it and keep "
    "it busy, or better still, destroy it.",
    "The enemy {ship} near {location} must be stopped at any price. It is bigger and stronger than you, but its crew "
    "is tired from days of fighting. Strike now. {reward} on success.",
    "Code red at {location}: an enemy {ship} is closing in on our repair docks. Every other ship is engaged. Destroy "
    "the intruder, whatever it costs.",
    "You will be outgunned, but you will not be alone in spirit. Assault the {faction} {ship} at {location} in the "
    "{system} system and destroy it. The reward of {reward} is fitting for the risk.",
    "An enemy {ship} flying {faction} colours is about to destroy our listening post at {location}. Get there immediately "
    "and attack. Be careful - it is bigger than you.",
};

constexpr const char* kInfiltrate[] = {
    "Enemy forces are gathering behind the next jump point. Your mission is to infiltrate the enemy system, hide "
    "close to the sun to jam the enemy sensors, gather as much information as you can and return here in one "
    "piece. Ship ´spy equipment´ required.",
    "We need to know what the enemy is planning in the {system} system. Fly there, hide near {location} and record "
    "everything. You will need ´spy equipment´ fitted to your ship. Pay: {reward}.",
    "Our agents report unusual activity in the {system} system. Slip through the jump point, take position at "
    "{location} and listen to the enemy’s transmissions. ´Spy equipment´ is required.",
    "Infiltrate the {system} system and hide in the glare of {location}. From there your sensors can scan the whole "
    "enemy deployment. Do not go without ´spy equipment´. Reward: {reward}.",
    "The enemy is massing ships in the {system} system. High Command wants numbers, types and positions. Sneak in "
    "to {location} with your ´spy equipment´ and find out.",
    "This is a spy mission deep in enemy space. Your destination is {location} in the {system} system. Gather all "
    "the information you can without being detected. ´Spy equipment´ required.",
    "We have lost all our agents in the {system} system. Someone has to go in and take their place, at least for a "
    "day. Fly to {location} with ´spy equipment´ fitted. We pay {reward}.",
    "Fly through the jump point to the {system} system, hide close to {location} and jam the enemy sensors while you "
    "record their fleet movements. ´Spy equipment´ is required for this job.",
    "The enemy’s next move will come from the {system} system. Infiltrate it and take position at {location}. "
    "Your ship needs ´spy equipment´. Get in, gather the data and get out alive.",
    "A quiet pilot with good sensors is what we need. Infiltrate the enemy system {system}, hide at {location} and "
    "collect intelligence. ´Spy equipment´ required. The reward is {reward}.",
};

constexpr const char* kEscort[] = {
    "The enemy has put out several space mine fields in this sector. You will escort an anti-mine vehicle "
    "destroying these threats to our transport ships.",
    "A mine sweeper is clearing the approaches of the {system} system. Escort it to {nav1}, {nav2} and {nav3}, and "
    "keep the enemy off its back. You will be paid {reward}.",
    "Our engineers are repairing the sensor buoys of this system. Protect their ship on its way from {nav1} via "
    "{nav2} to {nav3}. Engage anything that threatens them.",
    "A medical transport has to reach three stations in {system}: {nav1}, {nav2} and {nav3}. The enemy would love "
    "to catch it alone. Make sure it never is. Pay: {reward}.",
    "You are to escort an anti-mine vehicle through the minefields at {nav1}, {nav2} and {nav3}. It is slow and "
    "unarmed. Keep it alive.",
    "A convoy is forming in the {system} system. Escort it past the NavPoints {nav1}, {nav2} and {nav3}. Enemy "
    "raiders have been seen along that route. The reward is {reward}.",
    "High Command is sending a diplomatic courier through this system. Escort it from {nav1} to {nav2} and on to "
    "{nav3}. Nothing must happen to it.",
    "The enemy has laid new mines around {nav1}, {nav2} and {nav3}. A sweeper is on its way to clear them, and you "
    "are its only protection. Escort it through all three NavPoints.",
    "A damaged cruiser is limping through the {system} system to the repair docks. Escort it past {nav1}, {nav2} "
    "and {nav3} and fight off anyone who tries to finish it. Pay: {reward}.",
    "Our supply freighters need an escort for their route through {nav1}, {nav2} and {nav3}. Fly with them and "
    "bring every one of them home.",
};

constexpr const char* kRecon[] = {
    "The enemy is jamming our sensors and we urgently need information about the enemy´s position in this "
    "system. Your mission is to fly a three-point recon patrol and scan every NavPoint on your route. ´Spy "
    "equipment´ is required.",
    "Our long-range sensors are blind in the {system} system. Fly a recon patrol to {nav1}, {nav2} and {nav3} and "
    "scan each of them. ´Spy equipment´ required. Pay: {reward}.",
    "We suspect the enemy is hiding ships near {nav1}, {nav2} or {nav3}. Scan all three NavPoints in this order "
    "with your ´spy equipment´ and report what you find.",
    "Recon mission: NavPoints {nav1}, {nav2} and {nav3} in the {system} system. Avoid combat where you can; the data "
    "is what counts. ´Spy equipment´ is required. Reward: {reward}.",
    "The enemy’s jamming gets stronger every day. We need a pilot with ´spy equipment´ to scan {nav1}, {nav2} and "
    "{nav3} before we lose track of them entirely.",
    "Fly a silent recon patrol through this system: {nav1} first, then {nav2}, and {nav3} last. Scan every NavPoint "
    "thoroughly. Your ship must carry ´spy equipment´.",
    "High Command plans an operation in the {system} system and needs fresh reconnaissance. Scan the NavPoints "
    "{nav1}, {nav2} and {nav3}. ´Spy equipment´ required. We pay {reward}.",
    "Strange signals have been coming from {nav1}, {nav2} and {nav3}. Find out what they are. Fly there with your "
    "´spy equipment´ and scan each position in turn.",
    "Our last recon pilot never came back from {nav2}. Fly the route {nav1}, {nav2}, {nav3} with ´spy equipment´ "
    "fitted and be more careful than he was. The reward is {reward}.",
    "We need to know where the enemy’s ships are before they find ours. Scan {nav1}, {nav2} and {nav3} in the "
    "{system} system. ´Spy equipment´ is required.",
};

constexpr const char* kMarineLanding[] = {
    "One of our marine battalions has been ordered to destroy a ground defense complex. Your mission is to "
    "transport them to this location. You will get a strong escort, but finally it is up to you to get them "
    "there in one piece.",
    "A marine battalion is waiting at {nav1} in the {navsystem1} system. Take them aboard and land them at {nav2} "
    "in the {navsystem2} system, where they will attack the enemy’s ground defences. Pay: {reward}.",
    "Pick up our marines at {nav1} and fly them to {nav2}. The enemy will fight hard to stop the landing, so keep "
    "your shields up. You will be paid {reward}.",
    "The assault on {nav2} needs boots on the ground. Collect a marine company at {nav1}, {navsystem1} system, and "
    "deliver it to {nav2} in the {navsystem2} system.",
    "Our marines will storm the enemy bunkers on {nav2}. Your job is to get them there: pick them up at {nav1} and "
    "land them at {nav2}. An escort will fly with you part of the way.",
    "First NavPoint: {nav1} in the {navsystem1} system, where the marines board your ship. Second NavPoint: {nav2}, "
    "where they land. Everything in between is up to you. Reward: {reward}.",
    "A ground defence complex on {nav2} is holding up our invasion. A battalion of marines at {nav1} is ready to "
    "destroy it. Bring them to {nav2} in one piece.",
    "The marines at {nav1} have been waiting for a ride for two days. Pick them up and land them at {nav2} in the "
    "{navsystem2} system. They are eager for a fight. High Command pays {reward}.",
    "This landing will decide the battle for {navsystem2}. Collect the marine battalion at {nav1} and set them down "
    "on {nav2}. Expect heavy resistance during the approach.",
    "Transport our marines from {nav1} to {nav2}. Once they are on the ground, the enemy’s defence complex will be "
    "history. Getting them there is worth {reward} to us.",
};

constexpr const char* kEvacuation[] = {
    "We have heard reports of enemy plans to use weapons of mass destruction on our citizens. Your mission is to "
    "evacuate civilians and transport them to the closest friendly or neutral system.",
    "The civilians of {nav1} in the {navsystem1} system are in danger. Take as many as your ship can carry and bring "
    "them to safety at {nav2} in the {navsystem2} system. We pay {reward}.",
    "Enemy bombers are heading for {nav1}. Evacuate the civilians there and fly them to {nav2}, {navsystem2} "
    "system. Every minute counts.",
    "The colony at {nav1} is about to fall. Before it does, we want our citizens out. Pick them up and take them to "
    "{nav2} in the {navsystem2} system. Reward: {reward}.",
    "Evacuation order: NavPoint 1 is {nav1}, where the refugees are waiting; NavPoint 2 is {nav2}, where they will "
    "be safe. Do not stop on the way.",
    "We have intercepted enemy orders for a planetary bombardment of {nav1}. Evacuate as many civilians as you can "
    "and bring them to {nav2} in the {navsystem2} system.",
    "Families, children, the old and the sick: they are all waiting at {nav1} for a ship. Be that ship. Fly them to "
    "{nav2} in the {navsystem2} system. The government pays {reward}.",
    "The hospital on {nav1} must be cleared before the enemy arrives. Take the patients and staff aboard and bring "
    "them to {nav2}. Fly carefully.",
    "The defence of {navsystem1} is crumbling. Evacuate the civilians from {nav1} and take them to {nav2} in the "
    "{navsystem2} system, where they will be safe for now. Pay: {reward}.",
    "Our citizens on {nav1} are counting on us. Take them off the planet and fly them to {nav2}. If the enemy "
    "catches you, run; your passengers cannot fight.",
};

constexpr const char* kAbduction[] = {
    "We have received reports of a famous enemy captain engaged in this or a nearby system. Your mission is to "
    "find him and his ship using your ship sensors, board his ship and abduct him.",
    "The enemy captain called {target} is operating in the {system} system with a ship of the {ship} class. We want him alive. Find "
    "his ship on your sensors, board it and bring him to us. Reward: {reward}.",
    "{target} knows the plans of the {faction} fleet. Such knowledge is better kept in our prison. Track down his "
    "{ship} in the {system} system, board it and take him prisoner.",
    "High Command wants the enemy officer {target} for interrogation. He commands a ship of the {ship} class and was last seen in "
    "the {system} system. Do not destroy his ship - board it.",
    "Our intelligence has located {target}, one of the enemy’s finest captains, in the {system} system. Capture "
    "him alive and you will be paid {reward}. A dead {target} is worth nothing to us.",
    "An enemy {ship} in {faction} colours under the command of {target} is in the {system} system. Use your sensors to find it, "
    "disable it and send your boarding party over. We want the captain, alive.",
    "The famous {target} has humiliated our fleet once too often. Find his {ship} in the {system} system, board it "
    "and bring him here in chains. The reward is {reward}.",
    "We need a prisoner who can talk. {target}, captain of a ship of the {ship} class, will do nicely. Search the {system} system, "
    "board his ship and abduct him.",
    "Capture order for the enemy captain {target}. His {ship} has been seen in the {system} system. Blowing it up "
    "would be a failure of your mission - board it instead. Pay: {reward}.",
    "{target} of the {faction} is said to carry the codes of their fleet. Find his {ship} on your sensors in the "
    "{system} system, board it and take him alive.",
};

constexpr const char* kAnalysis[] = {
    "Our market analysts require new data. Your mission is to visit at least 50% of all colonized planets and "
    "save their current price data to your ship computer.",
    "The Coalition needs fresh figures from every market in known space. Visit {planets} different planets and "
    "save their price data. We pay {reward} for the complete survey.",
    "Our economists are working on the forecast for the next year, and their data is old. Land on {planets} "
    "colonized planets and record the prices there.",
    "A market survey is due. Fly wherever you like, but collect the price data of {planets} different planets. The "
    "trade council pays {reward}.",
    "Knowledge is profit. Bring us the current prices of {planets} planets, and the Coalition will reward you with "
    "{reward}.",
    "The trade council suspects price fixing in several systems. Visit {planets} different planets, save their "
    "market data and let our analysts find out the truth.",
    "Our ship computers need new market data. Visit {planets} colonized planets anywhere in known space and save "
    "their prices. There is no hurry, but there is a reward: {reward}.",
    "A big market analysis is under way. We need the price data of {planets} different planets, taken by one of "
    "our own pilots. That pilot is you.",
    "The war has turned every market upside down. Help us understand it: record the prices on {planets} planets "
    "and bring them home. Reward: {reward}.",
    "Data from {planets} different planets is all we ask. Land, save the market prices to your ship computer, and "
    "move on. The analysts will do the rest.",
};

constexpr const char* kBlitzkrieg[] = {
    "High Command wants to shock the enemy forces. You are to cross the borders, move swiftly through enemy space, "
    "and bombard the enemy homeworld. As you can imagine this is a very dangerous mission, but you will be highly "
    "rewarded.",
    "Strike at the heart of the {faction}: {location} in the {system} system. Cross the border fast and bombard "
    "their homeworld before they can react. The reward is {reward}.",
    "This war must end, and it will end at {location}. Take your battlegroup deep into enemy space and attack the "
    "{faction} homeworld in the {system} system.",
    "Blitzkrieg: move swiftly through {faction} space and bombard {location}. Speed is everything; do not stop to "
    "fight what you can leave behind. High Command pays {reward}.",
    "The {faction} believe their homeworld is safe. Prove them wrong. Fly to {location} in the {system} system and "
    "attack the fleet that guards it.",
    "Your battlegroup is to cross the border tonight and strike {location}, the capital of the {faction}. It is the "
    "most dangerous order you have ever received. It is also the best paid: {reward}.",
    "A lightning strike on the enemy homeworld will throw their whole war effort into chaos. Target: {location}, "
    "{system} system. Break through their defences and bombard it.",
    "High Command has decided to take the war to the enemy. You lead the attack on {location} in the {system} "
    "system. The {faction} home fleet will be waiting. Defeat it.",
    "Cross the lines, fly straight to the {system} system and hit {location} with everything you have. The shock "
    "will be felt across all {faction} space. Reward: {reward}.",
    "Deep strike order: the {faction} homeworld {location}. You will face every ship they can muster. Win this "
    "battle and the war may be won with it.",
};

constexpr const char* kFlanking[] = {
    "In order to take some pressure off our battlegroups, you are to enter the enemy system and immediately "
    "engage any enemy ships in range. Generate a lot noise, draw the enemy’s attention, and divert some of their "
    "forces away from our invasion site.",
    "Our main fleet needs room to breathe. Attack the {faction} forces at {location} in the {system} system and make "
    "them believe the real offensive is coming there. Pay: {reward}.",
    "Flank the enemy: jump into the {system} system, engage their ships at {location} and keep them busy. Every "
    "ship they send against you is one less at the front.",
    "High Command wants a diversion. Take your battlegroup to {location} and attack the {faction} defenders. The "
    "louder you are, the better. The reward is {reward}.",
    "The enemy has left its flank open in the {system} system. Strike at {location} and force them to pull ships "
    "away from our invasion site.",
    "Make some noise at {location}, pilot. The {faction} must think we are invading the {system} system. Engage "
    "every enemy ship in range. We pay {reward}.",
    "A flanking attack on {location} will split the enemy’s forces. Enter the {system} system, find their "
    "battlegroup and engage it.",
    "Our invasion is stalling. Open a second front: attack the {faction} ships at {location} in the {system} system "
    "and draw their reserves to you. Reward: {reward}.",
    "You are the bait, pilot, and a very well-armed bait. Fly to {location}, attack the {faction} defenders and keep "
    "them fighting for as long as you can.",
    "The enemy is concentrating everything on our invasion site. Hit them where they are weak: {location} in the "
    "{system} system. The pay for this job is {reward}.",
    "Enter the {system} system, engage the enemy at {location} and generate as much noise as possible. The "
    "{faction} command must believe a whole fleet is coming.",
    "Take the pressure off our battlegroups. Attack the {faction} forces guarding {location} and divert them from "
    "the front. {reward} awaits you.",
    "A flanking manoeuvre has been ordered. Your battlegroup will strike the enemy at {location}, {system} system, "
    "while our main fleet presses on elsewhere.",
    "The {faction} expect us at the front, not at {location}. Surprise them. Engage every enemy ship in range and "
    "keep them away from our invasion. Reward: {reward}.",
    "We need the enemy looking the wrong way. Fly to {location} in the {system} system and attack. Draw their "
    "attention, draw their ships, and then destroy them.",
    "Our scouts report that the {faction} have weakened their garrison at {location} to reinforce the front. "
    "Punish them for it. The pay is {reward}.",
    "Your orders: enter the {system} system, engage the enemy battlegroup at {location}, and hold their attention "
    "until our invasion is secure.",
    "The invasion needs time, and you will buy it. Attack the {faction} at {location} and keep them busy. High "
    "Command pays {reward}.",
    "A diversionary attack on {location} in the {system} system has been approved. Hit the enemy hard and make them "
    "call for help from the front.",
    "Strike the {faction} on their flank at {location}. Every ship they divert to you makes our invasion easier. "
    "You will receive {reward} for a victory.",
};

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
    "to secceed from the faction. This is treason! Head there now with your battleship and show them the "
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

constexpr const char* kBombingRun[] = {
    "High Command wants you to conduct a planetary bombardment of {location} in the {system} system. You will "
    "have to break through many waves of enemy defenses. You will be escorted by a small battlegroup.",
    "The {faction} garrison on {location} in the {system} system is the backbone of their defence. Bombard it. "
    "Expect wave after wave of defenders. High Command pays {reward}.",
    "Your target is {location} in the {system} system. Fight your way through the orbital defences and drop every "
    "bomb you carry on their military installations.",
    "A bombing run on {location} will cripple the enemy’s hold on the {system} system. A small battlegroup will fly "
    "with you. The reward for success is {reward}.",
    "The enemy has turned {location} in the {system} system into a fortress. Break its defences from orbit. You "
    "will face many waves of ships before you reach the planet.",
    "Bombard the shipyards of {location}, {system} system. Every ship they cannot build is one we do not have to "
    "fight. Your escort is ready. Pay: {reward}.",
    "Orders for a planetary bombardment: {location} in the {system} system. The {faction} will defend it fiercely. "
    "Break through and complete the run.",
    "The fuel depots on {location} keep the enemy fleet in the {system} system flying. Destroy them from orbit. A "
    "small battlegroup will cover you. Reward: {reward}.",
    "Take your battlegroup to {location} in the {system} system and bomb the enemy’s ground defences. Our invasion "
    "troops are counting on you.",
    "The {faction} command centre for the {system} system is on {location}. Bombard it and their ships will be "
    "fighting blind. High Command offers {reward}.",
    "A bombing run has been ordered against {location} in the {system} system. Waves of defenders stand between you "
    "and the target. Break through them.",
    "Our invasion of the {system} system is held up by the planetary guns of {location}. Silence them with a bombing "
    "run. You will be escorted. Pay: {reward}.",
    "Fly to {location} in the {system} system and bombard the enemy’s barracks. The battle in orbit will be hard; "
    "the reward of {reward} is fitting.",
    "The defence grid of {location} must fall before our troops can land. Conduct a bombing run on it in the "
    "{system} system, whatever the enemy sends against you.",
    "Intelligence shows that the {faction} store their munitions on {location}. One good bombing run in the {system} "
    "system could end their resistance. We pay {reward}.",
    "High Command orders the bombardment of {location} in the {system} system. Several waves of enemy ships will try "
    "to stop you. A small battlegroup will help you break through.",
    "The enemy’s sensor stations on {location} see everything we do in the {system} system. Blind them. Bombard the "
    "planet and return. Reward: {reward}.",
    "Break the siege lines around {location} in the {system} system and bomb the enemy’s positions on the ground. "
    "Your battlegroup is waiting for your orders.",
    "The {faction} are reinforcing {location}. Hit the planet before the reinforcements are dug in. Bombing run, "
    "{system} system. Pay: {reward}.",
    "A planetary bombardment of {location} in the {system} system will decide this invasion. Fight through the "
    "defenders, reach the planet and finish the job.",
};

constexpr const char* kBattle[] = {
    "Parts of our fleet are engaging an enemy battlegroup and have asked for your assistance. Your mission is to "
    "engage the enemy battlegroup located at this position and destroy all waves of enemy ship coming at you.",
    "An enemy battlegroup has gathered at {location} in the {system} system. Engage it and destroy every wave it "
    "sends at you. High Command pays {reward}.",
    "Our fleet at {location} is under attack by {faction} forces. Join the battle and turn the tide. Expect several "
    "waves of enemy ships.",
    "The decisive battle for the {system} system will be fought at {location}. Take your battlegroup there and "
    "destroy the enemy fleet. The reward is {reward}.",
    "The {faction} battlegroup is advancing on {location}. Meet it there and destroy it, wave after wave, until none "
    "are left.",
    "Our ships at {location} are outnumbered and have asked for help. Bring your battlegroup and engage the enemy. "
    "Pay: {reward}.",
    "High Command orders you to engage the enemy fleet at {location} in the {system} system. Destroy all waves of "
    "enemy ships that come at you.",
    "The {faction} have sent their battlegroup to {location}. Ours is waiting for its commander. That is you. "
    "Engage and destroy the enemy. {reward} on victory.",
    "A fleet battle is raging at {location}. Your battleship can make the difference. Join the fight and do not "
    "stop until every enemy wave is destroyed.",
    "Scouts have located the enemy battlegroup at {location} in the {system} system. Attack it before it can strike "
    "at us. The reward is {reward}.",
    "The enemy is trying to break through at {location}. Stop them. Engage their battlegroup and destroy it.",
    "Parts of our fleet are fighting for their lives at {location}. Bring your battleship and your escorts and "
    "destroy the {faction} battlegroup. High Command pays {reward}.",
    "This is a full fleet engagement. Position: {location}, {system} system. Enemy: the {faction} battlegroup. "
    "Objective: destroy every wave of ships they send.",
    "The {faction} have brought up fresh ships to {location}. Engage them before they can join the battle for the "
    "{system} system. Pay: {reward}.",
    "Our lines at {location} are wavering. Your arrival with a battlegroup will steady them. Engage the enemy and "
    "destroy all of his ships.",
    "An enemy battlegroup is regrouping at {location} after its last attack. Hit it now, while it is still weak. "
    "The reward is {reward}.",
    "The battle for {system} has reached {location}. Engage the enemy battlegroup there and destroy every wave of "
    "enemy ships coming at you.",
    "Destroy the {faction} battlegroup at {location} and the {system} system will be ours. Fail, and it will be "
    "theirs. Your reward: {reward}.",
    "Our admirals need one more battleship at {location}. Take command of the battlegroup there and engage the "
    "enemy fleet.",
    "Enemy ships are massing at {location} in the {system} system. Engage them in battle and destroy them, wave "
    "after wave. High Command pays {reward}.",
};

constexpr const char* kSiege[] = {
    "We have reports that the enemy is heavily supported by a nearby system. Your mission is to fly to this jump "
    "point and hold your position until further orders arrive. A small battlegroup will be put at your command to "
    "assist.",
    "The enemy’s reinforcements are coming through the {system} system. Take position at {location} and hold it "
    "against every {faction} ship. Pay: {reward}.",
    "Lay siege to the {system} system. Hold {location} with your battlegroup and cut the enemy’s supply route to "
    "the front.",
    "The {faction} supply their invasion forces through {location} in the {system} system. Block that route. Hold "
    "your position until further orders arrive. The reward is {reward}.",
    "A small battlegroup is placed under your command. Take it to {location} in the {system} system and besiege "
    "the enemy there. Let nothing pass.",
    "The enemy is heavily supported from the {system} system. Fly to {location} and hold it. Every convoy you stop "
    "weakens their front. High Command pays {reward}.",
    "Hold {location} in the {system} system against all {faction} attacks. The longer you hold, the sooner our "
    "invasion will succeed.",
    "Siege order: position {location}, {system} system. Cut off the enemy’s reinforcements and destroy anything "
    "that tries to break through. Pay: {reward}.",
    "Our campaign depends on isolating the enemy. Take your battlegroup to {location} and besiege the {system} "
    "system until further orders arrive.",
    "The {faction} are sending fresh ships through {location}. Hold that position with your battlegroup and make "
    "them pay for every attempt. Reward: {reward}.",
    "Blockade the {system} system. Take position at {location} and hold it against the {faction} fleet until our "
    "main forces arrive.",
    "Reports say the enemy front is kept alive by the {system} system. Fly to {location}, hold your position and "
    "strangle their supply lines. The reward is {reward}.",
    "Your battlegroup is to besiege {location} in the {system} system. The enemy will try to break your lines. Do "
    "not let them.",
    "We need a commander who can hold a position under fire. Take {location} in the {system} system and keep it. "
    "High Command pays {reward}.",
    "The {faction} reinforce their troops from {location}. Put an end to it: besiege the {system} system and hold "
    "your ground.",
    "Fly to {location} with the battlegroup placed under your command. Hold the position against all attackers "
    "until further orders arrive. Pay: {reward}.",
    "Cut the {faction} off from their supplies. Lay siege to {location} in the {system} system and destroy every "
    "wave of ships they send to break it.",
    "The enemy’s staging area in the {system} system is {location}. Besiege it and hold until relieved. Your reward: "
    "{reward}.",
    "Our invasion needs the {system} system closed off. Hold {location} with your battlegroup and fight off every "
    "relief force of the {faction}.",
    "Take position at {location} in the {system} system and besiege it. A small battlegroup will assist you. Hold "
    "out, and {reward} is yours.",
};

constexpr const char* kRaiding[] = {
    "Our sensors have noticed an enemy supply convoy travelling through a nearby system. Your mission is to get "
    "there and intercept the convoy, destroying or capturing all transporters. You will be escorted by a small "
    "battlegroup.",
    "A supply convoy of the {faction} is passing {location} in the {system} system. Intercept it and destroy every "
    "transporter. The reward is {reward}.",
    "Raid the enemy’s supply lines at {location}. Their convoys carry fuel and ammunition to the front. Destroy or "
    "capture them all.",
    "Intelligence has found a convoy route of the {faction} through the {system} system. Take your battlegroup to "
    "{location} and raid it. Pay: {reward}.",
    "An enemy convoy will soon reach {location} in the {system} system. Be there first, break through its escort "
    "and destroy the transporters.",
    "The {faction} front lives on the supplies that pass {location}. Cut them off. Raid the convoy and take "
    "whatever you can. High Command pays {reward}.",
    "Your battlegroup is to raid enemy shipping at {location} in the {system} system. Destroy or capture every "
    "transporter you find.",
    "A heavily escorted {faction} convoy is on its way through {location}. Intercept it with your battlegroup and "
    "make sure none of its cargo reaches the front. Reward: {reward}.",
    "Our scouts report enemy transporters gathering at {location}. Raid them before they leave the {system} "
    "system.",
    "Strike the enemy where it hurts: their supplies. A convoy is passing {location} in the {system} system. "
    "Intercept and destroy it. Pay: {reward}.",
    "The {faction} have been moving supplies through {location} undisturbed for too long. Raid the convoy there "
    "and destroy its transporters.",
    "Raiding order: enemy convoy near {location}, {system} system. Break through the escort, destroy or capture the "
    "transporters. You will receive {reward}.",
    "A supply convoy of the {faction} is travelling through the {system} system. Get to {location}, intercept it and "
    "leave nothing but wreckage.",
    "Our invasion will go easier if the enemy runs short of supplies. Raid the convoy at {location} in the {system} "
    "system. High Command pays {reward}.",
    "Enemy transporters have been seen at {location}, heavily loaded and lightly guarded. Take your battlegroup and "
    "raid them.",
    "The {faction} are rushing reinforcements and supplies through {location}. Intercept their convoy and destroy "
    "it. The reward is {reward}.",
    "Fly to {location} in the {system} system with your battlegroup and raid the enemy convoy that is passing "
    "there. Destroy or capture every transporter.",
    "A convoy of the {faction} carrying munitions is about to pass {location}. Intercept it and send those munitions up in "
    "flames. Pay: {reward}.",
    "Your battlegroup will raid the supply route through the {system} system. The enemy convoy is expected at "
    "{location}. Let none of it through.",
    "Intercept the {faction} supply convoy at {location} in the {system} system and destroy all of its "
    "transporters. A small battlegroup will escort you. Reward: {reward}.",
};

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

template <std::size_t N>
constexpr std::span<const char* const> Set(const char* const (&texts)[N]) {
  return std::span<const char* const>(texts, N);
}

}  // namespace

std::span<const char* const> MissionBriefingTemplates(int type) {
  switch (type) {
    case mtSearchAndDestroy: return Set(kSearchAndDestroy);
    case mtPatrol: return Set(kPatrol);
    case mtTransport: return Set(kTransport);
    case mtAmbush: return Set(kAmbush);
    case mtBounty: return Set(kBounty);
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
    case mtEvacuation: return Set(kEvacuation);
    case mtAbduction: return Set(kAbduction);
    case mtAnalysis: return Set(kAnalysis);
    case mtBlitzkrieg: return Set(kBlitzkrieg);
    case mtFlanking: return Set(kFlanking);
    case mtSuppression: return Set(kSuppression);
    case mtBombingRun: return Set(kBombingRun);
    case mtBattle: return Set(kBattle);
    case mtSiege: return Set(kSiege);
    case mtRaiding: return Set(kRaiding);
    case mtFlagship: return Set(kFlagship);
    default: return {};
  }
}
