/*
 * Supplies the sentences for a visit to the governor, from the opening or refusal through treasure
 * fleet, courtship, droid offer and plot to small talk. Fixed texts sit in pools and come back
 * through Pick as pointers to string literals, which last as long as the program and must not be
 * freed. Texts that name a player, faction or system are built as new strings on each call.
 * Nothing is drawn or remembered here: the caller passes the number, and the same arguments give
 * the same text.
 */
#include "trade/governor_talk_texts.h"

#include <array>

namespace {

// Returns entry n, or entry 0 when n is negative or past the end. The sign is tested before the
// cast because a negative number made unsigned would be huge. In a pool of five, 4 gives the last
// entry, while 5 and -1 both give the first.
template <std::size_t N>
const char* Pick(const std::array<const char*, N>& pool, std::int32_t n) {
  return pool[n >= 0 && static_cast<std::size_t>(n) < N ? static_cast<std::size_t>(n) : 0];
}

// The position is the number passed in, so the empty entries at 5, 7, 9 and 13 hold the places of
// texts that OrdinaryOpening builds itself. Taking one out would shift the entries behind it under
// the wrong cases. \xC2\xB4 is the UTF-8 form of the acute accent; a hex escape swallows every hex
// digit after it, so a digit or a letter from a to f right behind it needs a new literal.
constexpr std::array<const char*, 20> kOrdinary = {
    "For the next hour, you exchange the latest gossip over a drink or two with the governor.",
    "After waiting for hours in the anteroom, you are finally shown into the governor\xC2\xB4s office.",
    "The secretary of the governor looks at you sceptically, but finally lets you in.",
    "You get an appointment for the late afternoon and spend the day waiting in the spaceport.",
    "A guard searches you thoroughly before you are allowed to enter the governor\xC2\xB4s office.",
    "",  // 5: names the owner's faction
    "The governor offers you a seat in one of the comfortable chairs in front of his desk.",
    "",  // 7: spoken by the governor
    "The governor is on the phone when you enter and waves you to a seat.",
    "",  // 9: spoken by the governor
    "You are led through long corridors until you finally reach the governor\xC2\xB4s office.",
    "The governor is standing at the window, looking over the city, as you enter.",
    "You have to wait only a few minutes before the governor receives you.",
    "",  // 13: names the owner's faction
    "A servant brings coffee while you take a seat in the governor\xC2\xB4s office.",
    "The governor has just finished a meeting with some officers and greets you briefly.",
    "The governor\xC2\xB4s office is full of maps of the system. He invites you to sit down.",
    "After a short chat with the secretary you are allowed to see the governor.",
    "As you enter, the governor is signing a couple of documents.",
    "The governor looks tired, but receives you with a friendly smile.",
};
// The first entry is one text written as two adjacent literals. A comma forgotten between entries
// would join them the same way, and because the array size is fixed, the last element would
// silently become a null pointer instead of a compile error.
constexpr std::array<const char*, 10> kStaff = {
    "One of the benefits of regular donations to the governor\xC2\xB4s office is getting a fast appointment, as "
    "you do today.",
    "The secretary greets you by name and leads you straight into the governor\xC2\xB4s office.",
    "The guards know you by now and wave you through.",
    "The governor\xC2\xB4s staff treats you like an old friend of the house.",
    "Without any waiting you are shown into the governor\xC2\xB4s office.",
    "The secretary already has your favourite drink ready when you arrive.",
    "The governor himself comes to the door to welcome you.",
    "As a well-known friend of the governor you are received at once.",
    "The governor interrupts a meeting to receive you.",
    "The staff of the governor\xC2\xB4s office smiles as you walk in.",
};
// The visit succeeds in each of these, by a trick, a bribe or the governor's own consent. A text
// that turns the player away belongs in kAgain.
constexpr std::array<const char*, 5> kWanted = {
    "Using a false identity you are able to get an appointment with the governor, despite the police looking for "
    "you.",
    "Disguised as a delivery man you sneak into the governor\xC2\xB4s office.",
    "A bribed guard lets you in through the back door of the governor\xC2\xB4s palace.",
    "With a forged pass you get past the police at the entrance of the governor\xC2\xB4s office.",
    "The governor receives you in secret, well aware that the police are looking for you.",
};
// These address a son-in-law, the man who married the governor's daughter; a governor's wife gets
// her texts from HusbandOpening.
constexpr std::array<const char*, 5> kInLaw = {
    "The governor always has some time for his son-in-law and, after a friendly greeting, you both sit down.",
    "Your father-in-law embraces you and asks how his daughter is doing.",
    "The governor is glad to see his son-in-law and orders some drinks.",
    "As family you do not need an appointment. Your father-in-law receives you at once.",
    "Your father-in-law greets you warmly and offers you a cigar.",
};
// Each entry has to make clear that no visit takes place. The waiting time stays vague because
// AgainText receives only n and cannot tell how long the cool-down still runs.
constexpr std::array<const char*, 10> kAgain = {
    "You cannot get another appointment so soon after the last one.",
    "The secretary tells you that the governor is busy for the next days.",
    "The governor has no time for you today. Come back in a few days.",
    "\"Again? The governor has other things to do\", the secretary says.",
    "The guards do not let you in. The governor has seen you only recently.",
    "The governor is away on an inspection tour. Try again in a few days.",
    "You are told that the governor\xC2\xB4s calendar is full for this week.",
    "The governor sends word that he will see you again in a couple of days.",
    "The secretary shakes her head. No appointment so soon after your last visit.",
    "The governor is in a meeting with his ministers and cannot see you today.",
};
// Every entry breaks off after "in the " with its trailing blank, since TreasureFleetText appends
// the system's name directly.
constexpr std::array<const char*, 7> kTreasurePrefix = {
    "During the conversation you learn that the current location of the treasure fleet is in the ",
    "Under a seal of secrecy, the governor tells you that the current location of the treasure fleet is in the ",
    "The governor mentions in passing that the treasure fleet is currently in the ",
    "A report on the governor\xC2\xB4s desk reveals that the treasure fleet is now in the ",
    "After a few drinks the governor lets slip that the treasure fleet is currently in the ",
    "The governor complains about the escort duty for the treasure fleet, which is now in the ",
    "You overhear the governor\xC2\xB4s adjutant saying that the treasure fleet is in the ",
};
// The player is the bride in all five, unlike in kDinner and kWish, where the player courts the
// governor's daughter.
constexpr std::array<const char*, 5> kProposal = {
    "After a long evening together, the governor takes your hand and asks you to marry him.",
    "The governor confesses that he has fallen in love with you and asks whether you would become his wife.",
    "Over a candle-light dinner the governor kneels down and holds out a ring. Will you marry him?",
    "The governor tells you that he cannot stop thinking of you and proposes to you.",
    "During a walk in the palace gardens the governor asks you to be his wife.",
};
// None of these says who is bride or groom, so they fit both ways into marriage. Entry 3 speaks of
// three weeks, which agrees with the 21 days of kWeddingDays; change them together.
constexpr std::array<const char*, 5> kWedding = {
    "The wedding is the event of the year. The whole system celebrates with you for days.",
    "In a small ceremony in the governor\xC2\xB4s palace you get married.",
    "Thousands of guests attend your wedding. It is a wonderful day.",
    "After the wedding you spend three wonderful weeks of honeymoon together.",
    "The wedding bells ring and the fleet fires a salute in your honour.",
};
// Each text ends in a question for which yes means seeking her company. A new entry has to keep
// that sense, or the player's answer would be taken the wrong way round.
constexpr std::array<const char*, 5> kDinner = {
    "The daughter of the governor is charming and you talk to her all evening. When she goes out on the terrace, "
    "do you follow her to see her alone?",
    "During dinner the governor\xC2\xB4s daughter keeps smiling at you. After dessert she asks whether you would "
    "like to see the gardens with her. Do you go?",
    "She asks you many questions about your adventures in space. When the others retire, do you stay to talk to "
    "her alone?",
    "You sit next to the governor\xC2\xB4s daughter and soon forget the other guests. Do you ask her for a walk?",
    "The daughter of the governor laughs at all your jokes. Will you try to see her alone after dinner?",
};
// These end the evening without a result but leave a later attempt open, so none of them may sound
// like a final rejection.
constexpr std::array<const char*, 5> kInterrupted = {
    "While she seems interested in you, the two of you are disturbed and have to return to the table. Maybe next "
    "time...",
    "Just as you are about to kiss her, her father calls for her. Maybe next time...",
    "A servant interrupts you with a message for her and she has to leave. Maybe next time...",
    "Her mother joins you on the terrace and the moment is gone. Maybe next time...",
    "Before you can say what you feel, the guests come out to see the fireworks. Maybe next time...",
};
// Here yes means asking the father for her hand, whichever of the five texts is shown.
constexpr std::array<const char*, 5> kWish = {
    "Your affection for the governor\xC2\xB4s daughter grows with every minute. Should you ask her father for her "
    "hand?",
    "You cannot stop thinking of her. Maybe it is time to ask the governor whether you may marry his daughter?",
    "She seems to feel the same for you. Do you ask her father for permission to marry her?",
    "You have fallen in love. Will you ask the governor for his daughter\xC2\xB4s hand?",
    "After this evening you know that she is the one. Do you ask her father?",
};
// Each entry starts with "He", so it reads properly only after a sentence that has already brought
// in the governor. No price or number is named, because DroidOfferText gets neither.
constexpr std::array<const char*, 5> kDroids = {
    "He offers you a couple of worn but still functional battle droids.",
    "He tells you that the local garrison has some battle droids to spare.",
    "He mentions that a few battle droids of the planetary defence are for sale.",
    "He offers you some old battle droids from the system\xC2\xB4s arsenal.",
    "He knows of a few battle droids that nobody needs any more.",
};
// Subject and ending are picked by separate numbers, which allows 10 * 10 = 100 pairings. A
// subject should therefore not close the conversation itself.
constexpr std::array<const char*, 10> kSubjects = {
    "The governor tells you about his years of service in the fleet and the peaceful days before the civil war.",
    "You talk about the latest sports results.",
    "The governor wants to know everything about your ship.",
    "You talk about the revolution and what it meant for the system.",
    "The governor remembers his time at the academy.",
    "The governor tells you stories of his military service.",
    "You exchange the latest gossip of the galaxy.",
    "You talk about politics and the situation of the galaxy.",
    "The governor shows you his collection of rare drinks.",
    "The governor tells you about his plans for local improvements, which are rather dull.",
};
// Each ending has to make sense after every one of the ten subjects, so it must not refer back to
// what was talked about.
constexpr std::array<const char*, 10> kEndings = {
    "Soon the meeting ends.",
    "After an hour the secretary reminds the governor of his next appointment.",
    "Then the governor has to leave for another meeting.",
    "You say goodbye and leave the office.",
    "It is late when you finally leave.",
    "The governor thanks you for the visit.",
    "After a while you take your leave.",
    "The meeting ends with a handshake.",
    "Then the governor is called away.",
    "You part as friends.",
};

}  // namespace

// Handles the four numbers that need a name and leaves the rest to the pool. The case labels must
// match the empty places in kOrdinary: a place without its case would show an empty opening.
std::string OrdinaryOpening(std::int32_t n, const std::string& ownerFaction, const std::string& playerName) {
  switch (n) {
    // The text supplies "the" itself, here and in case 13, so the faction's name has to come
    // without an article.
    case 5:
      return "Aware of the military situation faced by the " + ownerFaction +
             ", you are surprised the governor has time to see you.";
    case 13:
      return "After a short introduction the governor turns the discussion to the military situation currently faced "
             "by the " +
             ownerFaction + ".";
    case 7: return "\"I have little time today, " + playerName + ". Please be quick.\"";
    case 9: return "\"It is a pleasure to see you, " + playerName + ".\"";
    // Numbers outside 0..19 also end here and give the first opening, which names nobody.
    default: return Pick(kOrdinary, n);
  }
}

// The number counts within the one pool: 7 is valid here, but in the pools of five below it falls
// back to their first text.
const char* StaffOpening(std::int32_t n) { return Pick(kStaff, n); }
const char* WantedOpening(std::int32_t n) { return Pick(kWanted, n); }
const char* InLawOpening(std::int32_t n) { return Pick(kInLaw, n); }

// Cases 1 to 4 have their own texts; 0 and every number out of range share the default, which
// needs no name.
std::string HusbandOpening(std::int32_t n, const std::string& playerName) {
  switch (n) {
    case 1: return "Your husband greets you with a kiss: \"" + playerName + ", my love!\"";
    case 2: {
      // The first letter as typed, one whole character of it; an empty name has none.
      std::size_t length = 0;
      // Without this test an empty name would still get length 1 and a greeting with a lone full
      // stop in place of the initial.
      if (!playerName.empty()) {
        // In UTF-8 the bytes after the first one of a character have the form 10xxxxxx, which the
        // mask 0xC0 picks out. For a name starting with the bytes C3 89 (É) the length becomes 2;
        // for a plain "Anna" it stays 1. Cutting after one byte in the first case would leave a
        // broken character.
        length = 1;
        while (length < playerName.size() && (static_cast<unsigned char>(playerName[length]) & 0xC0) == 0x80) ++length;
      }
      // The full stop follows the initial as an abbreviation, so "Anna" gives "my dear A.";
      // without an initial it simply ends the sentence.
      return length > 0 ? "\"Welcome back, my dear " + playerName.substr(0, length) + ".\", your husband says."
                        : "\"Welcome back, my dear.\", your husband says.";
    }
    case 3: return "Your husband clears his desk at once to spend some time with you.";
    case 4: return "Your husband is happy to see you and orders the best wine of the house.";
    default: return "The office of your husband brings back many memories. You promise to return more often.";
  }
}

const char* AgainText(std::int32_t n) { return Pick(kAgain, n); }

// With "Vega" as the system, number 2 gives "The governor mentions in passing that the treasure
// fleet is currently in the Vega system."
std::string TreasureFleetText(std::int32_t n, const std::string& system) {
  return Pick(kTreasurePrefix, n) + system + " system.";
}

// A constant pointer at namespace scope would normally be visible in this source file only. The
// extern declaration in the included header gives it external linkage, so the header has to stay
// included for other files to link against it.
const char* const kTreasureFleetRumour =
    "You talk about the Federation\xC2\xB4s treasure fleet and the governor tells you all Federation governors are "
    "supposedly informed about its whereabouts. The treasure fleet is transporting gold from the conquests of the "
    "Federation to the capital. It\xC2\xB4s a magnificent opportunity for every pirate.";

const char* ProposalText(std::int32_t n) { return Pick(kProposal, n); }
const char* WeddingText(std::int32_t n) { return Pick(kWedding, n); }
const char* const kDaughterIntroduction =
    "After you have talked for some hours, the governor invites you to dinner at his home and introduces you to his "
    "beautiful daughter.";
const char* DinnerText(std::int32_t n) { return Pick(kDinner, n); }
const char* FlirtInterruptedText(std::int32_t n) { return Pick(kInterrupted, n); }
const char* MarriageWishText(std::int32_t n) { return Pick(kWish, n); }
const char* DroidOfferText(std::int32_t n) { return Pick(kDroids, n); }

// Numbers 0 to 3 name the faction. Each of the texts ends by asking the player's opinion, which
// the answers further down rely on.
std::string PlotText(std::int32_t n, const std::string& faction) {
  switch (n) {
    case 0:
      return "Over a drink the governor confides that people in the system talk about breaking away from the " +
             faction + ". He asks for your opinion.";
    case 1:
      return "The governor closes the door and tells you quietly that many here are tired of the " + faction +
             ". What do you think of leaving it?";
    case 2:
      return "After a few drinks the governor admits that the system might be better off without the " + faction +
             ". He wants to know what you think.";
    case 3:
      return "The governor tells you of rumours that the system will soon leave the " + faction +
             ". He looks at you, waiting for your answer.";
    // Number 4 and anything out of range use the text without a faction, so here the faction
    // argument has no effect.
    default:
      return "Over a drink the governor confides that people talk about the system breaking away. He asks for your "
             "opinion.";
  }
}

const char* const kPlotDeclined =
    "The governor quickly agrees with you that it was only a silly idea. He is polite, but you can see that he is "
    "disappointed. Soon you leave the office.";
// This asks an open question, so the conversation must offer a choice of plans after it and not a
// plain yes or no.
const char* const kPlotWhatNext =
    "The governor is excited. \"But what should our system do once we have broken away?\"";
const char* const kPlotLeadNewFaction = "\"A new faction? Would you lead it? A pirate empire of our own?\"";
const char* const kPlotDisappointed = "The governor is disappointed. He thanks you for your time and lets you go.";

// Makes only the first half of the small talk; SmallTalkEnding supplies the sentence that lets the
// player leave.
const char* SmallTalkSubject(std::int32_t n) { return Pick(kSubjects, n); }
const char* SmallTalkEnding(std::int32_t n) { return Pick(kEndings, n); }
