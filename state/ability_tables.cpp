/*
 * Answers questions about abilities and perks by number: name, icon, texts, action-point cost and
 * duration. The data sits in constant tables; for each table an array of row pointers, indexed by
 * number, is built at compile time. The getters go through Find, which gives null for a number
 * without a row, and then fall back to a default. GetAbilityIcon and GetAbilityApCost also read
 * the game state (rank, ship special, ship type and fitted models), so their results can change
 * between calls; the other getters depend on the number alone.
 */
#include "state/ability_tables.h"

#include <array>

#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// What an ability's action-point cost rests on: a fixed figure, or the fitted
// gun, missile or ECM model plus a figure.
enum class ApBasis { Fixed, Gun, Missile, Ecm };

// One row of the ability list. It holds only plain numbers and pointers to literals, so the whole
// table can be a constant. The rows below fill it by position, so a new field or a changed order
// has to be carried through each row; two neighbouring ints or strings swapped by mistake would
// still compile.
struct AbilityRow {
  // The key callers pass in, and the slot the row takes in kAbilityIndex. It is not the row's
  // position: ability 60 directly follows 54 in the list.
  int number;
  const char* name;
  // Null in rows 36 and 37. GetAbilityIcon must test for that before it makes a std::string,
  // because building one from a null pointer is undefined.
  const char* icon;  // nullptr: the ship special's icon
  ApBasis basis;
  // Added to the model's cost, or the whole cost when the basis is Fixed. Zero therefore means two
  // things: Scattergun, with Gun and 0, costs exactly what the gun costs, while Overheated, with
  // Fixed and 0, costs nothing.
  int points;
  // Handed out as it stands by GetAbilityDuration. The values run from 0 for Flee to 10000 for
  // Reinforcements, so code that uses them has to cope with both ends.
  int duration;
  // Short text, separate from the longer one in kAbilityDescriptions. It may be empty, as for
  // ability 30, but not null, since GetAbilitySummary turns it into a std::string without a test.
  const char* summary;
};

// Numbers run from 1 to 54 and from 60 to 65; for 0 and 55 to 59 the getters answer with their
// defaults. Row order does not matter to the lookups, but a number may appear once only: with a
// duplicate the later row would take the slot and the earlier one could no longer be reached. A
// new ability also wants entries in kAbilityDescriptions and kAbilityQuotes, since nothing here
// checks that the three lists match.
constexpr AbilityRow kAbilities[] = {
    {1, "Fire guns", "Skill_Fire_Gun", ApBasis::Gun, 0, 2, "Standard attack. Good balance of damage and hit chance."},
    {2, "Fire missiles", "Skill_Fire_Missiles", ApBasis::Missile, 0, 2,
     "Devastating damage. Long impact time, countered by ECM."},
    {3, "ECM", "Skill_ECM", ApBasis::Ecm, 0, 2, "Is able to intercept incoming enemy missiles."},
    {4, "Focus beam", "Skill_Focus_Beam", ApBasis::Gun, 3, 2, "Gun salve: High damage, but a low chance of hitting."},
    {5, "Scattergun", "Skill_Overload_gun", ApBasis::Gun, 0, 2, "Gun salve: Few damage, but a high chance of hitting."},
    {6, "Target lock", "Skill_Lock", ApBasis::Fixed, 1, 4, "Increased hit chance until the effect wears off."},
    {7, "Discipline", "Skill_Discipline", ApBasis::Fixed, 1, 4, "Increased hit chance for (just) the next gun salve."},
    {8, "Maneuvers", "Skill_Heroic_Rush", ApBasis::Fixed, 1, 4,
     "Damage is increased by 50%; damage taken also by 25%!"},
    {9, "Double speed", "Skill_Rage", ApBasis::Fixed, 1, 4, "Recharge speed doubled. Uses up all combo points."},
    {10, "Taunt", "Skill_Taunt", ApBasis::Fixed, 1, 4, "Enemy hit chance is decreased until the timer wears off."},
    {11, "Flee", "Skill_Flee", ApBasis::Fixed, 5, 0, "Chance to escape from combat. May not be interrupted."},
    {12, "Tractor beam", "Skill_Tractorbeam", ApBasis::Fixed, 2, 3,
     "Interrupts any enemy attempt to flee immediately."},
    {13, "Evil taunt", "Skill_EvilTaunt", ApBasis::Fixed, 1, 4,
     "Enemy hit chance is decreased until the timer wears off."},
    {14, "Cloak", "Skill_Cloak", ApBasis::Fixed, 5, 10, "Makes you invisible to enemy eyes and sensors."},
    {15, "Exploit", "Skill_Ambush", ApBasis::Gun, 2, 2, "Gun salve: Damage doubled. Requires you being cloaked."},
    {16, "EMP", "Skill_EMP", ApBasis::Fixed, 5, 2, "Immobilizing the target until the timer wears off."},
    {17, "Exploit II", "Skill_Mutilate", ApBasis::Gun, 2, 2,
     "Gun salve: Extreme damage. Req.: combo points and enemy EMPed."},
    {18, "Recharge", "Skill_Recharge", ApBasis::Fixed, 1, 2,
     "Recharges all your other abilities. Effective immediately."},
    {19, "Disturb", "Skill_Disturb", ApBasis::Fixed, 2, 2, "Removes one enemy bonus effect. Effective immediately."},
    {20, "Mark", "Skill_Mark", ApBasis::Fixed, 1, 15, "Enemy cannot cloak until the timer wears off."},
    {21, "EMP resistance", "Skill_Deflect", ApBasis::Fixed, 2, 2, "Chance to break an enemy \"Mark\" effect."},
    {22, "Focused shield", "Skill_FocusedShield", ApBasis::Fixed, 2, 4,
     "The next damage through enemy fire is reduced by 50%."},
    {23, "Focused shield II", "Skill_FocusedShield2", ApBasis::Fixed, 2, 4,
     "The next damage through enemy fire is reduced by 75%."},
    {24, "Reflection shield", "Skill_Reflect", ApBasis::Fixed, 2, 4,
     "12% of the next enemy fire or the next effect hits enemy."},
    {25, "Reflection shield II", "Skill_Reflect2", ApBasis::Fixed, 2, 4,
     "25% of the next enemy fire or the next effect hits enemy."},
    {26, "Evading", "Skill_Evading", ApBasis::Fixed, 2, 4,
     "Chance being hit and to hit is reduced by 40%. Combo points!"},
    {27, "Shield boost", "Skill_ShieldBoost", ApBasis::Fixed, 3, 2, "Recharges shields by 25% of max. value."},
    {28, "Channeling", "Skill_Sacrifice", ApBasis::Fixed, 5, 2,
     "Recharges shields. Req.: Combo points and F+R shields!"},
    {29, "Calmness", "Skill_Calmness", ApBasis::Fixed, 1, 2, "All enemy taunt effects are removed."},
    {30, "Reinforcements", "Skill_Reinforcements", ApBasis::Fixed, 3, 10000, ""},
    {31, "SOS buoy", "Skill_SOSBuoy", ApBasis::Fixed, 2, 20, "Available reinforcements will arrive faster!"},
    {32, "Radio jammer", "Skill_Radio_Interference", ApBasis::Fixed, 2, 2,
     "Enemy reinforcements are slowed down, SOS buoys destroyed."},
    {33, "EMP II", "Skill_EMP2", ApBasis::Fixed, 5, 2, "Drones cause damage on the enemy every turn."},
    {34, "Focus beam II", "Skill_Focus_Beam2", ApBasis::Gun, 3, 2, "Takes out enemy drones fast and effectively."},
    {35, "Disturb II", "Skill_Disturb2", ApBasis::Fixed, 2, 2, "All enemy bonuses will be removed."},
    {36, "Ship´s special ability", nullptr, ApBasis::Fixed, 3, 3, "This is a special ability of your ship."},
    {37, "Overheated", nullptr, ApBasis::Fixed, 0, 2,
     "Your guns have overheated and cannot be used until they have cooled down."},
    {38, "Ace", "Skill_ace", ApBasis::Fixed, 1, 2,
     "Requires 3 active abilities, which will be used up in exchange for a 100% chance of hitting the enemy with "
     "the next gun salve."},
    {39, "Ace of aces", "Skill_aceofaces", ApBasis::Fixed, 1, 2, "Ace of aces"},
    {40, "Hit and run", "Skill_hitandrun", ApBasis::Fixed, 5, 2, "Hit and run"},
    {41, "ECM protection", "Skill_shielddecoder", ApBasis::Fixed, 3, 2, "Shield decoder"},
    {42, "Cargo drop", "Skill_cargodrop", ApBasis::Fixed, 5, 2, "Cargo drop"},
    {43, "Robbery", "Skill_robbery", ApBasis::Fixed, 5, 2, "Robbery"},
    {44, "(Empty)", "Skill_Taunt", ApBasis::Fixed, 3, 2, "Energy flux"},
    {45, "(Empty)", "Skill_Taunt", ApBasis::Fixed, 3, 2, "Shields are permanently increased by 20%."},
    {46, "Ramming", "Skill_RammingI", ApBasis::Fixed, 5, 2, "Ramming"},
    {47, "Ramming II", "Skill_RammingII", ApBasis::Fixed, 3, 2, "Ramming II"},
    {48, "(Empty)", "Skill_Taunt", ApBasis::Fixed, 3, 2, "Veteran"},
    {49, "Short circuit", "Skill_shortcircuit", ApBasis::Fixed, 3, 2, "Short circuit"},
    {50, "Boarding ship", "Skill_boardingship", ApBasis::Fixed, 5, 2, "Pirate"},
    {51, "Energy cage", "Skill_Taunt", ApBasis::Fixed, 3, 2, "Energy web I"},
    {52, "Energy cage II", "Skill_energycage", ApBasis::Fixed, 3, 2, "Energy web II"},
    {53, "Implosion", "Skill_energycageII", ApBasis::Fixed, 3, 2, "Spiderweb"},
    {54, "(Empty)", "Skill_spiderweb", ApBasis::Fixed, 3, 2, "Invulnerability"},
    {60, "Close distance", "Skill_CloseDistance", ApBasis::Fixed, 3, 2, "Close distance"},
    {61, "Break out", "Skill_Breakout", ApBasis::Fixed, 3, 2, "Break out"},
    {62, "Hide in nebula", "Skill_Hideinnebula", ApBasis::Fixed, 3, 2, "Hide in nebula"},
    {63, "Arithmetics", "Skill_Arithmetics", ApBasis::Fixed, 3, 2, "Arithmetics"},
    {64, "Retreat", "Skill_Retreat", ApBasis::Fixed, 3, 2, "Retreat"},
    {65, "Security", "Skill_Security", ApBasis::Fixed, 3, 2, "Security"},
};

// Ability descriptions, ability quotes and perk quotes share this type, so that one TextOf can
// serve the three lists. The text points at a string literal, which lives as long as the program,
// so bare pointers are enough and nothing has to be freed.
struct NumberedText {
  int number;
  const char* text;
};

// Covers the same numbers as kAbilities. Long texts are split into adjacent literals, which the
// compiler joins without adding anything: the piece before a break has to end in its own space, as
// in "firepower and " followed by "hit chance.", or two words run together. Percentages and turn
// counts are wording only; changing one alters the text and not what GetAbilityApCost or
// GetAbilityDuration returns.
constexpr NumberedText kAbilityDescriptions[] = {
    {1,
     "This ability fires all your guns at the enemy ship. A standard attack with a good balance of firepower and "
     "hit chance."},
    {2,
     "Use this button to fire a missile salve at the enemy ship. While they can be intercepted by ECM and take "
     "some time until impact, they can wreak havoc."},
    {3,
     "ECM = \"Electronic Countermeasures\". They are able to destroy incoming missiles and prevent heavy damage "
     "on your ship."},
    {4,
     "The energy of your ship guns is concentrated to a large super-beam causing great damage, but has a low hit "
     "chance. Requires active \"target lock\"."},
    {5,
     "The scattergun ability allows you to reconfigure your guns to shoot sprayed beams that cause few damage, "
     "but have a high hit chance and may intercept enemy missiles."},
    {6,
     "This ability allows you to easily formulate firing solutions, which increases the chances of hitting the "
     "enemy."},
    {7,
     "When this ability is activated the next gun salve will have a much higher chance of hitting the enemy "
     "ship."},
    {8,
     "Good maneuvers can get you behind the enemy ship and in a good position to inflict a maximum of damage. It "
     "is exposing you to enemy fire though."},
    {9, "+ 2 AP every turn, but the risk to be hit is increased a lot"},
    {10, "Taunting the enemy is a good idea when you want to decrease his hit chance."},
    {11, "If you use this skill you have a small chance to escape from ship to ship combat."},
    {12, "A strong gravitational beam pulls the enemy ship closer and interrupts all enemy attempts to escape."},
    {13, "This more aggressive type of taunt decreases the enemy hit chance significantly."},
    {14,
     "Using this ability you will try to use your cloaking device (if your ship is equipped with this useful "
     "tool) to escape from combat."},
    {15,
     "When the enemy is immobilized by an EMP hit you can re-calibrate your guns to his shield frequency and "
     "cause devastating damage."},
    {16,
     "Manipulating your guns you can fire a strong electronic magnetic pulse (EMP) temporarily immobilizing "
     "your target."},
    {17,
     "When the enemy is immobilized by an EMP hit you can re-calibrate your guns to his shield frequency and "
     "cause devastating damage."},
    {18,
     "Using this ability you can recharge all your other abilities at once. Very useful for combining different "
     "abilities."},
    {19, "Removes a random enemy bonus."},
    {20,
     "A small beacon will be shot at the enemy that will penetrate the hull and will make it possible to target "
     "his ship even when he is cloaked."},
    {21, "The chance of a successful EMP strike using the abilities EMP or EMP II is reduced by 75%!"},
    {22, "Some damage (50%) is compensated by a special shield configuration."},
    {23, "Most damage (75%) is compensated by a special shield configuration."},
    {24,
     "Feeding your ships shield with positive anti-matter particles will reflect about 12% damage back to the "
     "attacker."},
    {25,
     "Feeding your ships shield with positive anti-matter particles will reflect about 25% damage back to the "
     "attacker."},
    {26,
     "These evasive maneuvers cannot be described any less than artistic and will decrease the hit chances of "
     "the pilot and the attacker."},
    {27,
     "Feeding the shields directly from the reactor core without going through the shield generators recharges "
     "them by 25% of their max. value."},
    {28,
     "The anti-matter particles used for the focused and reflective shield can be used to recharge your "
     "shields."},
    {29, "Keeping calm is a good idea in a fight. Removes a taunt effect from yourself."},
    {30,
     "Reinforcements are a traders best friend. They are usually able to turn the tide of battle and best of "
     "all: They are free!"},
    {31,
     "This SOS buoy makes the reinforcements arrive faster and in greater numbers tripling the damage caused by "
     "the reinforcements (as long as active)."},
    {32,
     "When nobody knows someone is in trouble, nobody can come to help him. This ability slows down enemy "
     "reinforcements."},
    {33,
     "This advanced ability can immobilize your target even when it has a resistance against normal EMP "
     "attacks."},
    {34,
     "Concentrates your weapon energy to an even stronger super-beam. Requires active \"target lock\" "
     "ability."},
    {35, "All enemy bonuses will be removed."},
    {36,
     "Most ships have certain special abilities that are either always active or - if a combat ability - can be "
     "turned on during combat."},
    {37, "Your guns have overheated and cannot be used until they have cooled down."},
    {38, "Very high hit chance for gun fire during this turn. Requires and uses up 2 active abilities."},
    {39,
     "Very high hit chance for gun fire during this turn and much increased damage output. Requires and uses up "
     "4 active abilities."},
    {40,
     "If your enemy has less than 50% shield energy, your chance of fleeing using this skill is tremendously "
     "increased (even with an enemy tractor beam)."},
    {41,
     "You use advances missile guiding technology to keep the missile on track regardless of any enemy ECM "
     "attempts."},
    {42,
     "You have a chance to escape an encounter unharmed by dropping your cargo and making a run during the "
     "confusion. Works even with an enemy tractor beam activated."},
    {43,
     "You have a chance to successfully threat your enemy to drop it´s cargo in turn for leaving him unharmed. "
     "The chance depends on the possible outcome of the fight."},
    {44,
     "Damages enemy shields by 1% of their total maximum each turn for each time you hit the ship during the "
     "skill activation time. Requires an active target lock skill to activate."},
    {45, "Shields are permanently increased by 20%."},
    {46,
     "Flat 60% chance to damage your own and the enemy ship. There is a 20% chance to stun the enemy ship (same "
     "effect as EMP) and to break any active tractor beam."},
    {47,
     "Flat 60% chance to damage your own and the enemy ship. There is a 40% chance to stun the enemy ship (same "
     "effect as EMP) and to break any active tractor beam."},
    {48, "Your hit chance is increased permanently by 20%."},
    {49, "You have a higher chance that the self-destruction mechanism of boarded ships does not function."},
    {50, "Allows the boarding attempt of enemy ships if there shields drop below 25%."},
    {51,
     "Surrounds the enemy ship for 3 turns with a web of energy, which damages it every turn and makes it "
     "impossible for missiles to hit or being fired."},
    {52,
     "Surrounds the enemy ship for 6 turns with a web of energy, which damages it every turn and makes it "
     "impossible for missiles to hit or being fired."},
    {53,
     "Casts a web of nano particles on the enemy shields, which - together with the activated ability energy "
     "cage I or II - multiplies energy damage by 100%."},
    {54,
     "Makes your ship invulnerable to all damage for one turn. Requires and uses up at least two active "
     "abilities and five action points."},
    {60,
     "You go full speed ahead and try to close the distance to the enemy ship [Hint: Chance to end a long-range "
     "special combat event]."},
    {61,
     "You try to break out and get some distance between you and the enemy ship [Hint: Chance to end a "
     "close-quarter special combat event]."},
    {62,
     "You try to escape by hiding in the space nebula. Does not work if enemy has an active tractor beam or mark "
     "ability on you."},
    {63,
     "You calculate the next sun eruption and it´s direction in order to avoid the EMP effect from the "
     "eruption."},
    {64, "You try to use the confusion of the ambush to escape from the conflict."},
    {65, "You use security measures to find and eliminate the threat to you ship."},
};

// Quotations of the skill-information panel.
constexpr NumberedText kAbilityQuotes[] = {
    {1,
     "\"Point the sharp end at the enemy and pull the trigger. Everything else is detail.\" - Gunnery Chief Orla "
     "Brandt"},
    {2, "\"A missile is a letter. Make sure it is addressed to the right ship.\" - Commodore Havel Sten"},
    {3, "\"The best missile is the one that never arrives.\" - Lt. Mirra Kowa, electronic warfare officer"},
    {4, "\"Patience, patience... and then one single, blinding answer.\" - Captain Ysolde Marr"},
    {5, "\"If you cannot hit the fly, hit the whole room.\" - Old spacer´s saying"},
    {6, "\"Measure twice, fire once.\" - Fleet gunnery manual, chapter one"},
    {7, "\"Steady hands win more battles than big guns.\" - Drill Sergeant Koss Valdar"},
    {8, "\"Get behind him and stay there. Simple. Just not easy.\" - Ace pilot Renny Duvall"},
    {9, "\"Faster! The reactor can complain later.\" - Chief Engineer Bo Harlan"},
    {10, "\"An angry pilot is a careless pilot.\" - Tarek Vance, duellist"},
    {11, "\"He who runs away lives to trade another day.\" - Merchant´s proverb"},
    {12, "\"Leaving so soon? We were just getting acquainted.\" - Bounty hunter Sela Crane"},
    {13, "\"Your mother flies a garbage scow!\" - Heard on an open channel near the Vessor gate"},
    {14, "\"What cannot be seen cannot be shot.\" - Smuggler Ivo Marek"},
    {15, "\"Strike from the shadows and be gone before the echo.\" - Nadja Quill, privateer"},
    {16, "\"Switch off his lights and the rest is easy.\" - Technician Pell Oran"},
    {17, "\"A helpless target is still a target.\" - Pirate captain Grull the Red"},
    {18, "\"Reset, reload, repeat.\" - Fleet academy drill chant"},
    {19, "\"Every clever trick has a clever answer.\" - Admiral Lysa Tornquist"},
    {20, "\"Hide all you want. I will know where you are.\" - Tracker Joss Emberly"},
    {21, "\"Insulate everything. Twice.\" - Chief Engineer Bo Harlan"},
    {22, "\"Do not stop the punch. Just make it hurt less.\" - Shield technician Anya Roe"},
    {23, "\"A good shield is a wall. A great shield is a mountain.\" - Captain Ysolde Marr"},
    {24, "\"Return to sender.\" - Painted on the hull of the freighter Maren´s Luck"},
    {25, "\"Whatever you throw at me, you will catch again.\" - Commander Ilka Sorn"},
    {26, "\"Dance, and let them shoot at the stars.\" - Ace pilot Renny Duvall"},
    {27, "\"Give me all the power you have. Now!\" - Captain Dario Fenn"},
    {28, "\"Nothing is wasted aboard a good ship. Not even the last spark.\" - Engineer Hesta Lunn"},
    {29, "\"Words are only noise, and there is no noise in vacuum.\" - Meditation master Osh Tamar"},
    {30, "\"It is good to have friends. It is better to have friends with guns.\" - Trader Mila Voss"},
    {31, "\"Shout loud enough and someone will come.\" - Patrol pilot Emre Cask"},
    {32, "\"Call for help all you like. The line is busy.\" - Raider Sasha Wynn"},
    {33, "\"Resistant? Let us see how resistant.\" - Technician Pell Oran"},
    {34, "\"Drones are just targets that have not met me yet.\" - Gunnery Chief Orla Brandt"},
    {35, "\"Strip him of every trick, then fight him fair.\" - Admiral Lysa Tornquist"},
    {36, "\"Every ship has a soul. Learn what yours can do.\" - Shipwright Tomas Keel"},
    {37, "\"Let them cool, or they will melt in your hands.\" - Gunnery Chief Orla Brandt"},
    {38, "\"Luck is what happens when skill runs out of patience.\" - Ace pilot Renny Duvall"},
    {39, "\"There are good pilots, great pilots, and then there is me.\" - Commander Kaia Stroud"},
    {40, "\"Bite, then run. Let the big ones chase their tails.\" - Smuggler Ivo Marek"},
    {41, "\"Smart missiles for smart captains.\" - Weapons designer Fennik Ardo"},
    {42, "\"Cargo can be replaced. Your hide cannot.\" - Trader Mila Voss"},
    {43, "\"Your cargo or your life. Take your time, I have all day.\" - Pirate captain Grull the Red"},
    {44, "\"Drain them slowly, one hit at a time.\" - Technician Pell Oran"},
    {45, "\"Thicker is better.\" - Shield technician Anya Roe"},
    {46, "\"When all else fails, use the ship itself.\" - Captain Dario Fenn"},
    {47, "\"The hull is the last weapon. Make it count.\" - Marine sergeant Brock Talley"},
    {48, "\"Old pilots are bold pilots who learned to aim.\" - Veteran´s saying"},
    {49, "\"Cut the right wire and the bomb is just a box.\" - Boarding engineer Lira Haskel"},
    {50, "\"Grapples out! Their ship is our ship now.\" - Pirate captain Grull the Red"},
    {51, "\"A spider does not chase. It waits.\" - Raider Sasha Wynn"},
    {52, "\"Tighter, and tighter, and tighter.\" - Raider Sasha Wynn"},
    {53, "\"The web holds, and then the web burns.\" - Technician Pell Oran"},
    {54, "\"For one moment nothing in the galaxy can touch you.\" - Shipwright Tomas Keel"},
    {60, "\"Close in and make every shot count.\" - Commodore Havel Sten"},
    {61, "\"Room to breathe is room to fight.\" - Captain Ysolde Marr"},
    {62, "\"The nebula keeps secrets better than any priest.\" - Smuggler Ivo Marek"},
    {63, "\"The sun is not angry. It is merely punctual.\" - Navigator Pim Astor"},
    {64, "\"An ambush only works if you stay in it.\" - Fleet academy lecture notes"},
    {65, "\"Trust your crew, but check their lockers.\" - Security chief Marta Grell"},
};

// One row of the perk list. Unlike an ability it has no cost or duration and carries its long
// description in the row, so only the quotes need a list of their own. The getters make strings
// from the three pointers without a null test, so a missing text is written as an empty string.
struct PerkRow {
  // Perk numbers are their own series: 1 is Trader here and Fire guns in kAbilities, so passing an
  // ability number to a perk getter gives a wrong text and not an error.
  int number;
  const char* name;
  // Must not be null, unlike AbilityRow::icon, as GetPerkIcon has no replacement for it. Names may
  // repeat within the list and between lists: Skill_robbery serves perk 45 and ability 43, so an
  // icon name does not identify a perk.
  const char* icon;
  const char* description;
};

// Runs from 1 to 46 without a gap. Rows 31 to 35 hold their places with an empty name and
// description but do have an icon. Some texts contain characters outside ASCII, such as the curly
// quotes in row 37; how they are read depends on the encoding this source is saved in, so keep it
// when editing.
constexpr PerkRow kPerks[] = {
    {1, "Trader", "Skill_Trader",
     "With this ability you are aware of the prices for many goods in many far away star systems. This will help "
     "you a lot discovering the best trade routes."},
    {2, "Advanced Trader", "Skill_TraderAdv",
     "This ability will give you the knowledge of all prices for all goods in all star systems. This makes it easy "
     "to map new and profitable trade routes."},
    {3, "Cargo manager", "Skill_CargoManager",
     "Intelligent cargo managing increases the available cargo space of your ship by 25%."},
    {4, "Advanced cargo manager", "Skill_CargoManagerAdv",
     "This improved ability to manage available spaces and cargo makes it possible to increase the available cargo "
     "space on your ship bx 50%."},
    {5, "Connections", "Skill_Connections",
     "If you have this ability the available stock of goods on planets will be increased by 25%."},
    {6, "Advanced connections", "Skill_ConnectionsAdv",
     "This improved ability increases the available stock of goods on planets by 50%."},
    {7, "Tycoon", "Skill_Tycoon",
     "As a tycoon you´ll know how to invest your money to bring a maximum of revenue. Your wealth is increased by 5% "
     "every 200 turns."},
    {8, "Advanced Tycoon", "Skill_TycoonAdv",
     "This advanced ability allows you to make even better investments. Your wealth is increased by 10% every 200 "
     "turns."},
    {9, "Criminalistics", "Skill_Criminalistics",
     "The ability to know the behaviour and thoughts of criminals makes it possible to predict attacks and to reduce "
     "the chance of such unpleasant encounters by 25%."},
    {10, "Advanced criminalistics", "Skill_CriminalisticsAdv",
     "Advanced criminalistics studies criminals and their behavior thus making it possible to reduce the chance of "
     "encounters by 50%."},
    {11, "Tracking", "Skill_Tracking", "This ability increases the amount of ships displayed on the ships sensors."},
    {12, "Advanced tracking", "Skill_TrackingAdv",
     "Advanced tracking makes it possible to discover even more ships on your ship sensors."},
    {13, "Bounty hunter", "Skill_BountyHunter",
     "With this ability chances of finding the objective of bounty missions in increased. Also enables you to find "
     "and bust pirate hideouts."},
    {14, "Combat patrol", "Skill_CombatPatrol",
     "Pilots with this ability will get reinforcements when being attacked in neutral systems. Damage caused by "
     "reinforcements is increased by 50% (can be combined with deep space patrol!)"},
    {15, "Deep space patrol", "Skill_CombatPatrolAdv",
     "Pilots with this ability will get reinforcements even when being attack in enemy systems. Damage caused by "
     "reinforcements is increased by 50% (can be combined with combat patrol!)"},
    {16, "Rewards", "Skill_Rewards",
     "This ability increases the reward received from the completion of standard missions by 10%."},
    {17, "Advanced rewards", "Skill_RewardsAdv",
     "This improved ability increases the reward received from the completion of standard missions by 25%."},
    {18, "Fast recharge", "Skill_FastRecharge",
     "This ability will make it possible to recharge your shields while travelling two times as fast."},
    {19, "Rumors", "Skill_Rumors",
     "With this ability the rumors about your deeds will spread more quickly and you will receive 25% more fame for "
     "each destroyed enemy vessel."},
    {20, "Legendary", "Skill_Legendary",
     "Tales about your legendary deeds will spread in the whole galaxy and you will gain twice as much fame for each "
     "destroyed enemy vessel."},
    {21, "Disguise", "Skill_Disguise",
     "With this ability you can avoid being flagged criminal after committing a crime in about 50% of all "
     "incidents."},
    {22, "Advanced disguise", "Skill_DisguiseAdv",
     "With this ability you can avoid being flagged criminal after committing a crime in about 75% of all "
     "incidents."},
    {23, "Street rules", "Skill_Streetwise",
     "You have a chance of 50% to land on an allied planet though being flagged criminal."},
    {24, "Advanced street rules", "Skill_StreetwiseAdv",
     "You have a chance of 75% to land on an allied planet though being flagged criminal."},
    {25, "Spy", "Skill_Spy",
     "As a spy you will be able to find certain spots within enemy territory where you can obtain secret data. You "
     "will also require spy equipment."},
    {26, "Traitor", "Skill_Traitor",
     "As a traitor you will be able to find certain spots within your own territory where you can obtain secret "
     "data. You will also require spy equipment."},
    {27, "Syndicate", "Skill_Syndicate",
     "As a member of the Syndicate you will know the locations of hidden pirate hideouts where you can wait until "
     "your criminal flag wears off."},
    {28, "Hacker", "Skill_Hacker", "With this ability you will be informed, if a treasure ship is in your system."},
    {29, "Clean record", "Skill_Cleanrecord",
     "This ability reduces the chance that contraband is detected by police patrols by 50%."},
    {30, "Amnesty", "Skill_Amnesty", "With this ability you can ask a governor for an amnesty."},
    {31, "", "Skill_Taunt", ""},
    {32, "", "Skill_Taunt", ""},
    {33, "", "Skill_Taunt", ""},
    {34, "", "Skill_Taunt", ""},
    {35, "", "Skill_Taunt", ""},
    {36, "Ship´s special ability", "Skill_shipspecial",
     "Most ships have certain special abilities that are either always active or - if a combat ability - can be "
     "turned on during combat."},
    {37, "Mine detector", "Skill_MineDetector",
     "If you have the “mine detector” equipment on your ship, you will not be delayed or hit by enemy mine fields."},
    {38, "Intelligence", "Skill_intelligence",
     "With this ability you can get information about the whereabouts of escaped criminals or rich traders in the "
     "bar. Also increases chance to randomly find your bounty mission targets."},
    {39, "Pirate buster", "Skill_PirateBuster",
     "You can raid and plunder pirate hideouts. You can find their locations by interrogating captured pirates."},
    {40, "Fleet control", "Skill_battleship",
     "Only this skill enables you to command fleets and capture space systems all by yourself."},
    {41, "Plunder", "Skill_Plunder",
     "You can attempt to raid and plunder planets to gain tremendous riches, damage economy and to influence the "
     "outcome of a battle for this system."},
    {42, "Factory owner", "Skill_outpost",
     "You can own and control farms and factories on planets to produce goods for your trading empire."},
    {43, "Nuclear warfare", "Skill_NuclearWarfare",
     "If your ship is equipped with nuclear weapons, you can use this skill to destroy a whole planet."},
    {44, "Hyperspace navigation", "Skill_Hyperspacenavigation",
     "Travel speed is increased by 100%. Requires \"Hyperspace engines\"."},
    {45, "Pirate hideout", "Skill_robbery",
     "Take control of a pirate hideout in order to encourage pirating, smuggling, blackmailing and suppression of "
     "enemy forces by pirates in this system."},
    {46, "Pirate empire", "Skill_spiderweb",
     "With this ability you can found and rule your own pirate empire. Beside controlling the economy you can built "
     "fleets and start invasions."},
};

// Has no entries for 31 to 35, the numbers whose rows in kPerks are blank. A quote added under a
// number that has no perk row would still be found by GetPerkQuote, as each index is built from
// its own list alone.
constexpr NumberedText kPerkQuotes[] = {
    {1, "\"Buy low, sell high, and always know the price next door.\" - Trader Mila Voss"},
    {2, "\"Knowledge is the only cargo that never spoils.\" - Guild master Oren Falk"},
    {3, "\"There is always room for one more crate.\" - Quartermaster Dale Brisk"},
    {4, "\"Stack it smart and the hold grows by itself.\" - Quartermaster Dale Brisk"},
    {5, "\"It is not what you know, it is whom you drink with.\" - Trader Mila Voss"},
    {6, "\"Every dockmaster in the sector owes me a favour.\" - Broker Sando Rell"},
    {7, "\"Money is lazy. Make it work.\" - Banker Velma Quist"},
    {8, "\"The first million is hard. The others simply follow.\" - Tycoon Aurel Dask"},
    {9, "\"Think like a pirate and you will never have to meet one.\" - Inspector Hale Voran"},
    {10, "\"Every criminal leaves a pattern. Learn to read it.\" - Inspector Hale Voran"},
    {11, "\"Every engine leaves a trail.\" - Tracker Joss Emberly"},
    {12, "\"Nothing moves in my sector without me knowing.\" - Sensor officer Tamsin Vey"},
    {13, "\"Wanted: dead or alive. Preferably paid in advance.\" - Bounty hunter Sela Crane"},
    {14, "\"Hold on, help is on the way!\" - Patrol pilot Emre Cask"},
    {15, "\"No border stops a patrol that wants to help.\" - Patrol commander Ruth Ambry"},
    {16, "\"Good work deserves good pay.\" - Mission broker Kell Ordo"},
    {17, "\"Always negotiate. Always.\" - Mercenary Dax Morrow"},
    {18, "\"A full shield is a happy shield.\" - Shield technician Anya Roe"},
    {19, "\"A good story travels faster than light.\" - Old Juno, bartender"},
    {20, "\"They sing songs about me in every bar. Some of them are even true.\" - Commander Kaia Stroud"},
    {21, "\"A new transponder code and a friendly smile. Works every time.\" - Smuggler Ivo Marek"},
    {22, "\"Today I am a humble grain trader. Tomorrow, who knows?\" - Belen Frost, confidence trickster"},
    {23, "\"Every port has a back door. Know where it is.\" - Smuggler Ivo Marek"},
    {24, "\"The police and I have an understanding. They do not understand me.\" - Smuggler Rika Saunt"},
    {25, "\"The enemy´s secrets are only data waiting for a buyer.\" - Agent Tovar Lenz"},
    {26, "\"Loyalty has a price. I have simply learned it.\" - An informant who wished to stay unnamed"},
    {27, "\"The Syndicate never forgets a friend. Or an enemy.\" - Syndicate elder Maro Kade"},
    {28, "\"Their firewall was a curtain. I walked right through.\" - Hacker Nix Tarrow"},
    {29, "\"Contraband? Officer, these are medical supplies.\" - Smuggler Rika Saunt"},
    {30, "\"Every governor has a price for forgiveness.\" - Lawyer Cyprian Holt"},
    {36, "\"Know your ship and it will never fail you.\" - Shipwright Tomas Keel"},
    {37, "\"Watch where you fly. Space is not as empty as it looks.\" - Minesweeper pilot Gus Renko"},
    {38, "\"Buy the barman a drink and he will tell you everything.\" - Agent Tovar Lenz"},
    {39, "\"Every pirate nest has a door. I knock loudly.\" - Bounty hunter Sela Crane"},
    {40, "\"One ship makes a captain. A hundred ships make an empire.\" - Grand Admiral Corvin Rask"},
    {41, "\"Why trade for it when you can take it?\" - Pirate captain Grull the Red"},
    {42, "\"Let others fly. I own what they carry.\" - Industrialist Hanne Brook"},
    {43, "\"Some doors should never be opened.\" - A fleet admiral before the war council"},
    {44, "\"The shortest way between two stars is through hyperspace.\" - Navigator Pim Astor"},
    {45, "\"Every pirate needs a home, and every home needs a landlord.\" - Pirate lord Sabra Vey"},
    {46, "\"Kings are only pirates who won.\" - Grull the Red, self-crowned emperor"},
};

// Lookups by number, built once from the lists above.
template <class Row, std::size_t N, std::size_t Last>
constexpr std::array<const Row*, Last + 1> IndexRows(const Row (&rows)[N]) {
  // The braces set each slot to null, and that null is what marks a number as having no row: for
  // the abilities, slots 0 and 55 to 59 keep it. The array has Last + 1 slots so that Last itself
  // can be used as an index.
  std::array<const Row*, Last + 1> index{};
  // The rows come in by reference, so the stored address is that of the row in the table itself,
  // which has static storage; pointers to a local copy would dangle after the return. The number
  // is used as an index without a test, but as the results are constexpr variables, a number below
  // 0 or above Last stops the build instead of writing outside the array.
  for (const Row& row : rows) index[row.number] = &row;
  return index;
}

// Last cannot be deduced from the argument and stands last in the template's parameter list, so
// the row type and count have to be written out as well. Since the index is built while compiling,
// it is ready before any start-up code runs. The highest number in the list is 65, so this
// compiles only with kLastAbility at 65 or more.
constexpr auto kAbilityIndex = IndexRows<AbilityRow, std::size(kAbilities), kLastAbility>(kAbilities);
constexpr auto kAbilityDescriptionIndex =
    IndexRows<NumberedText, std::size(kAbilityDescriptions), kLastAbility>(kAbilityDescriptions);
constexpr auto kAbilityQuoteIndex = IndexRows<NumberedText, std::size(kAbilityQuotes), kLastAbility>(kAbilityQuotes);
// Sized by kLastPerk, which must be at least 46, the highest perk number, for this to compile.
constexpr auto kPerkIndex = IndexRows<PerkRow, std::size(kPerks), kLastPerk>(kPerks);
constexpr auto kPerkQuoteIndex = IndexRows<NumberedText, std::size(kPerkQuotes), kLastPerk>(kPerkQuotes);

// The one place where a caller's number is checked. N is taken from the type of the index passed,
// so each index brings its own limit, and Row settles which struct comes back. Null means there is
// no such entry, either because the number is out of range or because its slot was not filled; the
// caller has to handle it before reading a field.
template <std::size_t N, class Row>
const Row* Find(const std::array<const Row*, N>& index, int number) {
  // The range test has to come first, since operator[] on std::array need not check. The cast
  // keeps the comparison between ints. Traced for abilities: -1 fails the first test, 57 passes
  // both and reads a slot that is null, 4 yields the Focus beam row.
  return number >= 0 && number < static_cast<int>(N) ? index[number] : nullptr;
}

// Turns a missing entry into an empty string, so the description and quote getters need no test of
// their own. Only the row is tested, not its text, so a text in the lists must not be null.
std::string TextOf(const NumberedText* row) { return row ? row->text : ""; }

}  // namespace

// Returns a new string, so callers may keep or change it without touching the table. A number
// without a row, such as 57, gives an empty string, whereas rows 44, 45, 48 and 54 give the
// literal "(Empty)"; a test with empty() does not catch those.
std::string GetAbilityName(int ability) {
  const AbilityRow* row = Find(kAbilityIndex, ability);
  return row ? row->name : "";
}

// Three sources are tried in a fixed order: the ship special's icon for rows without one, the
// replacements for rank 8, then the row's own name. The result rests on ShipSpecialKind and the
// player's rank at the time of the call, so a stored copy can become outdated when either changes.
std::string GetAbilityIcon(int ability) {
  const AbilityRow* row = Find(kAbilityIndex, ability);
  if (!row) return {};
  // Reached by abilities 36 and 37, the rows with a null icon. A ShipSpecialKind below 1 gets the
  // general icon; 1 or more is passed to GetShipSpecialIcon. This must stay above the last return,
  // which would otherwise build a string from a null pointer.
  if (!row->icon) return ShipSpecialKind < 1 ? "Skill_shipspecial" : GetShipSpecialIcon(ShipSpecialKind);
  // Equality, not a minimum: a rank of 7 and one above 8 both keep the table's icons. As the
  // null-icon case has already returned, rank has no influence on which icon the ship special gets
  // here.
  if (Player[TPlayerRecord::Rank] == 8) {
    switch (ability) {
      case abFireGuns: return "Skill_Fire_GunAdv";
      case abFireMissiles: return "Skill_Fire_MisslesAdv";
      case abEcm: return "Skill_ECMAdv";
      // The other abilities leave the switch here and take the row's icon, as at any other rank.
      default: break;
    }
  }
  return row->icon;
}

// The short text from the ability row itself; the long one comes from GetAbilityDescription and
// another list. An empty result does not prove the number unknown, since ability 30 has a row with
// an empty summary.
std::string GetAbilitySummary(int ability) {
  const AbilityRow* row = Find(kAbilityIndex, ability);
  return row ? row->summary : "";
}

// Does not look at kAbilities at all: Find searches the index of the descriptions, and TextOf
// covers null. A description can thus be changed or left out without any effect on name, cost or
// icon.
std::string GetAbilityDescription(int ability) { return TextOf(Find(kAbilityDescriptionIndex, ability)); }
// Takes the same path through the index of the quotes, so an entry dropped from one list leaves
// the other's answer as it is.
std::string GetAbilityQuote(int ability) { return TextOf(Find(kAbilityQuoteIndex, ability)); }

// Works the cost out anew on each call from the table and the player's ship. With a gun whose cost
// is 2, for example, Fire guns comes to 2 + 0 = 2, Focus beam to 2 + 3 = 5 and Exploit to 2 + 2 =
// 4; Flee is 5 with whatever equipment. After a change of ship type or of gun, missile or ECM
// model a remembered cost may be wrong, so callers should ask again.
std::int32_t GetAbilityApCost(int ability) {
  const AbilityRow* row = Find(kAbilityIndex, ability);
  // A number without a row costs 3 rather than 0, so it does not come out as free. Callers cannot
  // tell this from a real cost of 3, such as that of Shield boost.
  if (!row) return 3;
  const int type = PlayerShip[TShipRecord::ShipType];
  // There is no default, so a compiler that warns about unhandled enumerators will point here when
  // ApBasis gets a new one. Without a case of its own a new basis would be treated as Fixed and
  // lose its equipment part.
  switch (row->basis) {
    // The row's points are a surcharge here: 0 for Fire guns and Scattergun, 2 for Exploit and
    // Exploit II, 3 for both Focus beams.
    case ApBasis::Gun: return GetGunApCost(type, PlayerShip[TShipRecord::GunModel]) + row->points;
    case ApBasis::Missile: return GetMissileApCost(type, PlayerShip[TShipRecord::MissileModel]) + row->points;
    case ApBasis::Ecm: return GetEcmApCost(type, PlayerShip[TShipRecord::EcmModel]) + row->points;
    case ApBasis::Fixed: break;
  }
  // The Fixed case ends up here, where points is the full cost: 5 for Cloak, 1 for Mark, 0 for
  // Overheated.
  return row->points;
}

// Depends on the table alone, not on ship or rank, so unlike the cost it is the same on each call:
// 4 for Target lock, 20 for SOS buoy.
std::int32_t GetAbilityDuration(int ability) {
  const AbilityRow* row = Find(kAbilityIndex, ability);
  // The default of 2 is also the figure in the majority of the rows, so it cannot be told from a
  // real duration.
  return row ? row->duration : 2;
}

// The number goes through kPerkIndex, so GetPerkName(4) is Advanced cargo manager while
// GetAbilityName(4) is Focus beam. An empty string comes back for a number without a row and also
// for the blank rows 31 to 35.
std::string GetPerkName(int perk) {
  const PerkRow* row = Find(kPerkIndex, perk);
  return row ? row->name : "";
}

// Straight from the row, with no regard to rank or ship: perk 36 has the fixed name
// Skill_shipspecial, whereas ability 36 may get the icon of the current special. Perks 31 to 35
// return Skill_Taunt, and a number without a row returns an empty string.
std::string GetPerkIcon(int perk) {
  const PerkRow* row = Find(kPerkIndex, perk);
  return row ? row->icon : "";
}

// The long text lives in PerkRow, so this takes the same route as the name and not the TextOf
// route of GetAbilityDescription. A perk's description therefore cannot be present without its
// row.
std::string GetPerkDescription(int perk) {
  const PerkRow* row = Find(kPerkIndex, perk);
  return row ? row->description : "";
}

// Goes by kPerkQuoteIndex alone. Perks 31 to 35 have no quote and give an empty string, as does a
// number out of range such as -1.
std::string GetPerkQuote(int perk) { return TextOf(Find(kPerkQuoteIndex, perk)); }
