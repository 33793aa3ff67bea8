/*
 * Turns one keyed text file into the number and text rows of a story, gathering problems as it
 * goes instead of stopping at the first. Reader takes the file line by line: HandleLine splits key
 * from value, Handle picks the setter, and the setters write into the row of the step last
 * started. Checks on a whole step wait for FinishStep, at the next "step:" line or the end of the
 * file; checks across steps wait for Finish. The story is returned even after errors, so a caller
 * must look at the error list before using it.
 */
#include "tools/scenario/story_source.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "state/compiler_quirks.h"
#include "state/galaxy_definition.h"
#include "state/records.h"
#include "state/text_codec.h"

namespace {

// Row 0 belongs to the story itself, so steps 1..11 fill arrays of 12. The error texts below spell
// out this limit and the next one as plain numbers and have to be changed along with them.
constexpr int kLastStep = 11;
constexpr int kLastGood = 18;

// The result is a view into the caller's text and lives only as long as that text. The casts
// matter because isspace is undefined for negative values, which UTF-8 bytes are where char is
// signed.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The words are views into the given text, not copies. Runs of spaces count as one gap, and a
// blank text gives an empty list.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (true) {
    text = Trim(text);
    if (text.empty()) return words;
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

// The whole text must be one decimal int: " 7 " gives 7 and "-5" gives -5, while "12a", "+5", an
// empty text and a number too large for int give nothing.
std::optional<int> Number(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

struct NamedValue {
  const char* name;
  int value;
};

// Names in these tables must be in lower case, because Lookup lowers only the word it is given.
constexpr NamedValue kTriggers[] = {
    {"explore", stExplore}, {"landing", stLanding}, {"arrival", stArrival}, {"leave", stLeave}, {"chained", stChained}};

constexpr NamedValue kOutcomes[] = {
    {"cash", soCash},
    {"experience", soExperience},
    {"cargogain", soCargoGain},
    {"cargoloss", soCargoLoss},
    {"cargolostall", soCargoLostAll},
    {"sellgood", soSellGood},
    {"sellallcargo", soSellAllCargo},
    {"encounter", soEncounter},
    {"crewloss", soCrewLoss},
    {"stoprestockgood", soStopRestockGood},
    {"pricedown25", soPriceDown25},
    {"pricedown50", soPriceDown50},
    {"pricedown80", soPriceDown80},
    {"priceup25", soPriceUp25},
    {"priceup50", soPriceUp50},
    {"priceup100", soPriceUp100},
    {"stoprestockall", soStopRestockAll},
    {"restockhalf", soRestockHalf},
    {"restockmore", soRestockMore},
    {"restockpercent", soRestockPercent},
    {"death", soDeath},
    {"revealhideout", soRevealHideout},
    {"newskill", soNewSkill},
    {"newability", soNewAbility},
    {"newperk", soNewPerk},
    {"cashloss", soCashLoss},
    {"governorpopularity", soGovernorPopularity},
    {"backtospace", soBackToSpace},
    {"battledroids", soBattleDroids},
};
// Ties the table's length to the value of soBattleDroids, so an entry dropped from the table stops
// the build. When a kind is numbered after soBattleDroids, this line has to name the new last one.
static_assert(std::size(kOutcomes) == soBattleDroids);

// "CashLoss" is lowered to "cashloss" and then compared with each name in turn; an unknown word
// gives nothing, and the caller reports it.
template <std::size_t N>
std::optional<int> Lookup(const NamedValue (&table)[N], std::string_view word) {
  const std::string key = Lower(word);
  for (const auto& entry : table)
    if (key == entry.name) return entry.value;
  return std::nullopt;
}

// True for the kinds whose parameter is the number of a good, which Outcome then holds to 1..18.
// The range test relies on the price kinds having consecutive values from soPriceDown25 to
// soPriceUp100.
bool IsGoodOutcome(int kind) {
  return kind == soCargoGain || kind == soCargoLoss || kind == soSellGood || kind == soStopRestockGood ||
         (kind >= soPriceDown25 && kind <= soPriceUp100) || kind == soRestockPercent;
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    class Reader {
 public:
  Reader(const std::string& file, std::vector<std::string>& errors) : errors_(errors) { story_.file = file; }

  // Call it once per Reader, since the story and the step state are not reset. The file is opened
  // in binary and the carriage return is dropped by hand, so files with either kind of line end
  // read the same on every platform.
  StorySource Read() {
    std::ifstream in(story_.file, std::ios::binary);
    if (!in) {
      errors_.push_back(story_.file + ": cannot be opened");
      return story_;
    }
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      HandleLine(raw);
    }
    Finish();
    return story_;
  }

 private:
  // With line_ at 12 the message starts "file:12:", and with 0 it names only the file. The checks
  // that run late set line_ to the line they want to blame before calling this. It returns
  // nothing, so a void method can report and leave in one statement.
  void Error(const std::string& what) {
    errors_.push_back(story_.file + (line_ > 0 ? ":" + std::to_string(line_) : std::string()) + ": " + what);
  }

  // Both helpers work on the current step. Before the first "step:" line that is row 0, which is
  // why Handle turns away step keys until a step has begun.
  TDataRow& Row() { return story_.numbers[step_]; }
  std::string& Text(int index) { return story_.texts[step_][index]; }

  void HandleLine(std::string_view raw) {
    const std::string_view text = Trim(raw);
    if (text.empty()) {
      // A blank line ends a text, so an indented line after it is an error. A comment line does
      // not end it, and text and its continuation may stand on either side of one.
      continued_ = nullptr;
      return;
    }
    // The test is on the trimmed text, so an indented # line is a comment too, never part of a
    // text.
    if (text.front() == '#') return;
    if (std::isspace(static_cast<unsigned char>(raw.front()))) {
      if (continued_ == nullptr) return Error("an indented line continues only a text");
      // The line break and indentation become a single space.
      continued_->append(" ").append(text);
      return;
    }
    // Only the first colon separates, so "text: He says: go" keeps its second colon in the value.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return Error("expected \"key: value\"");
    const std::string key = Lower(Trim(text.substr(0, colon)));
    const std::string_view value = Trim(text.substr(colon + 1));
    // Cleared before Handle, because SetText sets it again for the keys that take a text. After
    // any other key an indented line is then refused.
    continued_ = nullptr;
    Handle(key, value);
  }

  void Handle(const std::string& key, std::string_view value) {
    if (key == "story") return SetStoryNumber(value);
    if (key == "home") return Place(value, story_.system, story_.location);
    if (key == "title") return SetText(0, 1, value);
    if (key == "step") return StartStep(value);
    if (step_ == 0) return Error("\"" + key + "\" belongs to a step; start one with \"step: 1\"");

    if (key == "trigger") {
      const auto trigger = Lookup(kTriggers, value);
      if (!trigger) return Error("unknown trigger \"" + std::string(value) + "\"");
      Row()[TStoryStep::Trigger] = *trigger;
      triggerGiven_ = true;
    } else if (key == "at") {
      // Place leaves both numbers at 0 when it reports an error. The place still counts as given,
      // so FinishStep does not put the home in its stead.
      int system = 0, location = 0;
      Place(value, system, location);
      Row()[TStoryStep::TriggerSystem] = system;
      Row()[TStoryStep::TriggerLocation] = location;
      placeGiven_ = true;
    } else if (key == "condition") {
      Condition(value);
    } else if (key == "text") {
      SetText(step_, 1, value);
    } else if (key == "answer1") {
      SetText(step_, 2, value);
    } else if (key == "answer2") {
      SetText(step_, 3, value);
    } else if (key == "picture") {
      SetText(step_, 8, value);
    } else if (key == "tag") {
      SetText(step_, 9, value);
    } else if (key == "price") {
      Price(value);
    } else if (key == "next1" || key == "next2") {
      const int field = key == "next1" ? TStoryStep::NextStep1 : TStoryStep::NextStep2;
      // Which step number stands for "end" is known only once all steps are read, so the field is
      // noted here and filled in by ResolveEnds.
      if (Lower(value) == "end") {
        ends_.push_back({step_, field});  // NOLINT(modernize-use-emplace): an aggregate, built by braces
        return;
      }
      const auto next = Number(value);
      if (!next || *next < 0 || *next > kLastStep) return Error("a next step is 0 (stay), a step 1..11 or \"end\"");
      Row()[field] = *next;
      // The step may be written further down the file. Finish checks it at the end, with this line
      // number for the message.
      nextSteps_.push_back({line_, *next});  // NOLINT(modernize-use-emplace): an aggregate
    } else if (key == "outcome1" || key == "outcome2") {
      Outcome(key == "outcome1" ? 1 : 2, value);
    } else if (key.starts_with("field ")) {
      // The key is already lowered and trimmed, so "Field 12: 3" stores 3 in field 12. Writing a
      // field this way does not set triggerGiven_ or placeGiven_; a step still needs its
      // "trigger:" line, and without "at:" FinishStep writes the home over the place fields of an
      // unchained step.
      const auto field = Number(std::string_view(key).substr(6));
      const auto number = Number(value);
      if (!field || *field < 0 || *field > kLastStoredField || !number) return Error("expected \"field N: number\"");
      Row()[*field] = *number;
    } else if (key.starts_with("text ")) {
      const auto index = Number(std::string_view(key).substr(5));
      if (!index || *index < 0 || *index > 10) return Error("expected \"text N: ...\" with N 0..10");
      SetText(step_, *index, value);
    } else {
      Error("unknown key \"" + key + "\"");
    }
  }

  void SetStoryNumber(std::string_view value) {
    const auto number = Number(value);
    // A refused number leaves the story at 0, which Finish reports as missing.
    if (!number || *number < 1 || *number > 10) return Error("the story number is 1..10");
    story_.story = *number;
  }

  // "System / Location" by name or number, e.g. "Hope / Hope Prime" or "3 / 2".
  void Place(std::string_view value, int& system, int& location) {
    // The separator includes its spaces, so a name may itself hold a bare slash.
    const std::size_t slash = value.find(" / ");
    if (slash == std::string_view::npos) return Error("a place is written \"system / location\"");
    const std::string_view systemName = Trim(value.substr(0, slash));
    const std::string_view locationName = Trim(value.substr(slash + 3));
    for (const auto& candidate : GalaxySystems()) {
      // Number gives nothing for a name, and nothing never equals a number, so each candidate is
      // matched by number or by exact name. Unlike keys, names are compared with their capitals.
      // The numbers passed in are changed only when both parts match.
      if (Number(systemName) != candidate.number && systemName != candidate.name) continue;
      for (const auto& place : candidate.locations) {
        if (Number(locationName) != place.slot && locationName != place.name) continue;
        system = candidate.number;
        location = place.slot;
        return;
      }
      return Error("no location \"" + std::string(locationName) + "\" in " + candidate.name);
    }
    Error("no system \"" + std::string(systemName) + "\"");
  }

  void SetText(int step, int index, std::string_view value) {
    bool lossy = false;
    // The conversion is only a test here. The text is kept as UTF-8 and converted when the
    // scenario's bytes are made.
    Utf8ToCp1252(value, &lossy);
    if (lossy) Error("the text holds a character the game's code page cannot show");
    std::string& target = story_.texts[step][index];
    target = std::string(value);
    // The pointer stays good because the texts lie in fixed arrays inside story_, which do not
    // move while the file is read.
    continued_ = &target;
  }

  void StartStep(std::string_view value) {
    // This must come before step_ changes, since FinishStep checks the row and the flags of the
    // step being left.
    FinishStep();
    const auto number = Number(value);
    if (!number || *number < 1 || *number > kLastStep) return Error("steps are numbered 1..11");
    if (story_.defined[*number]) return Error("step " + std::to_string(*number) + " is written twice");
    step_ = *number;
    story_.defined[step_] = true;
    // stepLine_ serves FinishStep, while stepLines_ keeps the line of every step for CheckChains
    // at the end.
    stepLine_ = stepLines_[step_] = line_;
    triggerGiven_ = placeGiven_ = false;
    outcomes_ = {0, 0, 0};
  }

  void Condition(std::string_view value) {
    const auto words = Words(value);
    const std::string first = words.empty() ? "" : Lower(words[0]);
    if (first == "none" && words.size() == 1) {
      Row()[TStoryStep::Condition] = scNone;
    } else if (first == "hold" && words.size() == 2 && Lower(words[1]) == "full") {
      Row()[TStoryStep::Condition] = scHoldFull;
    } else if ((first == "has" || first == "lacks") && words.size() == 4 && Lower(words[2]) == "good") {
      // "has 5 good 3" stores scHasGoods, amount 5 and good 3. Both numbers are checked before any
      // of the three fields is written.
      const auto amount = Number(words[1]);
      const auto good = Number(words[3]);
      if (!amount || *amount < 1 || !good || *good < 1 || *good > kLastGood)
        return Error("expected \"has N good G\" with N above 0 and G a good 1..18");
      Row()[TStoryStep::Condition] = first == "has" ? scHasGoods : scLacksGoods;
      Row()[TStoryStep::ConditionAmount] = *amount;
      Row()[TStoryStep::ConditionGood] = *good;
    } else {
      Error("a condition is \"none\", \"has N good G\", \"lacks N good G\" or \"hold full\"");
    }
  }

  // "500" for a fixed price, or "net worth / 2", "/ 4", "/ 10" or "/ 100".
  void Price(std::string_view value) {
    // Paid marks the step as having a price; FinishStep then asks for a first answer, and
    // CheckChains refuses it on a chained step.
    Row()[TStoryStep::Paid] = 1;
    if (const auto fixed = Number(value)) {
      if (*fixed < 1) return Error("a fixed price is at least 1");
      Row()[TStoryStep::PriceBasis] = 0;
      Row()[TStoryStep::Price] = *fixed;
      return;
    }
    const std::string text = Lower(value);
    // The stored basis is a code, not the divisor: "net worth / 10" gives 3. The text is compared
    // whole, so its single spaces must be kept.
    constexpr std::pair<const char*, int> bases[] = {
        {"net worth / 2", 1}, {"net worth / 4", 2}, {"net worth / 10", 3}, {"net worth / 100", 4}};
    for (const auto& [name, basis] : bases)
      if (text == name) {
        Row()[TStoryStep::PriceBasis] = basis;
        return;
      }
    Error("a price is a number or \"net worth / 2\", \"/ 4\", \"/ 10\" or \"/ 100\"");
  }

  // "Kind amount=N param=N"; both numbers may be left out.
  void Outcome(int answer, std::string_view value) {
    const auto words = Words(value);
    const auto kind = words.empty() ? std::nullopt : Lookup(kOutcomes, words[0]);
    if (!kind) return Error("unknown outcome \"" + std::string(value) + "\"");
    int amount = 0, parameter = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::string word = Lower(words[i]);
      const std::size_t equals = word.find('=');
      // A word without "=" and one with nothing behind it, such as "amount=", both end up without
      // a number and are refused.
      const auto number =
          equals == std::string::npos ? std::nullopt : Number(std::string_view(word).substr(equals + 1));
      if (!number) return Error("expected amount=N or param=N, not \"" + word + "\"");
      const std::string name = word.substr(0, equals);
      if (name == "amount")
        amount = *number;
      else if (name == "param")
        parameter = *number;
      else
        return Error("expected amount=N or param=N, not \"" + word + "\"");
    }
    if (IsGoodOutcome(*kind) && (parameter < 1 || parameter > kLastGood)) return Error("param= names a good 1..18");
    if (*kind == soEncounter && (parameter < 0 || parameter > 4)) return Error("an encounter's param is 0..4");
    if (*kind == soCrewLoss && (parameter < 1 || parameter > 6)) return Error("a crew loss's param is 1..6");
    if ((*kind == soNewAbility || *kind == soNewPerk) && amount < 1) return Error("amount= names the ability or perk");

    // Checked before the count goes up, because a third outcome would be written past the two
    // groups an answer has.
    if (outcomes_[answer] == 2) return Error("an answer has at most two outcomes");
    const int first = answer == 1 ? TStoryStep::Outcome1A : TStoryStep::Outcome2A;
    // Each outcome takes three fields in a row: kind, amount, parameter. The second outcome of
    // answer 2 therefore goes to Outcome2A + 3, + 4 and + 5.
    const int slot = first + 3 * outcomes_[answer]++;
    Row()[slot] = *kind;
    Row()[slot + 1] = amount;
    Row()[slot + 2] = parameter;
  }

  void FinishStep() {
    if (step_ == 0) return;
    const int trigger = Row()[TStoryStep::Trigger];
    const int at = line_;
    // Errors about the step as a whole should point at its "step:" line, not at the line that
    // happened to end it. The reading position is put back at the end.
    line_ = stepLine_;
    if (!triggerGiven_) Error("step " + std::to_string(step_) + " has no trigger");
    // A step without "at:" takes place at the story's home. The home is copied at this moment, so
    // "home:" has to be read before the step ends. A chained step keeps its place fields as they
    // are.
    if (trigger != stChained && !placeGiven_) {
      Row()[TStoryStep::TriggerSystem] = story_.system;
      Row()[TStoryStep::TriggerLocation] = story_.location;
    }
    if (trigger == stChained && step_ == 1) Error("step 1 cannot be chained: nothing comes before it");
    if (Text(1).empty()) Error("step " + std::to_string(step_) + " has no text");
    if (Row()[TStoryStep::Paid] == 1 && Text(2).empty()) Error("a price needs a first answer");
    line_ = at;
  }

  void Finish() {
    FinishStep();
    line_ = 0;
    if (story_.story == 0) Error("no \"story:\" number");
    if (story_.system == 0) Error("no \"home:\" place");
    if (Trim(story_.texts[0][1]).empty()) Error("no \"title:\"");
    if (!story_.defined[1]) Error("no step 1");
    // A next step of 0 means staying and needs no target. The others are looked up only now, when
    // every step is known.
    for (const auto& [at, next] : nextSteps_)
      if (next > 0 && !story_.defined[next]) {
        line_ = at;
        Error("step " + std::to_string(next) + " is not written");
      }
    line_ = 0;
    // The ends must be resolved before the chains are checked. Until then their fields hold 0,
    // which CheckChains would report as an answer that leads nowhere.
    ResolveEnds();
    CheckChains();
  }

  // "end" points at a step the story leaves unwritten: its row is all zeros,
  // which is never due anywhere, so the story rests there.
  void ResolveEnds() {
    if (ends_.empty()) return;
    // The search goes down from 11: with steps 1 to 4 and 11 written, free becomes 10. Step 0
    // holds the title and cannot serve. All ends of the story share the one number.
    int free = kLastStep;
    while (free > 0 && story_.defined[free]) --free;
    if (free == 0) return Error("\"end\" needs one step number left unwritten");
    for (const auto& [step, field] : ends_) story_.numbers[step][field] = free;
  }

  // A chained step plays at once after the step before it, so every answer of
  // it must lead on, and chained steps must not lead round in a circle.
  void CheckChains() {
    for (int n = 1; n <= kLastStep; ++n) {
      if (!story_.defined[n] || story_.numbers[n][TStoryStep::Trigger] != stChained) continue;
      const TDataRow& row = story_.numbers[n];
      line_ = stepLines_[n];
      const std::string name = "chained step " + std::to_string(n);
      if (row[TStoryStep::Paid] == 1)
        Error(name + " cannot have a price: a refused payment would show it again and again");
      for (const int next : {row[TStoryStep::NextStep1], row[TStoryStep::NextStep2]})
        if (next <= 0 || next == n) Error(name + ": both answers must lead to another step (or \"end\")");
    }
    line_ = 0;
    // A circle is reported once for each step in it, so three chained steps in a ring give three
    // messages.
    for (int n = 1; n <= kLastStep; ++n)
      if (LeadsBackTo(n, n, 0)) Error("chained steps lead round in a circle through step " + std::to_string(n));
  }

  // Follows both answers through chained steps only, since any other step breaks the chain. The
  // walk may run into a circle that does not hold start and would then never come back; the depth
  // limit ends it. With 11 steps, a way back to start never needs more than 11 moves.
  bool LeadsBackTo(int start, int at, int depth) const {
    if (depth > kLastStep) return false;
    for (const int field : {TStoryStep::NextStep1, TStoryStep::NextStep2}) {
      const int next = story_.numbers[at][field];
      // The range is tested before defined is indexed, because a "field N:" line can put any
      // number here.
      if (next < 1 || next > kLastStep || !story_.defined[next]) continue;
      if (story_.numbers[next][TStoryStep::Trigger] != stChained) continue;
      if (next == start || LeadsBackTo(start, next, depth + 1)) return true;
    }
    return false;
  }

  std::vector<std::string>& errors_;
  StorySource story_;
  // The line being read, or the one to blame while a late check runs; 0 stands for the file as a
  // whole.
  int line_ = 0;
  int step_ = 0;
  int stepLine_ = 0;
  std::array<int, 12> stepLines_{};
  bool triggerGiven_ = false;
  bool placeGiven_ = false;
  // Outcomes written so far in the current step, indexed by answer 1 or 2; element 0 is not used.
  std::array<int, 3> outcomes_{};
  // The text an indented line adds to, or null when the last key took no text.
  std::string* continued_ = nullptr;
  std::vector<std::pair<int, int>> nextSteps_;  // (line, step)
  std::vector<std::pair<int, int>> ends_;       // (step, field)
};
KV_STRING_COPY_WARNINGS_ON

}  // namespace

StorySource ReadStorySource(const std::string& file, std::vector<std::string>& errors) {
  return Reader(file, errors).Read();
}
