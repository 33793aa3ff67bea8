#pragma once
// The game's website, opened in the desktop's web browser after the player
// said yes. The address is the program's own constant; nothing read from a
// file can change what is opened.

#include <string>
#include <string_view>

inline constexpr std::string_view kWebsiteAddress = "https://kestrovan5.example.net/";

// Whether an address may be opened: an https address without spaces or
// control characters.
bool IsOpenableWebAddress(std::string_view address);
// Opens the address with the desktop's opener; false when the address is
// refused or the desktop could not open it (not reported to the player).
bool OpenWebAddress(std::string_view address);
// Tests put a recorder in the desktop's place; nullptr gives it back.
using WebAddressOpener = bool (*)(const std::string& address);
void SetWebAddressOpener(WebAddressOpener opener);
