/*
 * Turns a player record into a list of pictures, positions and visibility; nothing is drawn here.
 * ComposeDressUniform builds the file names and hands the pieces to PlaceInsignia, PlaceWings,
 * PlaceRibbons and PlaceMedals, which decide what shows and where. Civilians leave after the
 * medals. For members, rank 7 is the turning point: wings disappear and medals move from below the
 * ribbons to the award bar.
 */
#include "career/dress_uniform.h"

#include <algorithm>

#include "state/compiler_quirks.h"
#include "state/records.h"

namespace {

using Shown = UniformPiece::Shown;

bool IsMember(std::int32_t faction) { return faction >= 1 && faction <= 4; }

// The insignia of a rank 0..8.
const char* InsigniaName(std::int32_t rank) {
  static constexpr const char* kNames[9] = {"ensign", "ensign", "2ndLt", "1stLt", "Lt", "Comm", "Capt", "Adm", "Adm"};
  // Ranks outside 0..8 take the nearest end, so the nine names are not overrun.
  return kNames[std::clamp(rank, 0, 8)];
}

void Place(UniformPiece& piece, Shown shown, int left, int top) {
  piece.shown = shown;
  piece.placed = true;
  piece.left = left;
  piece.top = top;
}

struct Position {
  int left, top;
};

// Shoulder and collar insignia by faction and rank.
void PlaceInsignia(DressUniform& u, std::int32_t faction, std::int32_t rank) {
  // Faction 1 below rank 7 keeps this shoulder position; the other branches replace both values.
  // The last branch means faction 4, because the caller has already turned non-members away.
  Position shoulder{82, 52}, collar{3, 41};
  if (rank >= 7) {
    shoulder = {167, 67};
    collar = {4, 54};
  } else if (faction == 1) {
    collar = rank == 3 ? Position{3, 37} : (rank == 4 || rank == 5) ? Position{9, 44} : Position{3, 41};
  } else if (faction == 2) {
    shoulder = {88, 51};
    collar = {7, 57};
  } else if (faction == 3) {
    shoulder = {96, 59};
    collar = {3, 51};
  } else {
    shoulder = {95, 57};
    collar = {11, 39};
  }
  // Rank 7 hides both pieces although they are still placed; rank 8 shows them at the same
  // positions.
  const Shown shown = rank == 7 ? Shown::No : Shown::Yes;
  Place(u.shoulder, shown, shoulder.left, shoulder.top);
  Place(u.collar, shown, collar.left, collar.top);
}

void PlaceWings(DressUniform& u, std::int32_t wings, std::int32_t rank) {
  if (rank >= 7) {
    u.wingsLeft.shown = u.wingsMiddle.shown = u.wingsRight.shown = Shown::No;
    return;
  }
  // The layouts are symmetric about left 112: two wings stand 24 to either side of it, three stand
  // 48 apart.
  switch (wings) {
    case 0: u.wingsLeft.shown = u.wingsMiddle.shown = u.wingsRight.shown = Shown::No; break;
    case 1:
      u.wingsLeft.shown = u.wingsRight.shown = Shown::No;
      Place(u.wingsMiddle, Shown::Yes, 112, 152);
      break;
    case 2:
      Place(u.wingsLeft, Shown::Yes, 88, 152);
      u.wingsMiddle.shown = Shown::No;
      Place(u.wingsRight, Shown::Yes, 136, 152);
      break;
    case 3:
      Place(u.wingsLeft, Shown::Yes, 64, 152);
      Place(u.wingsMiddle, Shown::Yes, 112, 152);
      Place(u.wingsRight, Shown::Yes, 160, 152);
      break;
    default:  // an unknown count: the wings stay as they were
      u.wingsLeft.shown = u.wingsMiddle.shown = u.wingsRight.shown = Shown::AsBefore;
      break;
  }
}

// Fills rows of four from the top and centres a shorter last row. With 6 ribbons there are 2 rows:
// ribbon 1 stands at 64, 176, while ribbon 5 opens a row of two and stands at 103, 192.
void PlaceRibbons(DressUniform& u, std::int32_t count) {
  static constexpr int kFullRow[4] = {64, 101, 138, 175};
  static constexpr int kShortRows[4][3] = {{0, 0, 0}, {120, 0, 0}, {103, 140, 0}, {83, 120, 157}};
  // A count above 12 shows twelve ribbons and a negative one none, which keeps n inside the
  // ribbons array.
  const int shown = std::clamp(count, 0, kUniformRibbons);
  const int rows = (shown + 3) / 4;
  for (int n = 1; n <= kUniformRibbons; ++n) {
    UniformPiece& ribbon = u.ribbons[n];
    if (n > shown) continue;
    const int row = (n - 1) / 4;
    const int column = (n - 1) % 4;
    // Every row before the last holds four. The last holds 1 to 4, so entry 0 of kShortRows is
    // just a filler for the index.
    const int inRow = row + 1 < rows ? 4 : shown - row * 4;
    const int left = inRow == 4 ? kFullRow[column] : kShortRows[inRow][column];
    Place(ribbon, Shown::Yes, left, 176 + 16 * row);
  }
}

void PlaceMedals(DressUniform& u, const TDataRow& player, std::int32_t rank, std::int32_t ribbonsShown, bool member) {
  const bool silver = player[TPlayerRecord::SilverStar] == 1;
  const bool gold = player[TPlayerRecord::GoldStar] == 1;
  const bool honor = player[TPlayerRecord::MedalOfHonor] == 1;
  if (member && rank >= 7) {
    // On the award bar each medal has its own fixed place, so a medal not held leaves a gap.
    u.awardPlace.shown = Shown::Yes;
    if (silver) Place(u.silverStar, Shown::Yes, 182, 19);
    if (gold) Place(u.goldStar, Shown::Yes, 216, 19);
    if (honor) Place(u.honor, Shown::Yes, 253, 12);
    return;
  }
  u.awardPlace.shown = Shown::No;
  // The medals stand 24 below the top of the last ribbon row: rows at 176, 192 and 208 give 200,
  // 216 and 232. Without ribbons they take the place for one row.
  const int top = ribbonsShown <= 4 ? 200 : ribbonsShown <= 8 ? 216 : 232;
  UniformPiece* held[3];
  int count = 0;
  if (silver) held[count++] = &u.silverStar;
  if (gold) held[count++] = &u.goldStar;
  if (honor) held[count++] = &u.honor;
  if (count == 1) {
    Place(*held[0], Shown::Yes, 123, top);
  } else if (count == 2) {
    Place(*held[0], Shown::Yes, 99, top);
    Place(*held[1], Shown::Yes, 147, top);
  } else if (count == 3) {
    // With three medals the honor takes the middle, so the order in held does not apply here.
    Place(u.silverStar, Shown::Yes, 75, top);
    Place(u.honor, Shown::Yes, 123, top);
    Place(u.goldStar, Shown::Yes, 171, top);
  }
}

}  // namespace

std::string UniformFactionWord(std::int32_t faction) {
  switch (faction) {
    case 1: return "Fed";
    case 2: return "Outerrim";
    case 3: return "Coal";
    case 4: return "Synd";
    default: return "Ind";
  }
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    DressUniform
    ComposeDressUniform(const TDataRow& player) {
  // A new DressUniform starts with every piece hidden and unplaced, so the steps below need to
  // touch only what the record calls for.
  DressUniform u;
  const std::int32_t faction = player[TPlayerRecord::Faction];
  const std::int32_t rank = player[TPlayerRecord::Rank];
  const bool member = IsMember(faction);
  const std::string word = UniformFactionWord(faction);

  // The parts must be joined in this order to form the file name: a female civilian of rank 3
  // gives "Uni-Ind-blank-fem-03.jpg", a male member of faction 1 at rank 7 gives
  // "Uni-Fed-blank-com.jpg".
  u.uniform = "Uni-" + word + "-blank";
  if (member && (rank == 7 || rank == 8)) u.uniform += "-com";
  if (player[TPlayerRecord::Gender] == 2) u.uniform += "-fem";
  if (!member && rank <= 10) {
    // Rank 0 shares picture 01 with rank 1.
    const int suffix = std::max(rank, 1);
    u.uniform += suffix < 10 ? "-0" + std::to_string(suffix) : "-" + std::to_string(suffix);
  }
  u.uniform += ".jpg";

  // The medals are composed for everybody; civilians wear no other decoration.
  u.silverStar.picture = word + "-Medal-SilverStar.jpg";
  u.goldStar.picture = word + "-Medal-GoldStar.jpg";
  u.honor.picture = word + "-MedalofHonor.jpg";
  if (!member) {
    // Zero ribbons puts the medals at top 200, and passing false keeps a civilian of rank 7 or
    // more off the award bar.
    PlaceMedals(u, player, rank, 0, false);
    return u;
  }

  const std::string insignia = InsigniaName(rank);
  u.shoulder.picture = "Uni-" + word + "-" + insignia + "-shoulder.jpg";
  u.collar.picture = "Uni-" + word + "-" + insignia + "-collar.jpg";
  PlaceInsignia(u, faction, rank);

  const std::string wings = word + "-Pilotwings.jpg";
  u.wingsLeft.picture = u.wingsMiddle.picture = u.wingsRight.picture = wings;
  PlaceWings(u, player[TPlayerRecord::PilotWings], rank);

  for (int n = 1; n <= kUniformRibbons; ++n) u.ribbons[n].picture = word + "-ribbon" + std::to_string(n) + ".jpg";
  PlaceRibbons(u, player[TPlayerRecord::CampaignRibbons]);

  // Below rank 7 the name stays empty, which leaves the loaded picture alone; PlaceMedals hides
  // the piece then.
  if (rank >= 7) u.awardPlace.picture = "Uni-" + word + "-awardplace.jpg";
  PlaceMedals(u, player, rank, player[TPlayerRecord::CampaignRibbons], true);
  return u;
}
KV_STRING_COPY_WARNINGS_ON
