/*
 * Finds the ribbon of a career level in fixed tables. The level's place in kRibbonLevels picks the
 * row of kRibbons, the faction picks the column, and the same place gives the picture number.
 * SecondLine works out the second line separately, since the table holds just a name and a
 * quotation. A level or faction without a ribbon yields a default CampaignRibbon, whose number 0
 * is the sign callers test.
 */
#include "career/campaign_ribbons.h"

namespace {

// The order here is the row order of kRibbons and also the source of the picture numbers.
// Inserting a level in the middle needs a matching row there and a higher kRibbonCount, and it
// shifts the picture number of every later ribbon by one.
constexpr int kRibbonLevels[] = {2, 3, 5, 6, 8, 9, 11, 12, 14, 16, 18};
constexpr int kRibbonCount = 11;

// Both pointers must be set in every cell: GetCampaignRibbon builds a std::string from each, and a
// std::string cannot be built from a null pointer, which is what a cell left out of the table
// would hold.
struct Cell {
  const char* name;
  const char* quotation;
};

// [ribbon level index][faction 1..4]
constexpr Cell kRibbons[kRibbonCount][4] = {
    {{"\"Operation Spearhead\"", "\"The first to go in are the last to be forgotten.\" - Admiral Hale"},
     {"\"Defense of Scotland\"", "\"No border is held by walls, only by those who stand on them.\" - General Brann"},
     {"A New Day", "\"Every contract signed in peace is a battle won.\" - Director Osei"},
     {"The \"Operation Fate\"", "\"Fate belongs to the one who strikes first.\" - Lord Kazen"}},
    {{"The \"Keep marching\"", "\"A soldier who keeps marching has already won half the war.\" - Sergeant Miro"},
     {"The \"Freedom\"", "\"Freedom is never given, it is taken and kept.\" - Commander Vale"},
     {"The \"Operation Wall\"", "\"Strong walls make calm markets.\" - Chairman Ruske"},
     {"The \"Sacrifice\"", "\"The blade is honored by the hand that falls with it.\" - Master Ishar"}},
    {{"\"President Calloway\"", "\"A republic lives as long as its citizens will defend it.\" - President Calloway"},
     {"\"President Dunmore\"", "\"We are few, but we are free.\" - President Dunmore"},
     {"The \"Prosperity\"", "\"Wealth is the reward of order.\" - Chancellor Vey"},
     {"\"Admiral Tokuro\"", "\"The fleet that waits is the fleet that wins.\" - Admiral Tokuro"}},
    {{"\"President Abernathy\"", "\"Duty is the price of every freedom we enjoy.\" - President Abernathy"},
     {"\"General MacRory\"", "\"Give me a hundred free men and I will hold a world.\" - General MacRory"},
     {"\"Economist Harlan\"", "\"Markets reward courage as much as battles do.\" - Harlan the Economist"},
     {"\"Regent Shiomi\"", "\"Power unspoken is power unbroken.\" - Regent Shiomi"}},
    {{"\"Battle Hymn of", "\"Our banners march on, and so do we.\" - Colonel Ashby"},
     {"Wearing of the Green", "\"The green will fly again over every free world.\" - Captain Doyle"},
     {"Endless profit", "\"There is no end to profit, only to those who stop.\" - Chairman Ruske"},
     {"\"Emperor Ryoden\"", "\"The empire is patient, and its memory is long.\" - Emperor Ryoden"}},
    {{"\"Men of Normandy\"", "\"They landed into fire and did not turn back.\" - General Pryce"},
     {"Price of Freedom", "\"Freedom is bought in blood and paid again by every generation.\" - Brann"},
     {"Property", "\"What is owned is protected, what is protected is owned.\" - Director Osei"},
     {"Manipulation", "\"A war won without a shot is a war won twice.\" - Lord Kazen"}},
    {{"\"Duty\"", "\"Duty is heavier than a mountain, death lighter than a feather.\" - Admiral Hale"},
     {"\"Justice\"", "\"Justice delayed is the enemy's victory.\" - Commander Vale"},
     {"\"Power of capital\"", "\"Credits move fleets faster than engines.\" - Chancellor Vey"},
     {"\"Swift strike\"", "\"Strike like the wind and vanish like the mist.\" - Master Ishar"}},
    {{"\"Battle of Sirius\"", "\"At Sirius we learned what it costs to hold the line.\" - Colonel Ashby"},
     {"\"Valor\"", "\"Valor is fear that said its prayers.\" - Captain Doyle"},
     {"\"Peace\"", "\"Peace is the best market of all.\" - Harlan the Economist"},
     {"\"Our System\"", "\"Every star of our system is worth a thousand lives.\" - Regent Shiomi"}},
    {{"\"Devildog\"", "\"Retreat? We are only attacking in another direction.\" - Sergeant Miro"},
     {"\"Forward\"", "\"Forward, always forward, until the last world is free.\" - General MacRory"},
     {"\"Faith\"", "\"Faith in the coalition is faith in the future.\" - Chairman Ruske"},
     {"\"No retreat\"", "\"A warrior who retreats has already fallen.\" - Lord Kazen"}},
    {{"\"General Whitcombe\"", "\"Victory belongs to the most persevering.\" - General Whitcombe"},
     {"\"General Fallon\"", "\"The rim will never kneel.\" - General Fallon"},
     {"\"Statesman Corvin\"", "\"Treaties are written by those who win the wars.\" - Statesman Corvin"},
     {"\"Berlin will fall\"", "\"Every fortress falls to those who do not stop.\" - Admiral Tokuro"}},
    {{"\"President Langford\"",
      "\"The republic endures because its sons and daughters endure.\" - President "
      "Langford"},
     {"\"True wisdom\"", "\"True wisdom is knowing what is worth fighting for.\" - President Dunmore"},
     {"\"Statesman Achterberg\"",
      "\"Order, trade and law: these are the pillars of the stars.\" - Statesman "
      "Achterberg"},
     {"\"Statesman Morikawa\"", "\"The wise ruler wins before the battle begins.\" - Statesman Morikawa"}},
};

// At level 8 the title of faction 1 is split over two lines: the name in kRibbons opens a
// quotation mark before "Battle Hymn of", and the text returned here closes it after "the
// Republic". Change the two together.
const char* SecondLine(std::int32_t faction, std::int32_t level) {
  if (faction != 1) return "campaign ribbon";
  if (level == 8) return "the Republic\"";
  if (level == 9 || level == 11 || level == 12 || level == 14 || level == 16 || level == 18) return "campaign ribbon\"";
  return "campaign ribbon";
}

}  // namespace

// Example: faction 3 at level 6 matches index 3, so the cell is kRibbons[3][2], "Economist
// Harlan", and the picture number is 5.
CampaignRibbon GetCampaignRibbon(std::int32_t faction, std::int32_t level) {
  // Keeps faction - 1 inside the four columns; civilians (0) and the player's own empire (5) leave
  // here.
  if (faction < 1 || faction > 4) return {};
  for (int i = 0; i < kRibbonCount; ++i) {
    if (kRibbonLevels[i] != level) continue;
    const Cell& cell = kRibbons[i][faction - 1];
    // The picture number follows the index and not the level: levels 2 and 3 give 2 and 3, but
    // level 5 gives 4 and level 18 gives 12.
    return {i + 2, cell.name, SecondLine(faction, level), cell.quotation};
  }
  // Reached for levels between the ribbons, such as 4 or 7, and for level 20.
  return {};
}
