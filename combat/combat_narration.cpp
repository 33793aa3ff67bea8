// The texts of the combat-situation narration and their composition.

#include "combat/combat_narration.h"

#include <array>
#include <string_view>

#include "state/random.h"

namespace {

// "{speaker}" and "{place}" stand for the two words settled before a text is
// composed; every other character is the game's text.
constexpr std::array<const char*, 5> kSpeakers = {"your weapons control officer", "your first officer", "your helmsman",
                                                  "one of your officers", "a crewmen on the bridge"};

// Opening sentences that fit whichever situation follows, since none of them says what the problem
// is. DescribeCombatSituation picks one with Random(25), so the array size and that argument have
// to change together. The compiler rejects a 26th text, but it accepts too few: the slots left
// over become null pointers, and Compose would then be handed a string_view built from null. A
// text may use either placeholder, both or neither, as many times as it likes.
constexpr std::array<const char*, 25> kOpeners = {
    "Laser beams originating from the enemy ship zip frighteningly close by and an alert starts "
    "sounding.",
    "\"Warning! Warning!\" your computer blares at you with a nasty signal tone.",
    "The ship alert goes off once more and you wonder whether it will eventually turn you deaf.",
    "Just as the first laser beams zip by, {speaker} alerts you to a problem.",
    "Suddenly, {speaker} informs you of a problem.",
    "An alert sounds, bringing a problem to your attention.",
    "Another - even more urgent - alert sounds, drowning out the blaring battle stations alarm.",
    "A new problem - that´s what {speaker} keeps telling you, while you try to find a solution to "
    "the last one.",
    "A red light flashes on your display and alerts you to a new problem.",
    "You shout in surprise as {speaker} informs you about a new issue.",
    "Your attention is drawn to a red light on your display.",
    "You are concentrating on the enemy ship closing in and almost miss a new alert.",
    "An alert goes off. You bark an order at {speaker} asking for a report.",
    "You are reminded that not all news is good news as + {speaker} informs you of a new problem.",
    "As if you didn´t have enough problems with the incoming enemy ship, {speaker} tells you of a "
    "new problem.",
    "You casually check your scanners as you approach the enemy ship.",
    "A routine scan informs you of a problem ahead.",
    "You are alerted by {speaker} to a new problem.",
    "The {place} is filled with the harsh blare of an alert sounding.",
    "The alarms grow in intensity as a barrage of laser beams from the enemy ship flash dangerously "
    "close by.",
    "\"What now?\" you sigh, as {speaker} reports another problem.",
    "The {place} lighting changes colour as another alert sounds.",
    "You thought you´d heard every warning alarm on this ship by now, but it seems another one has "
    "just sounded.",
    "Just when you thought it couldn´t get any worse, you are alerted to a new problem.",
    "A discordant riot of klaxons fills the {place} as a new alert starts sounding.",
};

// [kind - 1][row - 1]: for size class 3 and up (and the rows that are the same for every ship).
constexpr std::array<std::array<const char*, 10>, 12> kSentences = {{
    // csLongRange
    {{
        "Although the distance to the enemy ship is still great, the enemy has opened fire. He must be "
        "equipped with long-range weaponry, otherwise why would he waste his energy like that?",
        "You close your eyes as an enemy energy beam scores a direct hit to your {place}, despite "
        "{speaker} telling you that you are not even in range! Was that a lucky hit or is he equipped "
        "with long-range weaponry?",
        "The enemy ship has opened fire, although you are technically not even in range. While common "
        "space combat doctrine declares long-range combat a waste of time and energy, it can still be "
        "effective for a ship specifically equipped with long-range weaponry.",
        "While you are still almost out of firing range, you can already see bright beams of energy "
        "fumble in the darkness of space for your ship. Despite the range, they seem to come awfully "
        "close.",
        "\"Attention!\", {speaker} shouts at you. \"The enemy has opened fire,\" and with these words "
        "your ship trembles by the impact of the enemy gunfire.",
        "You shout to {speaker} over the noise of the {place}. \"Get us closer, damn it!\". With wide "
        "eyes you watch as the enemy ship fires a second full broadside over an almost impossible "
        "distance.",
        "You listen to the debriefing from {speaker}. Analysis shows that the maneuvers of the enemy "
        "ship indicate long-range combat tactics.",
        "Energy beams zip awfully close to your ship. The enemy seems to be attempting a long-range "
        "combat maneuver.",
        "Though standard space combat recommends getting close to your target before firing, your enemy "
        "decides not to wait and attempts a long range assault.",
        "You are surprised when {speaker} reports the enemy is firing at you from this distance. Are "
        "they equipped with long-range weaponry or just hoping for a lucky hit?",
    }},
    // csCloseQuarters
    {{
        "After the first shots, your and the enemy ship turn and maneuver around each other at close "
        "quarters. At this range it gets personal and any mistake is usually deadly. You feel the "
        "adrenaline pumping through your body...",
        "\"What is he up to?\", you mumble as the enemy ship turns on his afterburners and starts to "
        "close the distance. Obviously he wants this fight to be up close and personal. \"Well, let him "
        "come, let him come...\"",
        "An early maneuver brings you close to the enemy ship - so close that you can see the old paint "
        "on the enemy ship coming off in flakes. You know that at this distance neither party has any "
        "chance to react to gunfire or missile launches.",
        "You order {speaker} to get you closer to the enemy ship. Very close. The roaring engine cuts "
        "off their protests as your ship flies full speed ahead.",
        "The enemy vessel moves in closer - so close that you wonder if he is trying to ram you. At this "
        "range there will be little hope of avoiding weapons fire... for either of you.",
        "\"Enemy ship moving into extreme close range,\" reports {speaker}. \"At this range, he can´t "
        "miss us.\"",
        "The enemy moves in close, ready to strike with a full barrage at point blank range - normally a "
        "tactic only the bold or desperate would attempt.",
        "\"We need to get in closer,\" you say. \"It´s risky, but he won´t escape our cannons at that "
        "range.\" Your ship moves in for the kill...",
        "Some emergency evasive maneuvers bring your ship in close to the enemy. Up close and personal, "
        "both ships can fire on each other with full force. There is no room for error.",
        "The enemy´s afterburners flare into life and your ships draw closer together. \"Prepare to "
        "fire,\" you order {speaker}. \"All weapons, point blank range!\"",
    }},
    // csAsteroids
    {{
        "\"Asteroid field close by,\" reports {speaker}, followed by a nasty deafening alert. Angrily "
        "you switch off the warning and ignore the red lights flashing everywhere. Looking at the "
        "incoming enemy vessel, you think: \"It´s just you, me and about thousand rocks around us trying "
        "to kill us both.\"",
        "You thought that the enemy ship might try to avoid any fights in the asteroid field, but he is "
        "obviously either very dumb or very bold to fight you in this field of rocks. \"Maybe both,\" "
        "you think.",
        "Your ship tumbles as it is suddenly hit by a large object. In panic you look on your scanners "
        "and you notice that the dark shadows you thought were simple radar dirt are actually an "
        "asteroid field. \"This won´t make things any easier,\" you think as you slow down the ship and "
        "move out of the way of one of the larger rocks.",
        "Immediately you assess the situation. \"Asteroids ahead, full reverse speed,\" you order "
        "sharply. This is going to be a long day...",
        "With the enemy ship still some distance away, you are surprised by a proximity alert. Scanners "
        "report that your vessels have drifted into an asteroid field and you hastily start evasive "
        "maneuvers before you collide with any rocks.",
        "\"Asteroids!\" you say to yourself. \"This has just made a bad situation a whole lot worse.\"",
        "You realise that your ship has just entered an asteroid field. Your enemy must be desperate or "
        "foolish to risk combat in such a dangerous arena.",
        "The ship rocks as something collides with the hull. You realise that you are now surrounded by "
        "an asteroid field. You order {speaker} to plot a course out, avoiding as many collisions as "
        "possible.",
        "Dozens of dark shapes loom against the stars. Scanners reveal them to be lifeless rocks, but "
        "the sheer size and number of them pose a very real threat to you and your enemy alike.",
        "\"Asteroid incoming!\" announces {speaker}. You steer hard to port and only just avoid it, but "
        "you can see more up ahead. Combat just got a lot more complicated.",
    }},
    // csMines
    {{
        "The mine alarm signal is deafening as the nearby minefield is detected. Even worse than "
        "asteroids, a field full of self-propelled and target-seeking space mines are a serious threat.",
        "Luckily you notice the minefield ahead soon enough to slow down and start some evasive "
        "maneuvers. This fight will take place in a mine field, which is dangerous enough to pass "
        "through peacefully.",
        "You are violently jerked in your seat and your ship is rocked by a close-by explosion. In panic "
        "you ask {speaker} for a report - a mine exploded awfully close to the ship. There are thousands "
        "more of them outside. It´s a damn minefield!",
        "A stray laser blast from the enemy ship results in a large explosion some distance away from "
        "you. With horror you realise that what you thought was harmless space debris is actually a "
        "minefield!",
        "The report from {speaker} states that your ship has entered a minefield. \"Full reverse,\" you "
        "order. \"Let´s try and retrace our course without getting blown to pieces.\"",
        "The {place} is lit up by a sudden explosion as one of your laser blasts encounters an unseen "
        "target. You quickly order a scan of the area. Space mines! This battle just got a lot more "
        "dangerous...",
        "An unexpected explosion goes off near the enemy ship and you immediately order {speaker} to "
        "slow down the ship. Scans confirm that your ships have entered an old minefield. You will have "
        "to proceed very carefully.",
        "The proximity alarm suddenly goes off as a small metallic object appears on your scanner. It´s "
        "a mine! You carefully maneuver the ship away from it, keen to avoid setting it off, but there "
        "are most likely hundreds more nearby. This fight just got a lot more interesting.",
        "\"Be careful!\" says {speaker}. \"Scanners report a number of metallic objects in this area. It "
        "looks like we´ve entered a minefield.\" Space mines! This fight just got a lot more dangerous.",
        "Detecting something close by, the scanner is suddenly filled with red lights. You realise that "
        "your enemy has led you into a minefield! Don´t they know how dangerous even a few mines can be, "
        "never mind thousands?",
    }},
    // csSpaceNebula
    {{
        "Your ship enters a strangely colored space nebula, the electromagnetic interference providing "
        "you with cover. The enemy ship shortly disappears from your scanners as well. This is going to "
        "be an interesting fight...",
        "A space nebula ahead! Its electromagnetic interference will provide cover during the upcoming "
        "space combat. A welcome diversion, which you plan to use in your favor.",
        "For a moment you stare in awe at the strange colors the space nebula ahead of you casts on your "
        "display. Fighting in such a nebula will be a challenge, but also provide cover in case you "
        "should decide to run.",
        "\"We are entering a nebula,\" reports {speaker}. \"The electromagnetic interference will shield "
        "us from enemy scanners, but will also shield the enemy from us.\"",
        "As you watch the scanner, all signals suddenly disappear. You are about to check for a fault "
        "when you realise that your ship has entered a nebula. You are no longer able to detect your "
        "enemy, but they will not be able to detect you either.",
        "The vibrant colors of a nearby nebula mix with the harsh alert lights in the {place}. You plot "
        "a course for it - every ship pilot knows that nebulae interfere with scanners, and you intend "
        "to use that to your advantage.",
        "The enemy ship suddenly changes course, heading for a nearby nebula. You quickly set off in "
        "pursuit - once inside the nebula, neither ship will be able to scan the other. Can you take "
        "advantage of this?",
        "\"Enemy ship entering nearby nebula,\" reports {speaker}. \"Scanners will no longer detect "
        "them.\" You give the order to pursue them before you lose them entirely.",
        "\"We have entered a nebula,\" reports {speaker}. \"Scanners inoperative.\" A barrage of laser "
        "blasts misses your ship by some distance, and you realise that your enemy´s scanners cannot "
        "detect you either.",
        "You head into a nearby nebula, where its electromagnetic properties will shield you from enemy "
        "sensors. You think you can use this to your advantage.",
    }},
    // csShieldDrop
    {{
        "You shout in surprise as your scanners report that the enemy has dropped his shields. One of "
        "your shots must have hit something vital. As your enemy starts evasive maneuvers, just one more "
        "hit with his shields down should finish him off.",
        "The temperature in the {place} is still high and increasing due to the release of thousands of "
        "megawatts of energy by your gun fire.  In amazement you look at your display. The enemy ship "
        "has dropped its shields. You must have hit something vital with your first salvo!",
        "As you come closer you notice that the enemy ship seems to be having technical problems. Its "
        "shields flicker several times and finally drop completely. As you close in for an easy kill, "
        "the enemy picks up speed and tries to evade your attacks until his energy shield is back up "
        "again.",
        "\"The enemy has dropped his shields,\" {speaker} reports. You quickly check to confirm this. "
        "With the enemy picking up speed to avoid your broadside, their shields seem to have dropped "
        "completely. You suspect a technical problem, which you plan to ruthlessly exploit.",
        "\"Fluke hit,\" reports {speaker}. \"The enemy shields are down.\" As the enemy ship attempts to "
        "escape, you order a pursuit. One more hit should finish them off!",
        "The enemy ship is heading on an attack run when you suddenly see it break off and begin evasive "
        "maneuvers. As you check the scanners you realise that their shields are offline - did you score "
        "a lucky hit? Whatever the reason, you order a pursuit course, ready to finish them off.",
        "As your latest salvo slams into the enemy´s shields, you see them flicker and go dark. Fortune "
        "is on your side - their shield generators have overloaded! You quickly head in for the kill "
        "before they can be restored.",
        "A triumphant bleep sounds from your console. \"Enemy shields are disabled,\" reports {speaker}. "
        "\"One more shot should destroy them.\"",
        "As another barrage of laser blasts hits the enemy, their shields suddenly give out. Now "
        "defenceless, you think one more hit will take them out - unless they can raise their shields "
        "again.",
        "You are startled to see your scanner reporting no shields on the enemy vessel. You do not know "
        "whether your efforts or sheer chance have taken them down, but without shields you think one "
        "last shot will be enough to take out the enemy.",
    }},
    // csShieldCodes
    {{
        "Your ship´s computer was able to decode the enemy´s shield frequencies. By reprogramming your "
        "missiles to those codes, you can penetrate the enemy´s shields and destroy him with one missile!",
        "You laugh out loud as your computer reports that it was able to recalibrate your missiles to "
        "the enemy shield frequency. A single missile will be enough to destroy the enemy vessel once "
        "and for all.",
        "The money you spent on this shield decoder software seems to have paid off. Your missiles have "
        "been reprogrammed to the enemy´s shield frequency, making them absolutely deadly.",
        "\"Enemy shield frequency identified,\" reports {speaker}. \"Missiles reprogrammed to penetrate "
        "them - one shot should be sufficient for total destruction.\"",
        "The odds of working out a ship´s shield frequency during a battle are low, but your computer "
        "has managed it. You order the missile banks set to that frequency - one missile will be enough "
        "to destroy your foe.",
        "Your computer has decoded the enemy ship´s shield frequency! By reprogramming your missiles, "
        "you´ll see them cut through enemy shields as though they were butter.",
        "\"We have their shield frequency,\" reports {speaker}. \"Reprogramming missiles to match.\" You "
        "cannot help smiling - your enemy is now virtually defenceless!",
        "Analysis of the effects of your laser blasts has enabled the computer to identify the enemy "
        "shield frequency. One missile hit will now be able to penetrate those shields and should take "
        "out the entire vessel.",
        "There is a friendly chime from your console - the computer has identified the enemy´s shield "
        "frequencies. \"Set the missiles to penetrate their shields,\" you order. \"Perhaps we can end "
        "this battle in one shot.\"",
        "\"We have identified a weakness in the enemy shields,\" reports {speaker}. \"The missiles are "
        "primed - they should now pass right through the shields to the hull.\"",
    }},
    // csSunEruptions
    {{
        "All of a sudden your shields flare and your computer display flickers. Then the entire "
        "electronics of your ship blink out for a couple of seconds. It must be an EMP field, but where "
        "did it come from? Then, as it happens again, your computer reports heavy eruptions from the "
        "nearby sun.",
        "A warning bell alerts you to a mighty solar eruption heading your way. Its first waves have "
        "already reached your ship and your computer display flickers.",
        "You can´t believe your eyes as you watch a large wall of flame emerging from the local sun, "
        "about a million miles away from you. Solar flares! Their EMP fields will arrive shortly and "
        "might take out you or the enemy ship at any time.",
        "The {place} electronics flicker for a moment. \"Solar flare,\" reports {speaker}. \"A major EMP "
        "field is likely to hit us or the enemy any time now.\" ",
        "You are too intent on your foe to pay attention to a warning light on the console. Suddenly "
        "your ship loses all power for a few seconds. Startled, you check the readouts - the local sun "
        "is producing some violent EMP eruptions.",
        "As you track the enemy ship, you see its shields briefly flicker and its engines cut out for "
        "just a second. You realise that the local sun is giving off some major EMP disturbances - "
        "either ship could be taken out if a bigger one hits.",
        "You barely have time to react as a massive EMP burst from the nearby sun knocks out all your "
        "electronic systems. Though you´re back online in just a few seconds, it could be just a matter "
        "of time until another one lands.",
        "\"Incoming solar flare!\" warns {speaker}. The ship is suddenly rocked by a massive EMP blast "
        "from the local sun, causing systems across the whole ship to briefly flicker or stop. You "
        "wonder if there are more coming.",
        "The {place} lights flicker and a horrible burst of static sounds from the radio as a local "
        "solar disturbance hits the ship. This was just a small one - if a bigger one went off, you "
        "could lose all power.",
        "As you give the order to fire, power fails across the ship. The {place} lights go out for a "
        "moment, and then power back up as the generators kick in. It looks like local solar flares are "
        "causing electromagnetic disruptions.",
    }},
    // csAdvantage
    {{
        "Your scanners report that the enemy ship is badly damaged, possibly due to a former battle or a "
        "flight through an asteroid field. In any event, you believe one or two broadsides will be "
        "enough to see the enemy sucking void!",
        "You watch a close-up view of the enemy ship and notice blast damage and smoke originating from "
        "the hull. This ship has been in a battle not too long ago and not all the damage has been "
        "repaired yet.",
        "The enemy ship is badly damaged and apparently on its way back to a repair dock when it "
        "encountered you. You believe it won´t take too much to take it out once and for all.",
        "The enemy ship seems to be moving a little sluggishly, and you notice it seems to be trying to "
        "keep one side away from your view. Scans confirm that your enemy has already been damaged and "
        "should be quite easy to take out.",
        "\"The enemy ship seems to have taken damage already,\" reports {speaker}. \"We should be able "
        "to destroy it without too much difficulty.\"",
        "There is no hiding the smoke that pours from your enemy´s stern. You do not know what has "
        "damaged this ship, but whatever it was has made this battle considerably easier for you.",
        "Computer analysis has revealed that the enemy ship has suffered previous damage to several "
        "systems. In its weakened state, you should only need a few barrages to take it out.",
        "\"Scanners report massive blast damage from a previous engagement,\" reports {speaker}. \"Their "
        "defences are low - a determined strike will finish them completely.\"",
        "The enemy ship takes up an aggressive stance, but you can tell from your scans that they are "
        "badly damaged and unlikely to put up much of a fight.",
        "The enemy ship´s armour is severely dented and buckled, perhaps due to a recent encounter with "
        "an asteroid field. It will not take much effort to breach that armour and blow their ship apart.",
    }},
    // csAmbush
    {{
        "As you watch a couple of blips appearing on your scanner, closing in very fast, you realise "
        "that this is an ambush! You will have to fight for your life - or run for it.",
        "You are so concentrated on closing on your target that you don´t notice the other radar blips "
        "suddenly appearing on your scanners. Not until the first laser beams hit your ship from the "
        "wrong direction. You have sailed into an ambush - plain and simple.",
        "For the warrior it is common sense that, in combat, the one who strikes first usually wins. If "
        "you had not spent so much time thinking about that, you might have noticed the radar blips "
        "suddenly emerging from a nearby nebula and closing in on you. It´s an ambush!",
        "\"Sir,\" {speaker} shouts, \"it´s a trap! We´ve got dozens of fighters on the scanners, closing "
        "fast!\" Well, you think, this is going to be more fun than you thought.",
        "\"New enemy fighters closing in,\" reports {speaker}. Where the hell did they come from? "
        "There´s no time for such questions now. This is an ambush!",
        "Klaxons and alarms flash across the {place} as several new blips appear on the scanner. You "
        "realise that you´ve been led into an ambush. \"Evasive maneuvers,\" you order. \"It´s party "
        "time!\"",
        "Several inert blips on the scanner that you´d thought were space junk suddenly flare into life. "
        "You´ve been led into a trap! You have a tough fight on your hands now - just the way you like "
        "it...",
        "As you pursue the enemy ship, more blips appear on the scanner. It seems your quarry has some "
        "friends in the area just waiting for you to drop in.",
        "\"New ships in the area!\" warns {speaker}. You quickly glance at the scanner. Looks like your "
        "enemy has called in some reinforcements. This should be fun.",
        "As you close on the enemy ship, you feel a volley of laser blasts glance off your port shields. "
        "Looks like your enemy is not alone out there. You grit your teeth and prepare to fight your way "
        "out of an ambush.",
    }},
    // csSpaceTimeDisturbance
    {{
        "Your computer reports a space/time disturbance nearby. Suddenly you are taken back to previous "
        "moments of your life. You stand in the kitchen in your old parent´s house and your mother asks "
        "you something. What did she say? You cannot hear her words ... Then you are back in your ship "
        "again and watching your cannons starting a full broadside.",
        "An alert announces a space/time disturbance nearby. You remember what you were told in academy "
        "about them. If time itself is starting to bend, anything becomes possible. Your vision fades "
        "between the battle of your ship and the enemy ship and a scene of ancient times in which "
        "vikings burn and loot a coastal village.",
        "Without warning you suddenly find yourself back at your first school day. All the excitement "
        "around you! As you try to concentrate on your feelings your vision fades again and you are back "
        "in your space ship. You understand that there is a phenomenon called a space/time disturbance "
        "happening.",
        "\"Warning! Space/time anomaly in progress!\" warns the computer. You look around the {place} "
        "but everything seems fine. There´s a gently burning fire in the grate and the children are "
        "asleep... Wait. This is not your ship! As you realise this, the vision breaks up and you find "
        "yourself back in reality.",
        "Suddenly, everything stops. The vibrations of the engine, everything around you. Even laser "
        "blasts are suspended in space, motionless. You try to move, but find yourself paralysed. For a "
        "horrible, timeless moment you are trapped - and then time snaps back to normal. You realise "
        "you´ve just encountered an unpleasant space/time anomaly.",
        "\"We´re caught in a time loop!\" shouts {speaker}. You jump to your feet in alarm. \"We´re "
        "caught in a time loop!\" shouts {speaker}. You jump to your feet in alarm. \"We´re caught in a "
        "time loop!\" shouts {speaker}. You jump to your feet in alarm, but it seems to be over now.",
        "The enemy ship rocks on the waves ahead, cannons primed and ready to fire. You duck as a "
        "cannonball smashes into the deck and another tears a hole in the rigging. \"Trim the sails!\" "
        "you cry. \"We need to get in closer!\" You blink, and suddenly the battle returns to the here "
        "and now. Clearly there is a space/time anomaly in the area.",
        "Still, it seems to be over now. You realise you are experiencing a space/time disturbance. Why "
        "are they speaking so strangely? \"Sdrawkcab gninnur eb ot smees emit,\" says {speaker}. \"Aera "
        "eht ne ylamona emit/ecaps!\"",
        "You blink, and suddenly find yourself in a bare hospital room. You recall being in a battle - "
        "but that was many years ago. The doctors said there would be odd dreams on the new medication, "
        "but it all seemed so real... You blink again, and find yourself back on your ship. You realise "
        "you´ve just experienced a space/time anomaly.",
        "A stream of laser blasts streaking towards the enemy ship suddenly slow down, then stop "
        "altogether. Everything seems to run in reverse for a few moments, laser blasts accelerating "
        "back towards your ship, before time switches back to normal. Lasers zip back towards the foe as "
        "though nothing had happened. There must be a space/time disturbance nearby.",
    }},
    // csTraitor
    {{
        "\"Intruders on deck 2! Intruders on...\" Suddenly the voice on the communication channel fades. "
        "With a concerned look your first officer draws his handgun and asks some of the other crew "
        "members on the bridge to come investigate this with him.",
        "As you discuss your battle strategy with your first officer, the engine room reports that they "
        "have found and disarmed a small explosive device close to the reactor of the ship. Clearly you "
        "have a traitor on board. Find him before he destroys your ship!",
        "With a concerned look, your weapons control officer tells you that he suspects a major "
        "malfunction in the weapon systems is related to a computer virus in the system. You realise "
        "there is a saboteur on board, disrupting the ship´s systems.",
        "Alarms go off on the bridge as your internal scanners pick up an unexpected life sign in the "
        "engine room. With all personnel accounted for, you have a stowaway on board. Crew members rush "
        "off to investigate - they must be up to no good.",
        "The ship suddenly lurches off course as an alarm goes off. You call the engine room for a "
        "report, but there is no reply. \"Security!\" you bark. \"Go check on the engine room - on the "
        "double!\"",
        "There is a sudden flurry of laser blasts outside the bridge and an intruder alert sounds. "
        "Several crew members quickly grab sidearms and run out of the bridge to help contain the threat.",
        "An alarm goes off and you hear a security alert sound. \"Intruder on deck 3! All security "
        "forces to intercept!\" Deck 3! That´s where the weapons systems are located! If the intruder "
        "isn´t found, you could be left defenceless!",
        "Security have discovered a series of unknown devices attached to critical ship systems and "
        "believes them to be explosives. You have a saboteur on board. You quickly order a search of the "
        "ship before they can cause any serious damage.",
        "A technician reports some severed wiring on deck 2 - it looks as though it has been deliberated "
        "cut. Fortunately the backup systems have taken over, but you need to find the saboteur before "
        "they can do any further damage.",
        "The bridge controls are suddenly diverted to a location in the engineering deck. There is a "
        "traitor on board! You quickly order all available crew members to break into engineering and "
        "restore controls before the enemy can take advantage.",
    }},
}};

// The rows told differently from a ship below size class 3: kind, row, text.
struct SmallShipSentence {
  // Counted from 1, the same number that DescribeCombatSituation receives and in the order of the
  // blocks of kSentences. So 10 is the block marked csAmbush and 12 the one marked csTraitor.
  // Inserting a block in the middle of kSentences would mean renumbering the entries here.
  int kind;
  // Counted from 1 to 10, as drawn for the sentence. It names the place in the kind's block that
  // this text takes over, so reordering the rows of a block with entries here changes which of its
  // sentences are replaced.
  int row;
  // Points at a string literal, which lives as long as the program, so the pointer can be handed
  // out freely. The text passes through Compose like any other, so it may contain placeholders,
  // although the present ones contain none.
  const char* text;
};
// Replacements for sentences that would not suit a small ship by swapping the speaker and the
// place alone. The traitor texts for larger ships mention things such as officers, decks or a
// bridge outright, without placeholders, so all ten rows of kind 12 are replaced here. Of kind 10
// only row 4 is, where a speaker addresses the captain as "Sir"; its replacement has the same
// words as row 1 of that kind, so a small ship meets that text on two of the ten rows. The array
// takes its length from its entries, so one can be added without changing a count.
constexpr SmallShipSentence kSmallShipSentences[] = {
    {10, 4,
     "As you watch a couple of blips appearing on your scanner, closing in very fast, you realise "
     "that this is an ambush! You will have to fight for your life - or run for it."},
    {12, 1,
     "Suddenly your engines cut out and your ship lies dead in the water. Still wondering what´s "
     "going on, you check the systems. Strange, cryptic data disturbs your displays from time to "
     "time. Someone must have manipulated your computers! Find the computer virus placed in your "
     "systems before the enemy ship closes in on you!"},
    {12, 2,
     "When your weapon systems shut down and your computer reports a major malfunction in the central "
     "computer system, you already suspect sabotage. Find the computer virus before it or the enemy "
     "ship kills you!"},
    {12, 3,
     "After the last takeoff, you´d already noticed a slightly unusual energy shift, but it isn´t "
     "until your computer displays suddenly turn black that you know for sure someone has interfered "
     "with your ship. Find the computer virus and repair your systems before you are destroyed."},
    {12, 4,
     "Slowly you realise that your ship´s controls are growing ever more sluggish and unresponsive. "
     "Weapon accuracy and maneuverability are heavily compromised. You suspect a virus has infected "
     "the computer - you must remove it before your ship is completely helpless."},
    {12, 5,
     "Suddenly the controls of your ship freeze up on you as the computer becomes entirely "
     "unresponsive. You´re a sitting duck unless you can fix it! This is no ordinary fault - it looks "
     "like a deliberate attempt to hack your systems."},
    {12, 6,
     "You program some course changes into the computer - and are rewarded with a burst of classical "
     "music. You realise that your ship´s computer has been infected by a virus and must find a way "
     "to stop it before it compromises a vital system, such as life support."},
    {12, 7,
     "You are shocked and alarmed as your ship´s shields suddenly drop. Your computer´s security has "
     "been compromised! You quickly begin trying to trace the cause before your enemy can take "
     "advantage of your predicament."},
    {12, 8,
     "The lights dim and the controls grow sluggish. Your computer flashes a warning - a virus has "
     "been detected in the mainframe and the system is compromised. You don´t have long to fix this "
     "problem - sooner or later, either it or the enemy ship will take you out."},
    {12, 9,
     "Your enemy seems to be anticipating your maneuvers a few seconds before you perform them. A "
     "quick scan of the computer discovers some illegally installed software, transmitting your "
     "orders to the enemy. You must find a way to remove it before they can press their advantage!"},
    {12, 10,
     "An alert sounds on your console. Life support has been compromised by a computer virus - your "
     "air will run out very soon unless you can reboot the system."},
};

// Builds the finished text in one pass from left to right. Each turn copies the plain characters
// up to the next brace and then handles what starts there, cutting the consumed part off the front
// of the view. The original literal is not changed; only the local view moves. Inserted words go
// straight to the output and are not searched again, so a brace inside a speaker or place would
// not be expanded. With "cockpit" as place, "The {place} is filled" becomes "The " + "cockpit" + "
// is filled".
std::string Compose(std::string_view text, std::string_view speaker, std::string_view place) {
  // Holds the braces as well, so its size of 9 is exactly what has to be skipped in the text. A
  // placeholder must match this spelling and case to the letter; "{Speaker}" would not be
  // recognised.
  constexpr std::string_view kSpeaker = "{speaker}";
  // Seven characters with its braces. Neither placeholder is the beginning of the other, so the
  // order in which the two are tested below makes no difference. A third placeholder would need
  // the same property, or the longer one would have to be tested first.
  constexpr std::string_view kPlace = "{place}";
  // The result owns its characters, so it stays valid after the views passed in are gone. This
  // matters because the caller goes on appending to it.
  std::string out;
  // Only a hint to avoid reallocation, not a limit. The longest speaker, "your weapons control
  // officer", has 28 characters against the 9 of its placeholder, so it adds 19 each time. The
  // time loop sentence uses it three times and grows by 57, which still fits in the extra 64. The
  // places never lengthen a text: "bridge" is one character shorter than "{place}" and "cockpit"
  // just as long.
  out.reserve(text.size() + 64);
  // Each turn either leaves the loop or removes at least one character from the front of the text,
  // so the loop ends for any input. An empty text skips it and yields an empty string.
  while (!text.empty()) {
    // The position is relative to what is left of the text, not to its beginning, because the view
    // has been shortened by earlier turns. The search works on single bytes; in UTF-8 the byte of
    // a brace never occurs inside a longer character, so the accents used as apostrophes cannot
    // produce a false match.
    const std::size_t brace = text.find('{');
    // Has to come before the test for a missing brace. When nothing was found, brace is npos and
    // substr(0, npos) gives the whole remainder, so this one call also copies the tail. When the
    // text starts with a brace, the position is 0 and nothing is appended.
    out.append(text.substr(0, brace));
    // The tail has already been copied by now. Leaving here also keeps npos away from
    // remove_prefix, which must not be asked to remove more characters than the view has.
    if (brace == std::string_view::npos) break;
    // Drops the characters just copied but keeps the brace itself, so that the tests below can
    // compare a complete placeholder from its first character.
    text.remove_prefix(brace);
    // Compares only the front of the remaining text and copes with one that is shorter than the
    // placeholder, so a lone brace at the very end is simply no match and falls through to the
    // last branch.
    if (text.starts_with(kSpeaker)) {
      // The word is inserted as it is, without a capital or an article, so the texts have to place
      // it where a lower-case phrase such as "your helmsman" or "the computer" reads well.
      out.append(speaker);
      // Skips the length of the placeholder, not that of the inserted word: for "the computer" 12
      // characters go out while 9 are removed from the text. Using the speaker's size here would
      // swallow three letters of the sentence.
      text.remove_prefix(kSpeaker.size());
    } else if (text.starts_with(kPlace)) {
      // The texts supply their own article or pronoun, as in "The {place} lighting" or "your
      // {place}", so a place has to be a bare noun.
      out.append(place);
      // Without this the next turn would find the same brace at position 0 again and the loop
      // would never end. Here too it is the 7 characters of the placeholder that count, whichever
      // place was inserted.
      text.remove_prefix(kPlace.size());
    } else {
      // A brace that starts no known placeholder is ordinary text and is kept. A misspelled
      // placeholder therefore appears on the screen in full, braces included, instead of vanishing
      // or raising an error.
      out.push_back('{');
      // Removes just the brace and not what follows, because a real placeholder may come right
      // after it: in "{{place}" the first brace is copied and the second one starts a match on the
      // next turn.
      text.remove_prefix(1);
    }
  }
  // Reached by the break after the last plain stretch, or by the loop condition when the text
  // ended with a placeholder or a lone brace and nothing was left to copy.
  return out;
}

// Finds the unfilled text for a situation, with the placeholders still in it; Compose has to run
// on the result. Kind must be 1 to 12 and row 1 to 10. Neither is checked here, so the caller has
// to test the kind first and draw the row within its range. The pointer refers to a literal and is
// not to be freed. For kind 10 and row 4 a small ship gets the first entry of kSmallShipSentences,
// while a larger one gets kSentences[9][3].
const char* Sentence(std::int32_t kind, std::int32_t row, bool smallShip) {
  // The exceptions are searched first and the common table serves as the fallback, so a small ship
  // needs entries only where its text differs. Kind 3 with row 2 has none and ends up with the
  // asteroid sentence that larger ships get. Should two entries ever share a kind and row, the
  // earlier one wins and the other is never shown.
  if (smallShip)
    for (const SmallShipSentence& s : kSmallShipSentences)
      if (s.kind == kind && s.row == row) return s.text;
  // Both numbers count from 1 and the arrays from 0, hence the two subtractions. The index
  // operator does no range check: a kind of 0 would turn into -1 and then, through the cast, into
  // a huge index far outside the table.
  return kSentences[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(row - 1)];
}

}  // namespace

// Puts together an opener and, for a known kind, a sentence about the situation. It makes three
// draws in a fixed order, speaker, opener and row, and makes all of them whatever the kind and the
// ship size are. Adding, dropping or reordering a draw would change which texts come out of a
// given random sequence, and what later users of Random get. The speaker and the place are settled
// once and used for both parts, so the person who raises the alarm in the opener is the same one
// who speaks in the sentence.
std::string DescribeCombatSituation(std::int32_t kind, std::int32_t sizeClass) {
  // Class 2 is still a small ship and class 3 is not. This one flag decides both the words put
  // into the placeholders and whether the replacement sentences are looked at, so the two cannot
  // disagree.
  const bool smallShip = sizeClass < 3;
  // Drawn even for a small ship, whose speaker is replaced a few steps later; moving the draw into
  // a branch would make the number of draws depend on the ship. The argument equals the number of
  // entries in kSpeakers, and the code relies on Random(5) giving 0 to 4. The view points into a
  // string literal, so no copy is needed.
  std::string_view speaker = kSpeakers[static_cast<std::size_t>(Random(5))];
  // The default for size class 3 and up. Several sentences for those ships name the bridge
  // outright, so another word here would no longer agree with them.
  std::string_view place = "bridge";
  // Overrides both words together, after the draw. Every sentence that has no replacement of its
  // own still has to read properly with this pair: for a small ship, the nebula report becomes "We
  // are entering a nebula," reports the computer.
  if (smallShip) {
    // The speaker drawn above is discarded, so a small ship hears from the same voice in each
    // fight, and only the opener and the row vary its narration.
    speaker = "the computer";
    // Goes into the openers as well as the sentences, so "The {place} is filled with the harsh
    // blare of an alert sounding." tells of a cockpit here.
    place = "cockpit";
  }
  // Moves the draw from 0 to 24 up to 1 to 25, the same counting from 1 that the sentence rows
  // use. The 25 has to match the size of kOpeners.
  const std::int32_t opener = Random(25) + 1;
  // Takes the 1 off again for the array: an opener of 5 reads kOpeners[4], "Suddenly, {speaker}
  // informs you of a problem.", which becomes "Suddenly, your helmsman informs you of a problem."
  // when the third speaker was drawn.
  std::string narration = Compose(kOpeners[static_cast<std::size_t>(opener - 1)], speaker, place);
  // The openers end without a space, so it is added here. This happens before the kind is tested,
  // so a narration without a situation sentence ends with this space.
  narration += ' ';
  // Drawn before the kind is looked at, so an unknown kind uses up as many random numbers as a
  // known one. The 10 is the number of rows in each block of kSentences; the draw of 0 to 9 is
  // moved to 1 to 10 because Sentence and the small ship entries count from 1.
  const std::int32_t row = Random(10) + 1;
  // This test is what keeps Sentence within its table. A kind outside 1 to 12, such as 0, adds
  // nothing and leaves only the opener. With kind 12 and row 5, a small ship reads about controls
  // that freeze up, while a larger one reads about an engine room that does not reply. A
  // thirteenth kind needs a block in kSentences, the larger array size there and a new upper bound
  // here.
  if (kind >= 1 && kind <= 12) narration += Compose(Sentence(kind, row, smallShip), speaker, place);
  return narration;
}
