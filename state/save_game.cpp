/*
 * Turns the running game into a save file of fixed size and back. One block walk, run with a
 * record writer or a record reader, sets the order of the records in both directions, so the two
 * cannot drift apart. Saving copies the global tables into a SavedGame and streams that copy to
 * disk in parts. Loading decodes into a separate SavedGame, checks the values used as indexes,
 * counts or picture names, and reads the scenario; the globals are replaced only once all of that
 * has succeeded, so a refused file leaves the running game as it was.
 */
#include "state/save_game.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/data_folder.h"
#include "state/equipment_tables.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/new_world.h"
#include "state/scenario_file.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/text_codec.h"

// Every table a save game holds, by its name in the game state.
// clang-format off
#define KV_SAVED_TABLES(X)                                                                                   \
  X(Locations) X(StarSystems) X(SpaceObjects) X(GoodStock) X(GoodPrices) X(LocationPriceDrift) X(CargoHold) \
  X(SystemGoodPrices) X(SystemPriceDrift) X(GoodBasePrices) X(NewsItems) X(RadarContacts) X(Player) X(Perks) \
  X(OwnedAbilities) X(AbilityBar) X(ShipSpecialKind) X(AbilityCooldowns) X(AbilityDragSource)                \
  X(AbilityDropTarget) X(AbilityBarPage) X(EnemyAbilityList) X(EnemyAbilityCooldowns) X(PlayerMissileVolley) \
  X(PlayerShip) X(FactionRelations) X(MissionOffers) X(CurrentMission) X(StoryState) X(GameDay)              \
  X(LocationTexts) X(SystemTexts) X(GoodNames) X(NewsHeadlines) X(PlayerName) X(FactionTexts) X(ScenarioName)
// clang-format on

struct SavedGame {
// Each member takes the type of the global of the same name, without reference or const, so a
// table that changes its shape changes here too. A table added to the list is declared, captured
// and committed by it, but reaches the file only when WalkBlocks names it as well.
#define KV_DECLARE(name) std::remove_cvref_t<decltype(::name)> name;  // NOLINT(bugprone-macro-parentheses): a name
  KV_SAVED_TABLES(KV_DECLARE)
#undef KV_DECLARE
};

// The delete stands here because SavedGame is a complete type only in this source; elsewhere a
// SavedGamePtr has to go through this deleter.
void SavedGameDeleter::operator()(SavedGame* game) const { delete game; }

namespace {

// These three are last indexes, not counts, and the loops include them: a bar has 21 records, slot
// 0 among them.
constexpr int kLastBarSlot = 20;
constexpr int kLastVolleyField = 12;
constexpr int kLastStoredText = 10;

// The 29 blocks in their order. `Io` reads or writes one integer or text
// record at a time; `Game` is a SavedGame, const when writing.
template <class Io, class Row>
void Ints(Io& io, Row& row, int last) {
  for (int i = 0; i <= last; ++i) io.Int(row[i]);
}
// A row takes kLastStoredField + 1 records whatever it holds, which keeps each block at a fixed
// size.
template <class Io, class Table>
void Rows(Io& io, Table& table, int lastRow) {
  for (int r = 0; r <= lastRow; ++r) Ints(io, table[r], kLastStoredField);
}
// The first index is the outer loop: all rows of entry 0 come before the first row of entry 1.
// Changing the nesting would change the file format.
template <class Io, class Table>
void Rows2(Io& io, Table& table, int last1, int last2) {
  for (int a = 0; a <= last1; ++a) Rows(io, table[a], last2);
}
template <class Io, class Texts>
void TextList(Io& io, Texts& texts, int last) {
  for (int i = 0; i <= last; ++i) io.Text(texts[i]);
}

// The order and the bounds here are the file format. A block moved, added or resized makes
// existing saves unreadable or puts their values into the wrong fields. The bounds are inclusive,
// so the entries at index 0 are stored too; factions alone run to kFactionCount - 1.
template <class Io, class Game>
void WalkBlocks(Io& io, Game& g) {
  Rows2(io, g.Locations, kSystemCount, kSlotCount);            // 1
  Rows(io, g.StarSystems, kSystemCount);                       // 2
  Rows2(io, g.SpaceObjects, kSystemCount, kSpaceObjectCount);  // 3
  Rows2(io, g.GoodStock, kSystemCount, kSlotCount);            // 4
  Rows2(io, g.GoodPrices, kSystemCount, kSlotCount);           // 5
  Rows2(io, g.LocationPriceDrift, kSystemCount, kSlotCount);   // 6
  Ints(io, g.CargoHold, kLastStoredField);                     // 7
  Rows(io, g.SystemGoodPrices, kSystemCount);                  // 8
  Rows(io, g.SystemPriceDrift, kSystemCount);                  // 9
  Ints(io, g.GoodBasePrices, kLastStoredField);                // 10
  Rows(io, g.NewsItems, kNewsCount);                           // 11
  Rows(io, g.RadarContacts, kRadarContactCount);               // 12
  Ints(io, g.Player, kLastStoredField);                        // 13
  Ints(io, g.Perks, kLastStoredField);                         // 14
  Ints(io, g.OwnedAbilities, kLastStoredField);                // 15
  // The bar block mixes lists and single values and has no padding between them: 21 + 1 + 21 + 1 +
  // 1 + 1 + 21 + 21 + 13 = 101 records.
  Ints(io, g.AbilityBar, kLastBarSlot);                        // 16: the bar block
  io.Int(g.ShipSpecialKind);
  Ints(io, g.AbilityCooldowns, kLastBarSlot);
  io.Int(g.AbilityDragSource);
  io.Int(g.AbilityDropTarget);
  io.Int(g.AbilityBarPage);
  Ints(io, g.EnemyAbilityList, kLastBarSlot);
  Ints(io, g.EnemyAbilityCooldowns, kLastBarSlot);
  Ints(io, g.PlayerMissileVolley, kLastVolleyField);
  Ints(io, g.PlayerShip, kLastStoredField);               // 17
  Rows(io, g.FactionRelations, kFactionCount - 1);        // 18
  Rows2(io, g.MissionOffers, kSystemCount, kOfferCount);  // 19
  Ints(io, g.CurrentMission, kLastStoredField);           // 20
  Rows2(io, g.StoryState, kSystemCount, kSlotCount);      // 21
  io.Int(g.GameDay);                                      // 22
  // The texts follow all the numbers of the locations as a block of their own, 11 records for each
  // location, with the system as the outer index.
  for (int s = 0; s <= kSystemCount; ++s)                 // 23
    for (int l = 0; l <= kSlotCount; ++l) TextList(io, g.LocationTexts[s][l], kLastStoredText);
  for (int s = 0; s <= kSystemCount; ++s) TextList(io, g.SystemTexts[s], kLastStoredText);   // 24
  TextList(io, g.GoodNames, kLastStoredField);                                               // 25
  TextList(io, g.NewsHeadlines, kNewsCount);                                                 // 26
  io.Text(g.PlayerName);                                                                     // 27
  for (int f = 0; f < kFactionCount; ++f) TextList(io, g.FactionTexts[f], kLastStoredText);  // 28
  io.Text(g.ScenarioName);                                                                   // 29
}

// The records of a save game are made and read in parts of this many bytes,
// small enough to stay in the processor's cache.
constexpr std::size_t kPartRecords = 2048;
// A whole multiple of the record size, so that a record is never split between two parts.
constexpr std::size_t kPartBytes = kPartRecords * kSaveRecordSize;

// Fills whole records, the unused end of each with zeros, into a part; each
// full part (and the last one, at Finish) goes to the sink, which answers
// false when it cannot take it.
template <class Sink>
class RecordWriter {
 public:
  // The writer borrows the part and does not own it. Its length must be a multiple of
  // kSaveRecordSize, because a full part is recognised by the write position being exactly at its
  // end.
  RecordWriter(std::span<char> part, Sink sink) : part_(part), at_(part.data()), sink_(std::move(sink)) {}
  // A number is stored as its decimal text behind a length byte: -180 becomes the length 4, the
  // characters "-180" and zeros up to the end of the record. The longest 32-bit number has 11
  // characters, sign included.
  void Int(std::int32_t value) {
    if (!Room()) return;
    const auto [end, ec] = std::to_chars(at_ + 1, at_ + kSaveRecordSize, value);
    at_[0] = static_cast<char>(end - (at_ + 1));
    // Parts are used again, so without this the digits of an earlier record would stay behind the
    // new number.
    std::memset(end, 0, static_cast<std::size_t>(at_ + kSaveRecordSize - end));
    Next();
  }
  // Plain ASCII has the same bytes in UTF-8 and in the code page of the file, so such a text is
  // copied directly when it fits behind the length byte. Other texts, and those too long for a
  // record, go through EncodeShortString.
  void Text(const std::string& text) {
    if (!Room()) return;
    if (text.size() < kSaveRecordSize && IsPlainAscii(text)) {
      at_[0] = static_cast<char>(text.size());
      std::memcpy(at_ + 1, text.data(), text.size());
      std::memset(at_ + 1 + text.size(), 0, kSaveRecordSize - 1 - text.size());
    } else {
      const ShortStringRecord record = EncodeShortString(text);
      std::memcpy(at_, record.data(), record.size());
    }
    Next();
  }
  // Hands on the last part; false when a part could not be taken.
  bool Finish() {
    // An empty part is not handed on. After a failure the sink is not called again, and ok_ stays
    // false for the rest of the walk.
    if (ok_ && at_ != part_.data()) ok_ = sink_(std::span<const char>(part_.data(), at_));
    at_ = part_.data();
    return ok_;
  }
  // Counts the records really placed in a part. After a failed write the count stands still, so it
  // can be compared with the expected total only when Finish has answered true.
  std::size_t records() const { return records_; }

 private:
  // The part is handed on when the next record needs room, not when it becomes full. With 2048
  // records to a part, the 2049th record sends the part off and is then written at its start. The
  // very last part therefore waits for Finish.
  bool Room() {
    if (ok_ && at_ == part_.data() + part_.size()) Finish();
    return ok_;
  }
  void Next() {
    at_ += kSaveRecordSize;
    ++records_;
  }
  std::span<char> part_;
  char* at_;
  Sink sink_;
  bool ok_ = true;
  std::size_t records_ = 0;
};

// Reads whole records from parts the source fills (it returns how many bytes
// it put into the part; fewer than a whole record means the bytes ran out,
// and every record after that reads as empty).
template <class Source>
class RecordReader {
 public:
  // The end starts equal to the beginning, so the first record already asks the source for bytes.
  // The source must fill the same memory that the part spans, and that memory must not move while
  // the reader is in use.
  RecordReader(std::span<const char> part, Source source)
      : part_(part), at_(part.data()), end_(part.data()), source_(std::move(source)) {}
  // The payload is a view into the part, which the next refill overwrites; it has to be used up
  // before another record is read.
  void Int(std::int32_t& value) {
    value = ParseNumberLine(Payload());
    Next();
  }
  void Text(std::string& text) {
    const std::string_view payload = Payload();
    if (IsPlainAscii(payload))
      text.assign(payload);
    else
      text = Cp1252ToUtf8(payload);
    Next();
  }
  // Whether every record read was in the bytes.
  bool complete() const { return complete_; }

 private:
  // Gives the text of the current record without moving on; the callers follow it with Next. The
  // source is asked only when no whole record is left.
  std::string_view Payload() {
    if (end_ - at_ < static_cast<std::ptrdiff_t>(kSaveRecordSize)) {
      // Once the bytes have run out the source is not asked again, so the rest of the walk goes
      // quickly through empty records and complete_ stays false.
      const std::size_t got = complete_ ? source_() : 0;
      at_ = part_.data();
      // The end is rounded down to whole records: bytes for two and a half records give two, and
      // the half one is not read.
      end_ = at_ + got - got % kSaveRecordSize;
      if (got < kSaveRecordSize) {
        complete_ = false;
        return {};
      }
    }
    // The length byte is read as unsigned; where char is signed, a length of 200 would otherwise
    // come out as -56.
    return {at_ + 1, static_cast<unsigned char>(at_[0])};
  }
  // After a failed refill no whole record is left, so the position stays put instead of running
  // past the part.
  void Next() {
    if (end_ - at_ >= static_cast<std::ptrdiff_t>(kSaveRecordSize)) at_ += kSaveRecordSize;
  }
  std::span<const char> part_;
  const char* at_;
  const char* end_;
  Source source_;
  bool complete_ = true;
};

// The checks of every value that the game uses as an index, a count or a
// picture name; the first problem found is kept. A check names its value by a
// pattern whose "{}" take the numbers given, put together only on failure.
class SaveChecker {
 public:
  // Both limits are allowed values. A profession of 7 gives "The profession is 7, outside 0 to 6".
  // Since the first problem is kept, the order of the checks decides which one the player reads.
  template <class... Numbers>
  void Range(std::int32_t value, std::int32_t lo, std::int32_t hi, std::string_view what, Numbers... numbers) {
    if (problem_ || (value >= lo && value <= hi)) return;
    problem_ = Name(what, {numbers...}) + " is " + std::to_string(value) + ", outside " + std::to_string(lo) + " to " +
               std::to_string(hi);
  }
  // For amounts that must not be negative but have no fixed upper limit to test.
  template <class... Numbers>
  void AtLeast(std::int32_t value, std::int32_t lo, std::string_view what, Numbers... numbers) {
    if (problem_ || value >= lo) return;
    problem_ = Name(what, {numbers...}) + " is " + std::to_string(value) + ", below " + std::to_string(lo);
  }
  // An empty name passes, as it stands for no picture at all.
  void Picture(const std::string& name, std::string_view what, int number) {
    if (problem_ || name.empty() || IsPlainFileName(name)) return;
    problem_ = Name(what, {number}) + " \"" + name + "\" is no plain picture name";
  }
  const std::optional<std::string>& problem() const { return problem_; }

 private:
  // Numbers take the places of "{}" from left to right. Numbers left over are ignored, which lets
  // one call serve patterns with fewer places; a "{}" without a number stays in the text as it is.
  static std::string Name(std::string_view pattern, std::initializer_list<int> numbers) {
    std::string name;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern.compare(i, 2, "{}") == 0 && next != numbers.end()) {
        name += std::to_string(*next++);
        ++i;
      } else {
        name += pattern[i];
      }
    }
    return name;
  }
  std::optional<std::string> problem_;
};

constexpr int kLastFaction = kFactionCount - 1;
constexpr int kLastPicture = 48;
constexpr int kLastMissionType = mtFlagship;
constexpr int kLastNewsType = ntTreasureFleetRaid;

// The day counters that no game takes beyond these: the treasure fleet waits
// 60 days at a stop and at most 180 days (down to -180) between voyages; a
// ship stays on the radar at most 12 days (an announced treasure ship); a
// space object lives 15 days, the empire's fleet base 20 times as long.
constexpr int kTreasureFleetStopDays = 60;
constexpr int kTreasureFleetLongestRest = -180;
constexpr int kLongestRadarStay = 12;
constexpr int kLongestSpaceObjectLife = 15 * 20;

// The last encounter may be of the starbase type, as a radar contact may, while the player's own
// ship type starts at 0.
void CheckPlayer(SaveChecker& c, const SavedGame& g) {
  using namespace TPlayerRecord;
  const TDataRow& p = g.Player;
  c.Range(p[Profession], 0, 6, "The profession");
  c.Range(p[Faction], 0, kLastFaction, "The player's faction");
  c.Range(p[Portrait], 0, 6, "The portrait");
  c.Range(p[ExperienceLevel], 0, 20, "The experience level");
  c.Range(p[Gender], 0, 2, "The gender");
  c.Range(p[Rank], 0, 8, "The rank");
  c.Range(p[SpouseSystem], 0, kSystemCount, "The spouse's system");
  c.Range(p[SpouseFaction], 0, kLastFaction, "The spouse's faction");
  c.Range(p[TreasureFleetSystem], 0, kSystemCount, "The treasure fleet's system");
  c.Range(p[TreasureFleetTimer], kTreasureFleetLongestRest, kTreasureFleetStopDays, "The treasure fleet's timer");
  c.Range(p[LastEncounterShipType], kStarbaseType, kShipTypeCount, "The last encounter's ship type");
  c.Range(p[LastEncounterFaction], 0, kLastFaction, "The last encounter's faction");
}

void CheckShip(SaveChecker& c, const SavedGame& g) {
  using namespace TShipRecord;
  const TDataRow& s = g.PlayerShip;
  c.Range(s[ShipType], 0, kShipTypeCount, "The ship type");
  // System 0 is refused here, although other system fields accept it: the ship has to be
  // somewhere.
  c.Range(s[System], 1, kSystemCount, "The ship's star system");
  // A location may be negative, down to -kSpaceObjectCount, as well as a slot of the system;
  // mission targets and nav points use the same range.
  c.Range(s[Location], -kSpaceObjectCount, kSlotCount, "The ship's location");
  c.Range(s[Faction], 0, kLastFaction, "The ship's livery");
  c.Range(s[TowedShipFaction], 0, kLastFaction, "The towed ship's livery");
  c.Range(s[TowedShipType], 0, kShipTypeCount, "The towed ship's type");
  c.Range(s[GunModel], 0, kLastGunModel, "The fitted guns");
  c.Range(s[MissileModel], 0, kLastMissileModel, "The fitted missiles");
  c.Range(s[EngineModel], 0, kLastEngineModel, "The fitted engine");
  c.Range(s[CargoSystemModel], 0, kLastCargoSystemModel, "The fitted cargo system");
  c.Range(s[TargetingModel], 0, kLastTargetingModel, "The fitted targeting system");
  c.Range(s[EcmModel], 0, kLastEcmModel, "The fitted ECM");
  c.AtLeast(s[CargoCapacity], 0, "The cargo capacity");
  for (int k = crCrewmen; k <= crDroids; ++k) c.AtLeast(s[CrewField(k)], 0, "The crew of kind {}", k);
  for (int good = 0; good <= kLastStoredField; ++good) c.AtLeast(g.CargoHold[good], 0, "The cargo of good {}", good);
}

// The bar of the enemy is checked along with the player's, because both hold ability numbers. Zero
// is allowed in each slot.
void CheckBar(SaveChecker& c, const SavedGame& g) {
  for (int slot = 0; slot <= kLastBarSlot; ++slot) {
    c.Range(g.AbilityBar[slot], 0, kLastAbility, "The ability in bar slot {}", slot);
    c.Range(g.EnemyAbilityList[slot], 0, kLastAbility, "The enemy's ability in bar slot {}", slot);
  }
  c.Range(g.ShipSpecialKind, 0, kLastShipSpecial, "The ship's special ability");
  c.Range(g.AbilityDragSource, 0, kLastBarSlot, "The bar slot dragged from");
  c.Range(g.AbilityDropTarget, 0, kLastBarSlot, "The bar slot dropped on");
  c.Range(g.AbilityBarPage, 0, 1, "The bar page");
}

// Entry 0 of the systems, locations and space objects is checked like the others, since it is
// stored in the file and loaded too.
void CheckGalaxy(SaveChecker& c, const SavedGame& g) {
  for (int s = 0; s <= kSystemCount; ++s) {
    const TDataRow& sys = g.StarSystems[s];
    c.Range(sys[TStarSystemRecord::Owner], 0, kLastFaction, "The owner of system {}", s);
    c.Range(sys[TStarSystemRecord::SecurityLevel], 0, 6, "The security level of system {}", s);
    c.Range(sys[TStarSystemRecord::InvasionAttacker], 0, kLastFaction, "The invader of system {}", s);
    c.Range(sys[TStarSystemRecord::FleetInvasionTarget], 0, kSystemCount, "The fleet's target from system {}", s);
    // These six levels share the range 0 to 3, so a message names the field by its number in the
    // record, followed by the system.
    for (int field :
         {TStarSystemRecord::OwnFleetSize, TStarSystemRecord::InfrastructureLevel, TStarSystemRecord::ProductionLevel,
          TStarSystemRecord::DefenceOrdered, TStarSystemRecord::DefenceLevel, TStarSystemRecord::TaxRate})
      c.Range(sys[field], 0, 3, "Field {} of system {}", field, s);
    for (int l = 0; l <= kSlotCount; ++l) {
      const TDataRow& loc = g.Locations[s][l];
      c.Range(loc[TLocationRecord::Owner], 0, kLastFaction, "The owner of location {} of system {}", l, s);
      c.Range(loc[TLocationRecord::Kind], lkPirateHideout, lkCapital, "The kind of location {} of system {}", l, s);
      // The target is tested for wormholes only; for other kinds of location the field's value
      // does not stop a load.
      if (loc[TLocationRecord::Kind] == lkWormhole)
        c.Range(loc[TLocationRecord::WormholeTargetSystem], 0, kSystemCount,
                "The wormhole target of location {} of system {}", l, s);
      c.Range(loc[TLocationRecord::Picture], 0, kLastPicture, "The picture of location {} of system {}", l, s);
      c.Range(loc[TLocationRecord::CityPicture], 0, kLastPicture, "The city picture of location {} of system {}", l, s);
      c.Range(loc[TLocationRecord::GovernorFaction], 0, kLastFaction,
              "The governor's faction of location {} of system {}", l, s);
      c.Range(loc[TLocationRecord::CompanyLevel], 0, 5, "The company level of location {} of system {}", l, s);
      const TDataRow& story = g.StoryState[s][l];
      c.Range(story[TStoryStateRecord::StoryLine], 0, kLastStory, "The story of location {} of system {}", l, s);
      c.Range(story[TStoryStateRecord::LastStep], 0, kScenarioSteps - 1,
              "The last story step of location {} of system {}", l, s);
      c.Range(story[TStoryStateRecord::NextStep], 0, kScenarioSteps - 1,
              "The next story step of location {} of system {}", l, s);
      c.Range(story[TStoryStateRecord::LastChoice], 0, 2, "The last story answer of location {} of system {}", l, s);
    }
    for (int o = 0; o <= kSpaceObjectCount; ++o) {
      const TDataRow& object = g.SpaceObjects[s][o];
      const std::int32_t kind = object[TSpaceObjectRecord::Kind];
      // The two kinds of secret data are accepted by name; any other kind has to lie between 0 and
      // sokOwnFleet.
      if (kind != sokEnemySecretData && kind != sokOwnSecretData)
        c.Range(kind, 0, sokOwnFleet, "The kind of space object {} of system {}", o, s);
      c.Range(object[TSpaceObjectRecord::DaysLeft], 0, kLongestSpaceObjectLife,
              "The days left of space object {} of system {}", o, s);
    }
  }
}

// A mission record: offer `slot` of the board of `system`, or the current
// mission when `slot` is -1.
void CheckMission(SaveChecker& c, const TDataRow& m, int system, int slot) {
  using namespace TMissionRecord;
  const bool offer = slot >= 0;
  // Picks the wording only. For the current mission the slot and system are still passed along,
  // but its patterns have no place for them, so they never show.
  const auto name = [offer](const char* ofOffer, const char* ofCurrent) { return offer ? ofOffer : ofCurrent; };
  c.Range(m[MissionType], 0, kLastMissionType,
          name("The type of mission offer {} of system {}", "The type of the current mission"), slot, system);
  c.Range(m[TargetSystem], 0, kSystemCount,
          name("The target system of mission offer {} of system {}", "The target system of the current mission"), slot,
          system);
  c.Range(m[TargetLocation], -kSpaceObjectCount, kSlotCount,
          name("The target location of mission offer {} of system {}", "The target location of the current mission"),
          slot, system);
  c.Range(m[CampaignSystem], 0, kSystemCount,
          name("The campaign system of mission offer {} of system {}", "The campaign system of the current mission"),
          slot, system);
  for (int k = 0; k < 3; ++k) {
    // System and location of the three nav points alternate in the record, so each point lies two
    // fields after the one before: NavSystem1, then + 2, then + 4. The message counts the points
    // from 1.
    c.Range(m[NavSystem1 + 2 * k], 0, kSystemCount,
            name("The system of nav point {} of mission offer {} of system {}",
                 "The system of nav point {} of the current mission"),
            k + 1, slot, system);
    c.Range(m[NavLocation1 + 2 * k], -kSpaceObjectCount, kSlotCount,
            name("The location of nav point {} of mission offer {} of system {}",
                 "The location of nav point {} of the current mission"),
            k + 1, slot, system);
  }
}

// What the subject of a news item means depends on its type: a good, a faction or a system. It is
// therefore tested against the limit that suits the type, and not at all for types outside these
// groups.
void CheckTraffic(SaveChecker& c, const SavedGame& g) {
  for (int i = 0; i <= kNewsCount; ++i) {
    using namespace TNewsRecord;
    const TDataRow& n = g.NewsItems[i];
    const std::int32_t type = n[NewsType];
    c.Range(type, 0, kLastNewsType, "The type of news item {}", i);
    c.Range(n[System], 0, kSystemCount, "The system of news item {}", i);
    c.Range(n[System2], 0, kSystemCount, "The second system of news item {}", i);
    // This and the tests below rely on the order of the news types. A type inserted into one of
    // these groups is checked as a member of it.
    if (type >= ntNeed && type <= ntPatrols) c.Range(n[Subject], 0, kGoodCount, "The good of news item {}", i);
    if (type >= ntWarDeclared && type <= ntInvasionRepelled) {
      c.Range(n[Subject], 0, kLastFaction, "The faction of news item {}", i);
      c.Range(n[Subject2], 0, kLastFaction, "The second faction of news item {}", i);
    }
    if (type >= ntBankruptcy && type <= ntEmpireCollapse)
      c.Range(n[Subject], 0, kSystemCount, "The system of news item {}", i);
    if (type >= ntPirateRaids && type <= ntSystemJoinsEmpire)
      c.Range(n[SupportedFaction], 0, kLastFaction, "The faction joined in news item {}", i);
    if (type == ntSystemDefects || type == ntSystemJoinsEmpire)
      c.Range(n[FormerOwner], 0, kLastFaction, "The former owner in news item {}", i);
  }
  for (int i = 0; i <= kRadarContactCount; ++i) {
    using namespace TRadarContact;
    const TDataRow& r = g.RadarContacts[i];
    c.Range(r[ShipType], kStarbaseType, kShipTypeCount, "The ship type of radar contact {}", i);
    c.Range(r[ContactKind], 0, ckPirate, "The kind of radar contact {}", i);
    c.Range(r[Level], 0, 2, "The level of radar contact {}", i);
    c.Range(r[Faction], 0, kLastFaction, "The faction of radar contact {}", i);
    c.Range(r[SubKind], 0, 5, "The role of radar contact {}", i);
    c.Range(r[PirateNickname], 0, 10, "The nickname of radar contact {}", i);
    c.Range(r[DaysLeft], 0, kLongestRadarStay, "The days left of radar contact {}", i);
  }
  for (int s = 0; s <= kSystemCount; ++s)
    for (int o = 0; o <= kOfferCount; ++o) CheckMission(c, g.MissionOffers[s][o], s, o);
  // Slot -1 marks the current mission; the system given with it is not used in a message.
  CheckMission(c, g.CurrentMission, 0, -1);
}

// The livery of the player's empire stops at faSyndicate, a limit of its own rather than the last
// faction. Text 5 of a faction is the name of its logo picture.
void CheckFactions(SaveChecker& c, const SavedGame& g) {
  c.Range(g.FactionRelations[faOwnEmpire][TFactionRecord::EmpireLivery], 0, faSyndicate, "The empire's livery");
  c.Range(g.FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem], 0, kSystemCount, "The empire's capital");
  for (int f = 0; f < kFactionCount; ++f) c.Picture(g.FactionTexts[f][5], "The logo of faction {}", f);
}

// Looks at values only and changes nothing, so a damaged save is refused and not repaired. Each
// group of checks runs even after a problem, but the checker then ignores what follows.
std::optional<std::string> CheckSavedGame(const SavedGame& g) {
  SaveChecker c;
  CheckPlayer(c, g);
  CheckShip(c, g);
  CheckBar(c, g);
  CheckGalaxy(c, g);
  CheckTraffic(c, g);
  CheckFactions(c, g);
  if (c.problem()) return "The save game is damaged: " + *c.problem() + ".";
  return std::nullopt;
}

std::string WrongSize(std::uintmax_t size) {
  return "The file is no save game of this game: it holds " + FormatThousands(static_cast<std::int64_t>(size)) +
         " bytes, a save game exactly " + FormatThousands(static_cast<std::int64_t>(kSaveFileSize)) + ".";
}

void ShowNotice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// Everything of a load up to the point where the running game is replaced.
// The file is read in parts as its records are decoded.
std::optional<std::string> LoadInto(const std::filesystem::path& file, SavedGame& game) {
  const std::string name = "The file \"" + file.filename().string() + "\"";
  // The size limit lets an oversized file be refused before any of it is decoded; a file that is
  // too short is caught by the exact comparison below.
  FileReader in(file, kSaveFileSize);
  if (in.failure() == FileReadFailure::TooLarge) return WrongSize(in.size());
  if (in.failure() != FileReadFailure::None) return name + " could not be opened (" + in.reason() + ").";
  if (in.size() != kSaveFileSize) return WrongSize(in.size());
  std::vector<char> part(kPartBytes);
  // The source refills the same buffer that the reader looks at, so the vector must keep its size
  // and place until the walk is over.
  RecordReader reader(std::span<const char>(part), [&] { return in.Read(part); });
  WalkBlocks(reader, game);
  // A read error also leaves the reader incomplete, so it is asked about first; otherwise the
  // player would be told the file was cut short and not get the real reason.
  if (in.failure() != FileReadFailure::None) return name + " could not be read (" + in.reason() + ").";
  if (!reader.complete()) return name + " was cut short while it was read.";
  return CheckSavedGame(game);
}

}  // namespace

// Copies every listed table, so the result does not follow later changes of the running game. The
// copy is large and lives on the heap, owned by the pointer returned.
SavedGamePtr CaptureSavedGame() {
  SavedGamePtr game(new SavedGame);
#define KV_CAPTURE(name) game->name = ::name;
  KV_SAVED_TABLES(KV_CAPTURE)
#undef KV_CAPTURE
  return game;
}

// Replaces the whole running game without any check of its own; the game given must have passed
// CheckSavedGame before.
void CommitSavedGame(const SavedGame& game) {
#define KV_COMMIT(name) ::name = game.name;
  KV_SAVED_TABLES(KV_COMMIT)
#undef KV_COMMIT
}

std::vector<char> EncodeSavedGame(const SavedGame& game) {
  std::vector<char> bytes(kSaveFileSize);
  // The part is the whole result, so the records are already in their final place and the sink has
  // nothing to do but agree.
  RecordWriter writer(std::span<char>(bytes), [](std::span<const char>) { return true; });
  WalkBlocks(writer, game);
  writer.Finish();
  // Catches a change to the blocks that was not carried over to kSaveRecordCount. Too many records
  // would begin again at the start of the buffer, and the count would show that as well.
  if (writer.records() != kSaveRecordCount) throw std::logic_error("save game blocks do not fill the file");
  return bytes;
}

// The game given is overwritten while decoding, even when a problem is returned, so a caller must
// then throw it away.
std::optional<std::string> DecodeSavedGame(std::span<const char> bytes, SavedGame& game) {
  if (bytes.size() != kSaveFileSize) return WrongSize(bytes.size());
  bool given = false;
  // The bytes are all in memory already: the source reports their full length once and zero after
  // that.
  RecordReader reader(bytes, [&] { return std::exchange(given, true) ? std::size_t{0} : bytes.size(); });
  WalkBlocks(reader, game);
  return CheckSavedGame(game);
}

SaveGameResult SaveGame(const std::filesystem::path& file) {
  const ScreenTimersPaused paused;
  const SavedGamePtr game = CaptureSavedGame();
  // Made part by part as it is written: no buffer of the file's size.
  const auto produce = [&game](const FileWriteCall& write) {
    std::vector<char> part(kPartBytes);
    RecordWriter writer(std::span<char>(part), write);
    WalkBlocks(writer, *game);
    // Tested before the count, because a write that failed stops the count early and would look
    // like an error in the blocks.
    if (!writer.Finish()) return false;
    if (writer.records() != kSaveRecordCount) throw std::logic_error("save game blocks do not fill the file");
    return true;
  };
  const std::optional<std::string> problem = WriteFileReplacing(file, produce);
  // Done after a failed save as well as after a good one, before the player is told of any
  // problem.
  RemoveLeftoverTemporaryFiles(file.parent_path());
  if (problem) {
    std::string message = "The game could not be saved: " + *problem + ".";
    ShowNotice(kLoadErrorTopic, message);
    return {false, std::move(message)};
  }
  return {true, {}};
}

std::int32_t LoadGame(const std::filesystem::path& file, const std::function<void()>& drawLoaded) {
  const ScreenTimersPaused paused;
  // Gives the decoder tables to write into; the values captured here are replaced record by
  // record. Reading straight into the globals would leave a half-loaded game when the file turns
  // out to be bad.
  const SavedGamePtr game = CaptureSavedGame();
  RemoveLeftoverTemporaryFiles(file.parent_path());
  std::optional<std::string> problem = LoadInto(file, *game);
  // A game cannot go on with a destroyed ship: refused before any notice of success.
  if (!problem && game->PlayerShip[TShipRecord::Alive] <= 0) problem = kDestroyedShipText;
  if (!problem) {
    // The stories come from the scenario file again; when it cannot be read
    // the running game stays as it was.
    const std::string scenario = ScenarioName;
    // The name is changed for the reading and put back when that fails. The saved name in the file
    // is not used to find the scenario.
    ScenarioName = kScenario;
    if (const ScenarioReadResult read = ReadScenarioFile(); !read) {
      ScenarioName = scenario;
      problem = read.message;
    }
  }
  if (problem) {
    ShowNotice(kLoadErrorTopic, std::string(kLoadErrorText) + "\n" + *problem);
    return 0;
  }
  // The point of no return: every reason to refuse the load has been dealt with above.
  CommitSavedGame(*game);
  // Has to follow the commit, which has just copied the name stored in the save over the current
  // one.
  ScenarioName = kScenario;
  // The callback may be empty. It runs after the commit, so it draws the loaded game, and before
  // the notice is shown.
  if (drawLoaded) drawLoaded();
  ShowNotice(kLoadedTopic, kLoadedText);
  return 1;
}

// An empty path means that no data folder could be found, and callers have to test for it.
std::filesystem::path SaveGameFolder() {
  try {
    std::filesystem::path folder = GeneralDataFolder();
    std::error_code ec;
    // A folder that cannot be created is not reported here: the error code keeps the call from
    // throwing, which would end in the empty path below, and the path is returned all the same.
    std::filesystem::create_directories(folder, ec);
    return folder;
  } catch (const std::runtime_error&) {
    return {};
  }
}
