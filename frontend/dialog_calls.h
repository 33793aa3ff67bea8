#pragma once
// The general dialogs as the game rules reach them: fills the dialog entries
// of the screen calls (state/screen_calls.h) with the dialog forms, each
// filled as the caller asks and shown modally.

// Installs ShowMessage1..4 and 6..8; the dialog instances must exist.
void InstallDialogScreenCalls();
