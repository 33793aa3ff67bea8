#pragma once
// What the equipment screen shows of the model fitted to the player's ship in
// one equipment class: picture, name, kind and three lines of figures.

#include <array>
#include <cstdint>
#include <string>

struct FittedEquipmentView {
  int equipmentClass = 0;
  std::int32_t model = -1;
  std::string picture;  // FittedPicture: the model's icon + ".jpg"
  std::string name;     // FittedName, in double quotes
  std::string kind;     // FittedTypeValue under "Type:" (FittedTypeLabel)
  // Caption and value pairs: FittedFirstLabel/FittedFirstValue .. FittedThirdLabel/FittedThirdValue.
  std::array<std::string, 3> captions;
  std::array<std::string, 3> values;
  std::string credits;  // CreditsValue: "$ " + the credits in thousands
};

// The fitted model of class 1..6 with its figures for the player's ship type;
// an unknown class shows only the credits.
FittedEquipmentView ShowFittedEquipment(int equipmentClass);
