#pragma once
// Hailing a ship on the sensor screen ("Communicate"): each ship answers
// once, by its kind, the wars and the player's criminal flags; traders gossip
// (and may tell of the treasure fleet or a hidden treasure), fellow pirates
// may give away a hideout, and both may help with a manhunt's target.

#include <string>

// The answer of one hail, shown in the first general dialog (a refused
// second hail is a notice).
struct HailAnswer {
  std::string topic, text, picture;
  bool notice = false;
};

// Hails contact 1..10: marks it hailed, applies what the answer brings (a
// hint on the manhunt's target, a hidden treasure placed, hideouts revealed)
// and returns the answer; the caller shows it.
HailAnswer HailRadarContact(int contact);

// Hails the contact and shows the answer.
void CommunicateWithRadarContact(int contact);
