/*
 * Holds the one shared record behind the promotion screen and picks the award background by
 * faction.
 */
#include "career/promotion_award.h"

PromotionAward PromotionScreenContent;

std::string AwardBackground(std::int32_t faction) {
  switch (faction) {
    case 1: return "FedAwardBackgr.jpg";
    case 2: return "ORAwardBackgr.jpg";
    case 3: return "CoalAwardBackgr.jpg";
    case 4: return "SyndAwardBackgr.jpg";
    default: return kCivilianAwardBackground;
  }
}
