#pragma once
// The article of every news item, shown in the event dialog. Each article is
// one to three sentences between double quotation marks; the variant of each
// sentence is drawn (1 + Random(n)) the first time the article is built and
// kept in the item's TextVariant fields (21..24), so an article reads the same
// for as long as the item is listed. Names looked up in the game state
// (owners of systems, the player) are read again at every showing.

#include <string>
#include <string_view>

// Market news (types 1..4); the good's name is not used by 3 and 4.
std::string NewsNeedText(std::string_view system, std::string_view good, int slot);
std::string NewsSurplusText(std::string_view system, std::string_view good, int slot);
std::string NewsPirateAttackText(std::string_view system, std::string_view good, int slot);
std::string NewsPatrolsText(std::string_view system, std::string_view good, int slot);

// War news (types 5..9), given the factions' short names.
std::string NewsWarDeclaredText(std::string_view declaring, std::string_view other, int slot);
std::string NewsCeaseFireText(std::string_view first, std::string_view second, int slot);
std::string NewsInvasionBegunText(std::string_view attacker, std::string_view defender, std::string_view system,
                                  int slot);
std::string NewsSystemCapturedText(std::string_view attacker, std::string_view defender, std::string_view system,
                                   int slot);
std::string NewsInvasionRepelledText(std::string_view attacker, std::string_view defender, std::string_view system,
                                     int slot);

// Types 10..15.
std::string NewsSmugglingText(std::string_view system, int slot);
std::string NewsPlunderText(std::string_view system, int slot);
std::string NewsRumourText(std::string_view system, int slot);
// Inserts the full name of the owner of the item's System.
std::string NewsPirateRaidsText(std::string_view system, int slot);
// Insert the full names of the item's FormerOwner (and JoinedFaction).
std::string NewsSystemDefectsText(std::string_view system, int slot);
std::string NewsSystemJoinsEmpireText(std::string_view system, int slot);

// The player's own empire and companies (types 16..20). The system is the
// item's Subject (its System when Subject holds none); the system-name
// argument is not used.
// The company at location Subject2 and the debt it owes: the item's Debt
// field when set, else the company's negative balance when first shown, kept
// in the item from then on.
std::string NewsBankruptcyText(std::string_view system, int slot);
std::string NewsPublicDebtText(std::string_view system, int slot);
std::string NewsBreakawayText(std::string_view system, int slot);
std::string NewsEmpireCollapseText(int slot);
std::string NewsTreasureFleetRaidText(int slot);

// The article of the item in a slot by its type, with the names the news
// lines pass: for types 1..4 the item's System and good (Subject), 5 and 6
// the short names of Subject and Subject2, 7..9 those and System, 10..18 the
// name of System. Empty for an empty slot or an unknown type.
std::string NewsArticle(int slot);
