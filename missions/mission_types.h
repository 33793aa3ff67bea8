#pragma once
// The 27 mission types: the title the screens show after "Selected Mission: "
// and the experience a completed mission of the type earns.

#include <cstdint>
#include <string>

#include "state/records.h"

inline constexpr int kMissionTypeCount = 27;  // mtSearchAndDestroy .. mtFlagship

struct MissionTypeRow {
  TMissionType type;
  const char* title;
  std::int32_t experience;  // on completion; 0 for the Flagship, which is never offered
};

// The row of a type 1..27, or nullptr.
const MissionTypeRow* FindMissionType(int type);
// The title of a type; empty for a number outside 1..27.
std::string GetMissionTitle(int type);
std::int32_t GetMissionExperience(int type);
