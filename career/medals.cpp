/*
 * Hands out two one-time medals and shows them on the promotion screen. The two award functions
 * differ in the player field they mark, the medal they look up and their wording; a shared helper
 * does the rest. That helper marks the field, fills the shared PromotionScreenContent, asks for
 * the screen and ends with the choice of a new skill. Names and pictures come from a table indexed
 * by faction.
 */
#include "career/medals.h"

#include "career/level_up.h"
#include "career/promotion_award.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

struct MedalNames {
  const char* silver;
  const char* silverPicture;
  const char* gold;
  const char* goldPicture;
};

// [faction]: 0 and 5, the civilians and the player's own empire, share the
// empire's medals.
constexpr MedalNames kMedals[6] = {
    {"\"Silver Sun\"", "Ind-Medal-SilverStar.jpg", "\"Golden Sun\"", "Ind-Medal-GoldStar.jpg"},
    {"\"Silver Star\"", "Fed-Medal-SilverStar.jpg", "\"Gold Star\"", "Fed-Medal-GoldStar.jpg"},
    {"\"Silver Eagle\"", "Outerrim-Medal-SilverStar.jpg", "\"Gold Eagle\"", "Outerrim-Medal-GoldStar.jpg"},
    {"Red Cross", "Coal-Medal-SilverStar.jpg", "Gold Cross", "Coal-Medal-GoldStar.jpg"},
    {"\"Silver Ying-Yang", "Synd-Medal-SilverStar.jpg", "\"Gold Ying-Yang", "Synd-Medal-GoldStar.jpg"},
    {"\"Silver Sun\"", "Ind-Medal-SilverStar.jpg", "\"Golden Sun\"", "Ind-Medal-GoldStar.jpg"},
};

// Any faction outside 1 to 5 falls back to row 0, so the index always stays inside the six rows.
const MedalNames& NamesFor(std::int32_t faction) { return kMedals[faction >= 1 && faction <= 5 ? faction : 0]; }

// Faction 5 has a medal row but is no member here, so its medal gets the stretched civilian
// background.
bool IsMember(std::int32_t faction) { return faction >= 1 && faction <= 4; }

MedalAward Make(std::int32_t faction, const char* name, const char* picture) {
  return {name, picture, AwardBackground(faction), !IsMember(faction)};
}

void Award(int field, const MedalAward& medal, const char* headingStart, const char* citation) {
  // The field doubles as the once-only guard. It is set before any screen is called, so a second
  // call returns here without a jingle, a screen or another skill.
  if (Player[field] == 1) return;
  Player[field] = 1;
  CallScreen(Screens().PlayAwardJingle);
  const std::int32_t faction = Player[TPlayerRecord::Faction];
  PromotionAward& screen = PromotionScreenContent;
  const std::string& shortName = FactionTexts[faction >= 0 && faction <= 5 ? faction : 0][2];
  screen.heading = std::string(headingStart) + shortName + " high command awards you:";
  screen.award = medal.name;
  screen.awardLine2 = "medal";
  screen.citation = citation;
  screen.background = medal.background;
  screen.backgroundStretched = medal.backgroundStretched;
  screen.picture = medal.picture;
  screen.pictureShown = true;
  // The content must be complete before this point, since the uniform update and the promotion
  // screen are called on what was just filled in.
  CallRule(Rules().UpdatePromotionUniformPictures);
  CallScreen(Screens().ShowPromotionScreen);
  ChooseNewSkill("For every new rank or medal you receive you may choose one new ability.");
}

}  // namespace

MedalAward SilverStarFor(std::int32_t faction) {
  const MedalNames& names = NamesFor(faction);
  return Make(faction, names.silver, names.silverPicture);
}

MedalAward GoldStarFor(std::int32_t faction) {
  const MedalNames& names = NamesFor(faction);
  return Make(faction, names.gold, names.goldPicture);
}

void AwardSilverStar() {
  Award(TPlayerRecord::SilverStar, SilverStarFor(Player[TPlayerRecord::Faction]), "For exceptional bravery the ",
        "\"For exceptional bravery in influencing our war efforts.\"");
}

void AwardGoldStar() {
  Award(TPlayerRecord::GoldStar, GoldStarFor(Player[TPlayerRecord::Faction]), "For uncommon valor the ",
        "\"For uncommon valor in conquering a whole sector.\"");
}
