#pragma once
// What the promotion screen shows: the level-up and the medals fill it, then
// ask for the screen (Screens().ShowPromotionScreen). It keeps what it was
// last filled with until the next award fills it again.

#include <cstdint>
#include <string>

struct PromotionAward {
  std::string heading;     // Heading: "For your great efforts the ... high command awards you:"
  std::string award;       // AwardTitle: the award's name, or the rank title
  std::string awardLine2;  // AwardSubtitle: "campaign ribbon", "medal", "(Lt.)"
  std::string citation;    // CitationText: a quotation, a citation or "Congratulations!"
  std::string background;  // AwardBackground
  bool backgroundStretched = false;
  std::string picture;  // AwardPicture: ribbon, medal or shoulder insignia
  bool pictureShown = true;
};

extern PromotionAward PromotionScreenContent;

// The award background of a power 1..4 ("FedAwardBackgr.jpg" ...), and the
// civilians' "anomaly1r.jpg" for anyone else.
std::string AwardBackground(std::int32_t faction);
inline constexpr const char* kCivilianAwardBackground = "anomaly1r.jpg";
