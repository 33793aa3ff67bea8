#pragma once
// The career's tally of destroyed and captured ships, by the class of their type.

#include <cstdint>

// One more kill of a ship of that type: freighters and transports bigger than
// a fighter count as freighters, every other ship by its size class 1..5; a
// class outside 1..5 counts nothing.
void CountDestroyedShip(std::int32_t shipType);
