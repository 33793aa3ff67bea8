// The narration of a combat situation: the three draws (speaker, opener,
// sentence), the crew on the bridge of a larger ship and the computer in the
// cockpit of a small one, and every opener and sentence of the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_narration.h"
#include "state/random.h"

namespace {

// Runs one narration with chosen draws, and both the word tests and the fingerprint test go
// through it. The caller counts speaker, opener and sentence from 1, as the tables below do. The
// draw checks in here are EXPECTs, so a wrong draw is reported and the text still goes back to the
// caller to be compared.
std::string Narrate(int kind, int sizeClass, int speaker, int opener, int sentence) {
  // A scripted draw counts from 0, hence the minus 1: speaker 3, opener 5, sentence 1 is scripted
  // as 2, 4, 0. The object is not passed to the narration, which has to pick the script up through
  // the shared generator, so it must be built before the call and stay alive until its record has
  // been read.
  const ScriptedDraws draws{speaker - 1, opener - 1, sentence - 1};
  std::string narration = DescribeCombatSituation(kind, sizeClass);
  // All three scripted values must be used up, also for a kind that shows no sentence. With kind 0
  // the sentence draw leaves no trace in the text, so this check and the next are what notice if
  // it is dropped.
  EXPECT_EQ(draws.Remaining(), 0u);
  // The upper limits are compared in order: 5 speakers, then 25 openers, then 10 sentences.
  // Swapping two draws fails here even where the text happens to come out right, and so does a
  // fourth draw or a changed table size. A different number or order of draws would also shift
  // whatever is drawn later from the same generator.
  EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{5, 25, 10}));
  return narration;
}

// Compares whole narrations, from the first word of the opener to the last character of the
// sentence, on picked combinations. The table further down covers every row but looks at the two
// ends of each text, so the full wording and the join between opener and sentence are pinned here.
TEST(CombatNarration, DrawsAndWords) {
  struct Case {
    // The rows below fill these fields by position, in the same order as the parameters of
    // Narrate, with the expected text last. All five numbers are ints, so a swapped pair would
    // compile and simply ask for another narration.
    int kind, sizeClass, speaker, opener, sentence;
    // A plain C string is enough: it is compared with the std::string that Narrate returns, so the
    // characters count and not the pointers. The comparison goes byte by byte, which means the
    // accent in words such as "can´t" must be encoded here as it is in the narration.
    const char* narration;
  };
  // Kinds 1 to 12 add a sentence to the opener. Kind 0 and the values on either side of the range,
  // -1 and 13, give the opener alone, which then ends in the blank that would have separated the
  // two. Size classes 1 and 2 speak of a cockpit and a computer, 3 and 4 of a bridge and its crew.
  // Kind 12 appears with the same draws for size 4 and size 2 because its sentences differ
  // entirely between them: a traitor on board against a computer virus.
  const Case cases[] = {
      // A small ship: the computer in the cockpit, whatever the speaker drawn.
      {0, 2, 3, 5, 1, "Suddenly, the computer informs you of a problem. "},
      {13, 1, 1, 19, 4, "The cockpit is filled with the harsh blare of an alert sounding. "},
      // Size class 3 already has a crew.
      {0, 3, 5, 5, 1, "Suddenly, a crewmen on the bridge informs you of a problem. "},
      {-1, 4, 2, 22, 10, "The bridge lighting changes colour as another alert sounds. "},
      {2, 4, 1, 6, 6,
       "An alert sounds, bringing a problem to your attention. \"Enemy ship moving into extreme close range,\" "
       "reports your weapons control officer. \"At this range, he can´t miss us.\""},
      {4, 2, 4, 11, 5,
       "Your attention is drawn to a red light on your display. The report from the computer states that your ship "
       "has entered a minefield. \"Full reverse,\" you order. \"Let´s try and retrace our course without getting "
       "blown to pieces.\""},
      {10, 2, 2, 3, 4,
       "The ship alert goes off once more and you wonder whether it will eventually turn you deaf. As you watch a "
       "couple of blips appearing on your scanner, closing in very fast, you realise that this is an ambush! You "
       "will have to fight for your life - or run for it."},
      {12, 4, 1, 16, 10,
       "You casually check your scanners as you approach the enemy ship. The bridge controls are suddenly diverted "
       "to a location in the engineering deck. There is a traitor on board! You quickly order all available crew "
       "members to break into engineering and restore controls before the enemy can take advantage."},
      {12, 2, 1, 16, 10,
       "You casually check your scanners as you approach the enemy ship. An alert sounds on your console. Life "
       "support has been compromised by a computer virus - your air will run out very soon unless you can reboot "
       "the system."},
      {8, 4, 3, 17, 4,
       "A routine scan informs you of a problem ahead. The bridge electronics flicker for a moment. \"Solar flare,\" "
       "reports your helmsman. \"A major EMP field is likely to hit us or the enemy any time now.\" "},
  };
  // Each case is independent, as Narrate sets up a new script for every call. The comparison is an
  // EXPECT, so one wrong text does not hide the cases after it.
  for (const Case& c : cases) {
    // The trace names the case as kind and size class, for example "12/4" and "12/2", a pair that
    // is unique in the table. It is set before the call so that failed draw checks inside Narrate
    // carry it too.
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.sizeClass));
    EXPECT_EQ(Narrate(c.kind, c.sizeClass, c.speaker, c.opener, c.sentence), c.narration);
  }
}

// Two properties of putting a sentence together from pieces: the blanks at the joins are neither
// trimmed nor merged, and one drawn speaker is used at every place of the sentence that names one.
TEST(CombatNarration, BlanksOfThePiecesAreKeptAndTheSpeakerRepeated) {
  // Sentence 2 of kind 6 has two blanks between "fire." and "In", and both must survive. Tidying
  // up double blanks in the narration would break this line, while the fingerprints further down
  // would not notice it.
  EXPECT_NE(Narrate(6, 4, 1, 1, 2).find("by your gun fire.  In amazement"), std::string::npos);
  // Speaker 2 on a ship of size class 4 is the first officer. Opener 1 names no speaker, so each
  // match counted below comes from sentence 6 of kind 11.
  const std::string loop = Narrate(11, 4, 2, 1, 6);
  std::size_t count = 0;
  // Counts the matches by searching on from one character past the last one found. Starting again
  // at the match itself would find the same place for ever, and the npos test ends the loop when
  // no further match is left.
  for (std::size_t at = loop.find("shouts your first officer"); at != std::string::npos;
       at = loop.find("shouts your first officer", at + 1))
    ++count;
  // Three mentions come from a single speaker draw, since Narrate has already checked that there
  // were exactly three draws in all. Drawing anew for each mention would fail there, and filling
  // in just the first mention would fail here.
  EXPECT_EQ(count, 3u);
}

// Kind, row (kind 0: the openers), the start and end of the text for a larger
// ship (the first officer on the bridge) and for a small one.
struct Fingerprint {
  // The row is an opener number from 1 to 25 when the kind is 0, and a sentence number from 1 to
  // 10 for the other kinds. The test below therefore hands it to Narrate in a different position
  // for each of the two.
  int kind, row;
  // The first pair belongs to size class 4 and the second to size class 2, and both are written
  // out even where they are equal. They are equal whenever the words that depend on the ship lie
  // in the middle of the text. In row 5 of kind 0 they reach the start, so "Suddenly, your first
  // officer" stands against "Suddenly, the computer infor".
  const char *start, *end, *smallStart, *smallEnd;
};
// The 25 openers and ten sentences for each of the 12 kinds make 145 rows. Leading and trailing
// blanks in these strings count: row 4 of kind 8 ends in a blank that belongs to the sentence
// itself. Row 4 of kind 10 has a text of its own for the larger ship, but for the small one it has
// the same start and end as row 1. In kind 12 all ten rows differ between the two ships. A text
// that is reworded near either end needs its row changed as well.
const Fingerprint kTexts[] = {
    {0, 1, "Laser beams originating from", "t starts sounding.", "Laser beams originating from", "t starts sounding."},
    {0, 2, "\"Warning! Warning!\" your com", "nasty signal tone.", "\"Warning! Warning!\" your com",
     "nasty signal tone."},
    {0, 3, "The ship alert goes off once", "lly turn you deaf.", "The ship alert goes off once", "lly turn you deaf."},
    {0, 4, "Just as the first laser beam", " you to a problem.", "Just as the first laser beam", " you to a problem."},
    {0, 5, "Suddenly, your first officer", " you of a problem.", "Suddenly, the computer infor", " you of a problem."},
    {0, 6, "An alert sounds, bringing a ", "to your attention.", "An alert sounds, bringing a ", "to your attention."},
    {0, 7, "Another - even more urgent -", "le stations alarm.", "Another - even more urgent -", "le stations alarm."},
    {0, 8, "A new problem - that´s what ", "n to the last one.", "A new problem - that´s what ", "n to the last one."},
    {0, 9, "A red light flashes on your ", " to a new problem.", "A red light flashes on your ", " to a new problem."},
    {0, 10, "You shout in surprise as you", "about a new issue.", "You shout in surprise as the", "about a new issue."},
    {0, 11, "Your attention is drawn to a", "t on your display.", "Your attention is drawn to a", "t on your display."},
    {0, 12, "You are concentrating on the", " miss a new alert.", "You are concentrating on the", " miss a new alert."},
    {0, 13, "An alert goes off. You bark ", "king for a report.", "An alert goes off. You bark ", "king for a report."},
    {0, 14, "You are reminded that not al", " of a new problem.", "You are reminded that not al", " of a new problem."},
    {0, 15, "As if you didn´t have enough", " of a new problem.", "As if you didn´t have enough", " of a new problem."},
    {0, 16, "You casually check your scan", "ch the enemy ship.", "You casually check your scan", "ch the enemy ship."},
    {0, 17, "A routine scan informs you o", "f a problem ahead.", "A routine scan informs you o", "f a problem ahead."},
    {0, 18, "You are alerted by your firs", " to a new problem.", "You are alerted by the compu", " to a new problem."},
    {0, 19, "The bridge is filled with th", "an alert sounding.", "The cockpit is filled with t", "an alert sounding."},
    {0, 20, "The alarms grow in intensity", "gerously close by.", "The alarms grow in intensity", "gerously close by."},
    {0, 21, "\"What now?\" you sigh, as you", "s another problem.", "\"What now?\" you sigh, as the",
     "s another problem."},
    {0, 22, "The bridge lighting changes ", "ther alert sounds.", "The cockpit lighting changes", "ther alert sounds."},
    {0, 23, "You thought you´d heard ever", " has just sounded.", "You thought you´d heard ever", " has just sounded."},
    {0, 24, "Just when you thought it cou", " to a new problem.", "Just when you thought it cou", " to a new problem."},
    {0, 25, "A discordant riot of klaxons", "t starts sounding.", "A discordant riot of klaxons", "t starts sounding."},
    {1, 1, "Although the distance to the", " energy like that?", "Although the distance to the", " energy like that?"},
    {1, 2, "You close your eyes as an en", "ng-range weaponry?", "You close your eyes as an en", "ng-range weaponry?"},
    {1, 3, "The enemy ship has opened fi", "ng-range weaponry.", "The enemy ship has opened fi", "ng-range weaponry."},
    {1, 4, "While you are still almost o", "ome awfully close.", "While you are still almost o", "ome awfully close."},
    {1, 5, "\"Attention!\", your first off", "the enemy gunfire.", "\"Attention!\", the computer s",
     "the enemy gunfire."},
    {1, 6, "You shout to your first offi", "possible distance.", "You shout to the computer ov", "possible distance."},
    {1, 7, "You listen to the debriefing", "ge combat tactics.", "You listen to the debriefing", "ge combat tactics."},
    {1, 8, "Energy beams zip awfully clo", "e combat maneuver.", "Energy beams zip awfully clo", "e combat maneuver."},
    {1, 9, "Though standard space combat", "ong range assault.", "Though standard space combat", "ong range assault."},
    {1, 10, "You are surprised when your ", "g for a lucky hit?", "You are surprised when the c", "g for a lucky hit?"},
    {2, 1, "After the first shots, your ", "rough your body...", "After the first shots, your ", "rough your body..."},
    {2, 2, "\"What is he up to?\", you mum", ", let him come...\"", "\"What is he up to?\", you mum",
     ", let him come...\""},
    {2, 3, "An early maneuver brings you", " missile launches.", "An early maneuver brings you", " missile launches."},
    {2, 4, "You order your first officer", " full speed ahead.", "You order the computer to ge", " full speed ahead."},
    {2, 5, "The enemy vessel moves in cl", "for either of you.", "The enemy vessel moves in cl", "for either of you."},
    {2, 6, "\"Enemy ship moving into extr", "he can´t miss us.\"", "\"Enemy ship moving into extr",
     "he can´t miss us.\""},
    {2, 7, "The enemy moves in close, re", "ate would attempt.", "The enemy moves in close, re", "ate would attempt."},
    {2, 8, "\"We need to get in closer,\" ", "in for the kill...", "\"We need to get in closer,\" ",
     "in for the kill..."},
    {2, 9, "Some emergency evasive maneu", "no room for error.", "Some emergency evasive maneu", "no room for error."},
    {2, 10, "The enemy´s afterburners fla", "oint blank range!\"", "The enemy´s afterburners fla",
     "oint blank range!\""},
    {3, 1, "\"Asteroid field close by,\" r", " to kill us both.\"", "\"Asteroid field close by,\" r",
     " to kill us both.\""},
    {3, 2, "You thought that the enemy s", " both,\" you think.", "You thought that the enemy s",
     " both,\" you think."},
    {3, 3, "Your ship tumbles as it is s", " the larger rocks.", "Your ship tumbles as it is s", " the larger rocks."},
    {3, 4, "Immediately you assess the s", "o be a long day...", "Immediately you assess the s", "o be a long day..."},
    {3, 5, "With the enemy ship still so", "de with any rocks.", "With the enemy ship still so", "de with any rocks."},
    {3, 6, "\"Asteroids!\" you say to your", " whole lot worse.\"", "\"Asteroids!\" you say to your",
     " whole lot worse.\""},
    {3, 7, "You realise that your ship h", "a dangerous arena.", "You realise that your ship h", "a dangerous arena."},
    {3, 8, "The ship rocks as something ", "sions as possible.", "The ship rocks as something ", "sions as possible."},
    {3, 9, "Dozens of dark shapes loom a", " your enemy alike.", "Dozens of dark shapes loom a", " your enemy alike."},
    {3, 10, "\"Asteroid incoming!\" announc", " more complicated.", "\"Asteroid incoming!\" announc",
     " more complicated."},
    {4, 1, "The mine alarm signal is dea", " a serious threat.", "The mine alarm signal is dea", " a serious threat."},
    {4, 2, "Luckily you notice the minef", "hrough peacefully.", "Luckily you notice the minef", "hrough peacefully."},
    {4, 3, "You are violently jerked in ", " a damn minefield!", "You are violently jerked in ", " a damn minefield!"},
    {4, 4, "A stray laser blast from the", "ually a minefield!", "A stray laser blast from the", "ually a minefield!"},
    {4, 5, "The report from your first o", " blown to pieces.\"", "The report from the computer",
     " blown to pieces.\""},
    {4, 6, "The bridge is lit up by a su", " more dangerous...", "The cockpit is lit up by a s", " more dangerous..."},
    {4, 7, "An unexpected explosion goes", "ed very carefully.", "An unexpected explosion goes", "ed very carefully."},
    {4, 8, "The proximity alarm suddenly", " more interesting.", "The proximity alarm suddenly", " more interesting."},
    {4, 9, "\"Be careful!\" says your firs", "ot more dangerous.", "\"Be careful!\" says the compu",
     "ot more dangerous."},
    {4, 10, "Detecting something close by", "er mind thousands?", "Detecting something close by", "er mind thousands?"},
    {5, 1, "Your ship enters a strangely", "teresting fight...", "Your ship enters a strangely", "teresting fight..."},
    {5, 2, "A space nebula ahead! Its el", "use in your favor.", "A space nebula ahead! Its el", "use in your favor."},
    {5, 3, "For a moment you stare in aw", "uld decide to run.", "For a moment you stare in aw", "uld decide to run."},
    {5, 4, "\"We are entering a nebula,\" ", "he enemy from us.\"", "\"We are entering a nebula,\" ",
     "he enemy from us.\""},
    {5, 5, "As you watch the scanner, al", "detect you either.", "As you watch the scanner, al", "detect you either."},
    {5, 6, "The vibrant colors of a near", "to your advantage.", "The vibrant colors of a near", "to your advantage."},
    {5, 7, "The enemy ship suddenly chan", "advantage of this?", "The enemy ship suddenly chan", "advantage of this?"},
    {5, 8, "\"Enemy ship entering nearby ", "ose them entirely.", "\"Enemy ship entering nearby ",
     "ose them entirely."},
    {5, 9, "\"We have entered a nebula,\" ", "detect you either.", "\"We have entered a nebula,\" ",
     "detect you either."},
    {5, 10, "You head into a nearby nebul", "to your advantage.", "You head into a nearby nebul", "to your advantage."},
    {6, 1, "You shout in surprise as you", "ld finish him off.", "You shout in surprise as you", "ld finish him off."},
    {6, 2, "The temperature in the bridg", " your first salvo!", "The temperature in the cockp", " your first salvo!"},
    {6, 3, "As you come closer you notic", " is back up again.", "As you come closer you notic", " is back up again."},
    {6, 4, "\"The enemy has dropped his s", "uthlessly exploit.", "\"The enemy has dropped his s",
     "uthlessly exploit."},
    {6, 5, "\"Fluke hit,\" reports your fi", "d finish them off!", "\"Fluke hit,\" reports the com",
     "d finish them off!"},
    {6, 6, "The enemy ship is heading on", "o finish them off.", "The enemy ship is heading on", "o finish them off."},
    {6, 7, "As your latest salvo slams i", "y can be restored.", "As your latest salvo slams i", "y can be restored."},
    {6, 8, "A triumphant bleep sounds fr", "uld destroy them.\"", "A triumphant bleep sounds fr",
     "uld destroy them.\""},
    {6, 9, "As another barrage of laser ", "eir shields again.", "As another barrage of laser ", "eir shields again."},
    {6, 10, "You are startled to see your", "ake out the enemy.", "You are startled to see your", "ake out the enemy."},
    {7, 1, "Your ship´s computer was abl", " with one missile!", "Your ship´s computer was abl", " with one missile!"},
    {7, 2, "You laugh out loud as your c", " once and for all.", "You laugh out loud as your c", " once and for all."},
    {7, 3, "The money you spent on this ", "absolutely deadly.", "The money you spent on this ", "absolutely deadly."},
    {7, 4, "\"Enemy shield frequency iden", "otal destruction.\"", "\"Enemy shield frequency iden",
     "otal destruction.\""},
    {7, 5, "The odds of working out a sh", " destroy your foe.", "The odds of working out a sh", " destroy your foe."},
    {7, 6, "Your computer has decoded th", " they were butter.", "Your computer has decoded th", " they were butter."},
    {7, 7, "\"We have their shield freque", "ually defenceless!", "\"We have their shield freque",
     "ually defenceless!"},
    {7, 8, "Analysis of the effects of y", "the entire vessel.", "Analysis of the effects of y", "the entire vessel."},
    {7, 9, "There is a friendly chime fr", "ttle in one shot.\"", "There is a friendly chime fr",
     "ttle in one shot.\""},
    {7, 10, "\"We have identified a weakne", "elds to the hull.\"", "\"We have identified a weakne",
     "elds to the hull.\""},
    {8, 1, "All of a sudden your shields", "om the nearby sun.", "All of a sudden your shields", "om the nearby sun."},
    {8, 2, "A warning bell alerts you to", " display flickers.", "A warning bell alerts you to", " display flickers."},
    {8, 3, "You can´t believe your eyes ", " ship at any time.", "You can´t believe your eyes ", " ship at any time."},
    {8, 4, "The bridge electronics flick", "my any time now.\" ", "The cockpit electronics flic",
     "my any time now.\" "},
    {8, 5, "You are too intent on your f", "ent EMP eruptions.", "You are too intent on your f", "ent EMP eruptions."},
    {8, 6, "As you track the enemy ship,", "a bigger one hits.", "As you track the enemy ship,", "a bigger one hits."},
    {8, 7, "You barely have time to reac", "another one lands.", "You barely have time to reac", "another one lands."},
    {8, 8, "\"Incoming solar flare!\" warn", "e are more coming.", "\"Incoming solar flare!\" warn",
     "e are more coming."},
    {8, 9, "The bridge lights flicker an", "ld lose all power.", "The cockpit lights flicker a", "ld lose all power."},
    {8, 10, "As you give the order to fir", "netic disruptions.", "As you give the order to fir", "netic disruptions."},
    {9, 1, "Your scanners report that th", "nemy sucking void!", "Your scanners report that th", "nemy sucking void!"},
    {9, 2, "You watch a close-up view of", "been repaired yet.", "You watch a close-up view of", "been repaired yet."},
    {9, 3, "The enemy ship is badly dama", " once and for all.", "The enemy ship is badly dama", " once and for all."},
    {9, 4, "The enemy ship seems to be m", " easy to take out.", "The enemy ship seems to be m", " easy to take out."},
    {9, 5, "\"The enemy ship seems to hav", " much difficulty.\"", "\"The enemy ship seems to hav",
     " much difficulty.\""},
    {9, 6, "There is no hiding the smoke", "ly easier for you.", "There is no hiding the smoke", "ly easier for you."},
    {9, 7, "Computer analysis has reveal", "es to take it out.", "Computer analysis has reveal", "es to take it out."},
    {9, 8, "\"Scanners report massive bla", " them completely.\"", "\"Scanners report massive bla",
     " them completely.\""},
    {9, 9, "The enemy ship takes up an a", "p much of a fight.", "The enemy ship takes up an a", "p much of a fight."},
    {9, 10, "The enemy ship´s armour is s", " their ship apart.", "The enemy ship´s armour is s", " their ship apart."},
    {10, 1, "As you watch a couple of bli", "e - or run for it.", "As you watch a couple of bli", "e - or run for it."},
    {10, 2, "You are so concentrated on c", " plain and simple.", "You are so concentrated on c", " plain and simple."},
    {10, 3, "For the warrior it is common", "u. It´s an ambush!", "For the warrior it is common", "u. It´s an ambush!"},
    {10, 4, "\"Sir,\" your first officer sh", " than you thought.", "As you watch a couple of bli",
     "e - or run for it."},
    {10, 5, "\"New enemy fighters closing ", "This is an ambush!", "\"New enemy fighters closing ",
     "This is an ambush!"},
    {10, 6, "Klaxons and alarms flash acr", "\"It´s party time!\"", "Klaxons and alarms flash acr",
     "\"It´s party time!\""},
    {10, 7, "Several inert blips on the s", "way you like it...", "Several inert blips on the s", "way you like it..."},
    {10, 8, "As you pursue the enemy ship", "or you to drop in.", "As you pursue the enemy ship", "or you to drop in."},
    {10, 9, "\"New ships in the area!\" war", "his should be fun.", "\"New ships in the area!\" war",
     "his should be fun."},
    {10, 10, "As you close on the enemy sh", " out of an ambush.", "As you close on the enemy sh",
     " out of an ambush."},
    {11, 1, "Your computer reports a spac", " a full broadside.", "Your computer reports a spac", " a full broadside."},
    {11, 2, "An alert announces a space/t", "a coastal village.", "An alert announces a space/t", "a coastal village."},
    {11, 3, "Without warning you suddenly", "urbance happening.", "Without warning you suddenly", "urbance happening."},
    {11, 4, "\"Warning! Space/time anomaly", "f back in reality.", "\"Warning! Space/time anomaly",
     "f back in reality."},
    {11, 5, "Suddenly, everything stops. ", "pace/time anomaly.", "Suddenly, everything stops. ", "pace/time anomaly."},
    {11, 6, "\"We´re caught in a time loop", "ms to be over now.", "\"We´re caught in a time loop",
     "ms to be over now."},
    {11, 7, "The enemy ship rocks on the ", "omaly in the area.", "The enemy ship rocks on the ", "omaly in the area."},
    {11, 8, "Still, it seems to be over n", "amona emit/ecaps!\"", "Still, it seems to be over n",
     "amona emit/ecaps!\""},
    {11, 9, "You blink, and suddenly find", "pace/time anomaly.", "You blink, and suddenly find", "pace/time anomaly."},
    {11, 10, "A stream of laser blasts str", "isturbance nearby.", "A stream of laser blasts str",
     "isturbance nearby."},
    {12, 1, "\"Intruders on deck 2! Intrud", "ate this with him.", "Suddenly your engines cut ou",
     " closes in on you!"},
    {12, 2, "As you discuss your battle s", "estroys your ship!", "When your weapon systems shu", "my ship kills you!"},
    {12, 3, "With a concerned look, your ", "he ship´s systems.", "After the last takeoff, you´", "you are destroyed."},
    {12, 4, "Alarms go off on the bridge ", " be up to no good.", "Slowly you realise that your", "mpletely helpless."},
    {12, 5, "The ship suddenly lurches of", " - on the double!\"", "Suddenly the controls of you",
     "hack your systems."},
    {12, 6, "There is a sudden flurry of ", "ontain the threat.", "You program some course chan", "h as life support."},
    {12, 7, "An alarm goes off and you he", " left defenceless!", "You are shocked and alarmed ", " your predicament."},
    {12, 8, "Security have discovered a s", "ny serious damage.", "The lights dim and the contr", "will take you out."},
    {12, 9, "A technician reports some se", "ny further damage.", "Your enemy seems to be antic", "s their advantage!"},
    {12, 10, "The bridge controls are sudd", "an take advantage.", "An alert sounds on your cons",
     "reboot the system."},
};

// Walks the table once for each of the two ship sizes, which gives 290 narrations. For each one it
// isolates the opener or the sentence under test, and then compares its two ends. The ASSERTs stop
// the whole test, because the text cannot be cut properly once they fail; the EXPECTs let the
// remaining rows run.
TEST(CombatNarration, EveryOpenerAndSentenceOfTheGame) {
  // The complete first opener with its closing blank, which goes in front of every sentence tested
  // below. It names neither a speaker nor a bridge or cockpit, so this one string fits both ship
  // sizes. If the opener is reworded, this has to change along with row 1 of kind 0.
  const std::string opener1 =
      "Laser beams originating from the enemy ship zip frighteningly close by and an alert "
      "starts sounding. ";
  for (const Fingerprint& f : kTexts) {
    // One size from each side of the border between crew and cockpit. Sizes 3 and 1 are covered by
    // the full texts in DrawsAndWords.
    for (const int sizeClass : {4, 2}) {
      // Gives kind, row and size, such as "12.4 size 2", so that a failure leads straight to its
      // table row and to the right pair of strings in it.
      SCOPED_TRACE(std::to_string(f.kind) + "." + std::to_string(f.row) + " size " + std::to_string(sizeClass));
      // The choice between the pairs tests for exactly 4, so any further size added to the loop
      // would be compared with the small ship's strings. Size 3 has a crew and would need this
      // condition and the next one widened.
      const std::string start = sizeClass == 4 ? f.start : f.smallStart;
      const std::string end = sizeClass == 4 ? f.end : f.smallEnd;
      std::string text;
      if (f.kind == 0) {
        // The row goes in as the opener. Sentence 1 is a filler: it must be scripted because the
        // draw takes place, but kind 0 does not show it. Speaker 2 is fixed for both branches,
        // since rows such as 0.5 and 0.18 have the first officer in their expected start.
        text = Narrate(0, sizeClass, 2, f.row, 1);
        // An opener always closes with the blank meant for a following sentence, also when none
        // follows. The check must stand before the removal: it fails on an empty text, for which
        // pop_back would be undefined.
        ASSERT_TRUE(text.ends_with(" "));
        // The table gives the openers without that blank, so leaving it on would make the
        // comparison of the end fail for each of the 25 rows.
        text.pop_back();
      } else {
        // Here the row goes in as the sentence, always behind opener 1, so that the part to be cut
        // off in front is known in advance.
        text = Narrate(f.kind, sizeClass, 2, 1, f.row);
        // Makes sure that the characters removed next really are the opener. Without it a changed
        // opener would be cut at the wrong place, and every sentence would be reported as wrong
        // instead of the one opener.
        ASSERT_TRUE(text.starts_with(opener1));
        // Afterwards the text begins with the sentence's own first character. Unlike in the other
        // branch nothing is taken off the end, so the closing blank of sentence 4 of kind 8 is
        // still there to be compared.
        text.erase(0, opener1.size());
      }
      // The start and the end are checked separately, and a failure prints the whole text, because
      // the table's short strings alone would not show what was narrated.
      EXPECT_TRUE(text.starts_with(start)) << text;
      EXPECT_TRUE(text.ends_with(end)) << text;
      // An opening brace anywhere fails the row, including in the middle of the text, which the
      // start and end strings do not reach. The whole table passes through this check for both
      // sizes, so it covers the variants for crew and computer alike.
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
    }
  }
}

}  // namespace
