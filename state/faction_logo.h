#pragma once
// The picture of a faction's logo, as the experience and reward dialogs show it.

#include <string>

// FactionTexts[faction][5] + ".jpg". The logo text travels in save games, so
// only a bare file name is taken: an empty text, a path or ".." gives the
// faction's own built-in logo instead ("FederationLogo.jpg" and so on); an
// unknown faction gives the civilian logo.
std::string FactionLogoPicture(int faction);
