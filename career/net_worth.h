#pragma once
// What the player's possessions are worth: a ship's trade-in value, the net
// worth (the player's ship and credits), and the round figures that rewards
// and asking prices are given in.

#include <cstdint>

#include "state/data_row.h"

// The trade-in value of a ship: its type's price div 3 plus half the price of
// each of its six fitted models (each halved before the sum). The shipyard
// values the player's ship, the ship status screen also the enemy's.
std::int32_t GetShipValue(const TDataRow& ship);
// The value of the player's ship plus the credits; negative credits can take
// it below the ship's value or below 0.
std::int32_t GetNetWorth();
// The upper end of the amount's band (10, 25, 50, 75, 100, 250, ... 10,000,000);
// amounts below 0 or above 10,000,000 come back unchanged.
std::int32_t RoundToNiceAmount(std::int32_t amount);
