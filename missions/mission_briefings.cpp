#include "missions/mission_briefings.h"

#include <array>
#include <string_view>

#include "missions/mission_briefing_texts.h"
#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

// The record a call describes: the running mission in mode 1, else the offer
// of that board slot; nullptr for a slot outside the boards.
TDataRow* DescribedRecord(std::int32_t mode, std::int32_t system, std::int32_t slot) {
  if (mode == 1) return &CurrentMission;
  if (system < 0 || system >= static_cast<int>(MissionOffers.size())) return nullptr;
  if (slot < 0 || slot >= static_cast<int>(MissionOffers[0].size())) return nullptr;
  return &MissionOffers[system][slot];
}

// Records loaded from a file may hold any number, so every name lookup is
// checked (SystemName, LocationName) and an unknown one gives no name.
std::string Nickname(const std::array<const char*, 10>& names, std::int32_t number) {
  const std::string name = number >= 1 && number <= 10 ? names[number - 1] : "Troublemaker";
  return "\"" + name + "\"";
}

constexpr std::array<const char*, 10> kBountyNicknames = {"Mad Dog", "Razorteeth",     "Black Joe",    "Nightmare",
                                                          "Iceman",  "Ray The Killer", "Dark Messiah", "Dark Morgan",
                                                          "Jester",  "Hellkid"};
constexpr std::array<const char*, 10> kAbductionNicknames = {"Starkiller", "Angel",  "Hunter", "Fang",     "Jester",
                                                             "Torpedo",    "Iceman", "Maniac", "Kamikaze", "Lady"};

// The nickname number of the described record, drawn on first use; 0 for a
// slot outside the boards.
std::int32_t TargetNicknameNumber(std::int32_t mode, std::int32_t system, std::int32_t slot) {
  TDataRow* record = DescribedRecord(mode, system, slot);
  if (record == nullptr) return 0;
  std::int32_t& number = (*record)[TMissionRecord::NavLocation1];
  if (number == 0) number = Random(10) + 1;
  return number;
}

// The names a text may set in: the target's location and system (the
// Suppression and Bombing run texts) and the player's rank and name (one
// Flagship text). Every other text names nothing.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    FactValue(std::string_view name, const TDataRow& r) {
  using namespace TMissionRecord;
  if (name == "location") return LocationName(r[TargetSystem], r[TargetLocation]);
  if (name == "system") return SystemName(r[TargetSystem]);
  if (name == "rank") return GetRankAbbreviation(Player[TPlayerRecord::Faction], Player[TPlayerRecord::Rank]);
  if (name == "name") return PlayerName;
  return "{" + std::string(name) + "}";
}
KV_STRING_COPY_WARNINGS_ON

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    FillIn(std::string_view text, const TDataRow& record) {
  std::string out;
  out.reserve(text.size() + 64);
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out += text;
      break;
    }
    out += text.substr(0, open);
    out += FactValue(text.substr(open + 1, close - open - 1), record);
    text.remove_prefix(close + 1);
  }
  return out;
}
KV_STRING_COPY_WARNINGS_ON

// The described record's text number, drawn on first use; nullptr when the
// record or the type has no texts.
const TDataRow* ChooseBriefing(std::int32_t type, std::int32_t mode, std::int32_t system, std::int32_t slot) {
  TDataRow* record = DescribedRecord(mode, system, slot);
  if (record == nullptr || MissionBriefingTemplates(type).empty()) return nullptr;
  std::int32_t& variant = (*record)[TMissionRecord::BriefingVariant];
  // Drawn as 1..N so that every offer has a text from its first showing on.
  if (variant == 0) variant = Random(MissionBriefingCount(type)) + 1;
  return record;
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    Briefing(std::int32_t type, std::int32_t mode, std::int32_t system, std::int32_t slot) {
  const TDataRow* record = ChooseBriefing(type, mode, system, slot);
  if (record == nullptr) return "";
  const auto texts = MissionBriefingTemplates(type);
  const auto count = static_cast<std::int32_t>(texts.size());
  const std::int32_t variant = (*record)[TMissionRecord::BriefingVariant];
  // A number from elsewhere outside 1..N shows no text; the record keeps it.
  if (variant < 1 || variant > count) return "";
  std::string text = FillIn(texts[variant - 1], *record);
  if (type == mtCombatTransport && (*record)[TMissionRecord::Objective] == 18) text += kBlackOpsNotice;
  return text;
}
KV_STRING_COPY_WARNINGS_ON

}  // namespace

std::string BountyNickname(std::int32_t number) { return Nickname(kBountyNicknames, number); }
std::string AbductionNickname(std::int32_t number) { return Nickname(kAbductionNicknames, number); }

std::string GetBountyTargetName(std::int32_t mode, std::int32_t system, std::int32_t slot) {
  return Nickname(kBountyNicknames, TargetNicknameNumber(mode, system, slot));
}

std::string GetAbductionTargetName(std::int32_t mode, std::int32_t system, std::int32_t slot) {
  return Nickname(kAbductionNicknames, TargetNicknameNumber(mode, system, slot));
}

void ChooseBountyTargetName(std::int32_t mode, std::int32_t system, std::int32_t slot) {
  TargetNicknameNumber(mode, system, slot);
}

void ChooseMissionBriefing(std::int32_t type, std::int32_t mode, std::int32_t system, std::int32_t slot) {
  ChooseBriefing(type, mode, system, slot);
}

std::int32_t MissionBriefingCount(std::int32_t type) {
  return static_cast<std::int32_t>(MissionBriefingTemplates(type).size());
}

std::string MissionBriefingText(std::int32_t type, std::int32_t mode, std::int32_t system, std::int32_t slot) {
  return Briefing(type, mode, system, slot);
}

#define KV_BRIEFING(name, type)                                                 \
  std::string name(std::int32_t mode, std::int32_t system, std::int32_t slot) { \
    return Briefing(type, mode, system, slot);                                  \
  }
KV_BRIEFING(MissionSearchAndDestroyText, mtSearchAndDestroy)
KV_BRIEFING(MissionPatrolText, mtPatrol)
KV_BRIEFING(MissionTransportText, mtTransport)
KV_BRIEFING(MissionAmbushText, mtAmbush)
KV_BRIEFING(MissionBountyText, mtBounty)
KV_BRIEFING(MissionSupplyText, mtSupply)
KV_BRIEFING(MissionSpecialForcesText, mtSpecialForces)
KV_BRIEFING(MissionReportForDutyText, mtReportForDuty)
KV_BRIEFING(MissionStrikeText, mtStrike)
KV_BRIEFING(MissionCombatPatrolText, mtCombatPatrol)
KV_BRIEFING(MissionCombatTransportText, mtCombatTransport)
KV_BRIEFING(MissionAssaultText, mtAssault)
KV_BRIEFING(MissionInfiltrateText, mtInfiltrate)
KV_BRIEFING(MissionEscortText, mtEscort)
KV_BRIEFING(MissionReconText, mtRecon)
KV_BRIEFING(MissionMarineLandingText, mtMarineLanding)
KV_BRIEFING(MissionEvacuationText, mtEvacuation)
KV_BRIEFING(MissionAbductionText, mtAbduction)
KV_BRIEFING(MissionAnalysisText, mtAnalysis)
KV_BRIEFING(MissionBlitzkriegText, mtBlitzkrieg)
KV_BRIEFING(MissionFlankingText, mtFlanking)
KV_BRIEFING(MissionSuppressionText, mtSuppression)
KV_BRIEFING(MissionBombingRunText, mtBombingRun)
KV_BRIEFING(MissionBattleText, mtBattle)
KV_BRIEFING(MissionSiegeText, mtSiege)
KV_BRIEFING(MissionRaidingText, mtRaiding)
KV_BRIEFING(MissionFlagshipText, mtFlagship)
#undef KV_BRIEFING
