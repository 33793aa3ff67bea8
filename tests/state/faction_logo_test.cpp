#include "state/faction_logo.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace {

// The logo text travels in save games: only a bare name is taken, anything
// else gives the faction's own logo, and an unknown faction the civilian one.
TEST(FactionLogo, ABareNameIsTakenAndAnythingElseGivesTheBuiltInLogo) {
  struct Case {
    int faction;
    const char* text;
    const char* picture;
  };
  const Case cases[] = {
      {0, "PirateFlag", "PirateFlag.jpg"}, {5, "PirateEmpireLogo", "PirateEmpireLogo.jpg"},
      {1, "", "FederationLogo.jpg"},       {2, "a/b", "OuterRimLogo.jpg"},
      {3, "a\\b", "CoalitionLogo.jpg"},    {4, "..", "SyndicateLogo.jpg"},
      {4, "x..y", "SyndicateLogo.jpg"},    {5, "/", "PirateEmpireLogo.jpg"},
      {0, "", "CivilianLogo.jpg"},         {4, "Syndicate.v2", "Syndicate.v2.jpg"},
  };
  for (const Case& c : cases) {
    FactionTexts[c.faction][5] = c.text;
    EXPECT_EQ(FactionLogoPicture(c.faction), c.picture) << c.faction << " " << c.text;
    FactionTexts[c.faction][5].clear();
  }
  FactionTexts[1][5] = "FederationLogo";
  EXPECT_EQ(FactionLogoPicture(-1), "CivilianLogo.jpg");
  EXPECT_EQ(FactionLogoPicture(6), "CivilianLogo.jpg");
  FactionTexts[1][5].clear();
}

}  // namespace
