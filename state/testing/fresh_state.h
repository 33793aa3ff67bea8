#pragma once
// Every test starts from the game state of a freshly started test program:
// the tables, the general data (high scores, settings, the combat screen's
// intervals), the shared scalars and the generator are put back as they
// were when the program started, whatever the test before left in them.
// The test mains install it; a fixture then sets up what its test reads.

namespace kv::testing {

// Takes the state to come back to (called once, before the first test) and
// puts it back before every test.
void InstallFreshState();

// Puts the state taken by InstallFreshState back.
void RestoreFreshState();

}  // namespace kv::testing
